/*
 * Drives HttpTool over real loopback sockets and checks the headers it sends, how it signs them,
 * what it logs and which replies reach the caller's handler. Tests that depend on header order or
 * on per-request values talk to a small socket server with its own thread, while the status test
 * uses the fixture's FakeApi. The base address has to be stored before the tool is created, and
 * frames must run after a post before replies, recorded requests or the log are examined. Expected
 * signatures are computed here from an MD5 digest instead of being asked of the tool.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <regex>

#include "WebFixture.h"
#include "engine/storage/Digest.h"
#include "game/core/Util.h"
#include "game/webservices/HttpTool.h"
#include "game/webservices/Message.h"

using namespace webtest;

namespace {

// A server on 127.0.0.1 that keeps the raw text of each request, so the header order shows.
class RawServer {
public:
    RawServer() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero from the empty initialiser, so the system picks a free one and
        // getsockname reads it back.
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Listening starts before the thread does, so a client may connect as soon as the
        // constructor returns; its connection queues until accept takes it.
        listen(fd_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    // The shutdown wakes a blocked accept, whose negative result ends Serve. The join must come
    // before the members go, because the thread uses the mutex and the request list.
    ~RawServer() {
        stop_ = true;
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }
    std::vector<std::string> Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    // Handles one connection at a time and one request per connection, so the order of the stored
    // requests is the order in which they were accepted.
    void Serve() {
        while (!stop_) {
            int c = accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string text;
            char buf[4096];
            // The largest size_t stands for "header end not seen yet": no text is that long, so
            // the loop keeps reading until the real length is known.
            size_t need = std::string::npos;
            while (true) {
                ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                text.append(buf, static_cast<size_t>(n));
                auto end = text.find("\r\n\r\n");
                if (end != std::string::npos && need == std::string::npos) {
                    std::smatch m;
                    std::regex length("Content-Length: *([0-9]+)", std::regex::icase);
                    // With the blank line at offset 100 and a Content-Length of 30, need is 100 +
                    // 4 + 30 = 134 bytes. Without that header the request ends at the blank line.
                    need = end + 4 + (std::regex_search(text, m, length) ? std::stoul(m[1]) : 0);
                }
                if (text.size() >= need) break;
            }
            {
                // Stored before the reply is sent, so a client that has its answer will find its
                // request in the list.
                std::lock_guard lock(mutex_);
                requests_.push_back(text);
            }
            // The Content-Length of 14 is the byte count of the JSON body and must change with it.
            std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 14\r\nConnection: close\r\n\r\n{\"status\":200}";
            send(c, reply.data(), reply.size(), 0);
            close(c);
        }
    }
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> requests_;
};

// Skips the request line and returns name and value pairs as a list, not a map, so that order,
// repeats and letter case survive for the tests.
std::vector<std::pair<std::string, std::string>> HeadersOf(const std::string& raw) {
    std::vector<std::pair<std::string, std::string>> out;
    std::istringstream in(raw.substr(0, raw.find("\r\n\r\n")));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        // Drops just the one space after the colon, so a header sent with no value comes out as an
        // empty string.
        if (!value.empty() && value[0] == ' ') value.erase(0, 1);
        out.emplace_back(line.substr(0, colon), value);
    }
    return out;
}

std::string UpperMd5(const std::string& s) {
    std::string h = engine::Digest::Md5Hex(s);
    for (auto& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return h;
}

class HttpToolTest : public WebTest {
protected:
    // Stores the address first, so the component already finds this test's server in the settings
    // when it is added. The caller gets a reference to a component held by its scene object.
    HttpTool& MakeTool(const std::string& base) {
        engine::BuildSettings::Set("api-url", base);
        return engine::SceneObject::Create("HttpTool").AddComponent<HttpTool>();
    }
};

}  // namespace

TEST_F(HttpToolTest, SendsThirteenHeadersInOrderWithTheSignatureAndNoSecretsInTheLog) {
    RawServer server;
    engine::Settings::SetString("token", "LOGIN-TOKEN-1");
    Modules::channel = "ch";
    Modules::deviceId = "dev";
    HttpTool& tool = MakeTool(server.Base());
    std::string reply;
    auto form = WebForm::Make();
    form->AddField("user_level", "4");
    form->AddField("user_score", "35");
    tool.Post("/user/updateLevel", "435", form, [&](const std::string& body) { reply = body; });
    Frames(2);
    ASSERT_EQ(reply, "{\"status\":200}");
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rfind("POST /api/user/updateLevel HTTP/1.1", 0), 0u);
    EXPECT_NE(requests[0].find("user_level=4&user_score=35"), std::string::npos);

    std::vector<std::string> expected = {"platform", "version",     "token",    "nonce", "noncestime",
                                         "channel",  "DEVICEBRAND", "deviceId", "model", "network",
                                         "metrics",  "edition",     "signature"};
    // The HTTP client may add headers of its own, so only the expected names are kept, in the
    // order they arrived. The size check then catches a missing or repeated one before the
    // positions are compared.
    std::vector<std::pair<std::string, std::string>> ours;
    for (auto& h : HeadersOf(requests[0]))
        if (std::find(expected.begin(), expected.end(), h.first) != expected.end()) ours.push_back(h);
    ASSERT_EQ(ours.size(), expected.size()) << requests[0];
    std::map<std::string, std::string> v;
    for (size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(ours[i].first, expected[i]);
        v[ours[i].first] = ours[i].second;
    }
    EXPECT_EQ(v["platform"], "ANDROID");
    EXPECT_EQ(v["version"], "1.0.0");
    EXPECT_EQ(v["token"], "LOGIN-TOKEN-1");
    EXPECT_EQ(v["channel"], "ch");
    EXPECT_EQ(v["model"], "");  // the empty ones are sent too
    EXPECT_TRUE(std::regex_match(v["nonce"], std::regex("[0-9a-f]{32}")));
    // After eight digits come two from 01 to 12, then two pairs from 00 to 59, so an hour of 00 or
    // 13 fails.
    EXPECT_TRUE(std::regex_match(v["noncestime"], std::regex("[0-9]{8}(0[1-9]|1[0-2])[0-5][0-9][0-5][0-9]")));
    // Nonce and time are taken from the received headers, which proves that the values signed are
    // the values sent. The leading 435 is the signing text given to Post, not part of the form.
    EXPECT_EQ(v["signature"], UpperMd5("435LOGIN-TOKEN-1" + v["nonce"] + v["noncestime"] + kSecret));
    std::string log = AllLog();
    EXPECT_EQ(log.find("LOGIN-TOKEN-1"), std::string::npos);
    EXPECT_EQ(log.find(kSecret), std::string::npos);
}

TEST_F(HttpToolTest, SignatureWithoutAStoredTokenLogsThePathAndAnEmptyTokenSignsTheSame) {
    RawServer server;
    HttpTool& tool = MakeTool(server.Base());
    // A missing token adds nothing to the signed text, which is then just "n", "t" and the secret.
    EXPECT_EQ(tool.GetSignature("", "n", "t"), UpperMd5(std::string("nt") + kSecret));
    tool.SetHeader("", "n", "t", "/user/userInit");
    EXPECT_TRUE(Logged("该接口没有获取到token值 == method == /user/userInit"));
    engine::Settings::SetString("token", "");
    // Forgets the earlier message, so the check below sees only what the stored but empty token
    // causes.
    lines.clear();
    EXPECT_EQ(tool.GetSignature("", "n", "t"), UpperMd5(std::string("nt") + kSecret));
    // Starts from an empty header list, so the 13 counted below come from a single SetHeader call.
    tool.requestHeader.clear();
    tool.SetHeader("", "n", "t", "/user/userInit");
    EXPECT_FALSE(Logged("该接口没有获取到token值"));
    EXPECT_EQ(tool.requestHeader.size(), 13u);
}

// Both posts are queued before a frame runs. With equal signing texts and tokens, headers shared
// between the two would show up as equal nonces.
TEST_F(HttpToolTest, TwoPostsInOneFrameCarryTheirOwnNonceAndSignature) {
    RawServer server;
    HttpTool& tool = MakeTool(server.Base());
    tool.Post("/a", "", nullptr, nullptr);
    tool.Post("/b", "", nullptr, nullptr);
    Frames(2);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    auto find = [](const std::string& raw, const std::string& name) {
        for (auto& [k, v] : HeadersOf(raw))
            if (k == name) return v;
        return std::string();
    };
    EXPECT_NE(find(requests[0], "nonce"), find(requests[1], "nonce"));
    EXPECT_NE(find(requests[0], "signature"), find(requests[1], "signature"));
}

TEST_F(HttpToolTest, OnlyStatus200ReachesTheHandlerAndAnEmptyBodyReachesItEmpty) {
    FakeApi api;
    HttpTool& tool = MakeTool(api.Base());
    std::vector<std::string> got;
    auto handler = [&](const std::string& b) { got.push_back(b); };
    // None of these may call the handler, not even 201 and 204, which HTTP counts as successes.
    for (int c : {201, 204, 500}) {
        api.Status("/code", c);
        api.Answer("/code", c == 500 ? "server down" : "");
        tool.Post("/code", "", nullptr, handler);
        Frames(2);
    }
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(Logged("responseCode = 201"));
    EXPECT_TRUE(Logged("[responseCode] url = " + api.Base() + "/code\nserver down"));
    api.Status("/code", 200);
    api.Answer("/code", "");
    tool.Post("/code", "", nullptr, handler);
    Frames(2);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "");
    // A handler may be given an empty body, and Message reads that as status 0 without throwing.
    EXPECT_EQ(Message(got[0]).status, 0);
    // No answer at all: a network error, logged, handler not called.
    engine::BuildSettings::Set("api-url", "http://127.0.0.1:1/api");
    // The tool already exists, so its own baseUrl is changed along with the setting.
    HttpTool::Instance->baseUrl = "http://127.0.0.1:1/api";
    tool.Post("/none", "", nullptr, handler);
    Frames(2);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_TRUE(Logged("[request] url = http://127.0.0.1:1/api/none"));
}
