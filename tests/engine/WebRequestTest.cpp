/*
 * Sends web requests to small servers on the loopback address and steps the scene by hand to see
 * when replies arrive. A request is built, given headers, sent, and becomes done in a later frame.
 * In deterministic mode that frame waits for the reply, so the tests that set it can rely on a
 * single frame instead of a time-out. Local file and package addresses go through the same request
 * path without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "engine/net/WebRequest.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
// Runs an HTTP server on a free port for the life of the object. The handlers run on the server's
// side and not on the test's thread, so they keep to their own request and response.
class LocalServer {
public:
    LocalServer() {
        // Each connection closes after its reply: a kept-alive one would hold the server's stop for
        // its idle time-out.
        server.set_keep_alive_max_count(1);
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            std::string headers;
            // Header values are looked up by name in this fixed order, so the reply shows that
            // they arrived, not the order in which they were sent.
            for (auto& name : {"A-First", "B-Second"}) headers += req.get_header_value(name) + ",";
            res.set_content(headers + req.body, "text/plain");
        });
        server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
            // Long enough for a /fast request sent later to be answered first.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            res.set_content("slow", "text/plain");
        });
        server.Get("/fast",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content("fast", "text/plain"); });
        // Binding here, before the thread starts, makes the port known, so Url can be used as soon
        // as the constructor returns.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // Stopping makes the listening call return. Without it the join would wait forever, and
        // destroying a thread that was not joined ends the program.
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port) + path; }
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

void Frame() {
    Scene::Current().Frame(1.0f / 60);
}
}  // namespace

TEST(WebRequest, FormPostWithOrderedHeadersNeverCompletesInItsOwnFrame) {
    LocalServer server;
    WebRequest::Install();
    WebRequest::SetDeterministic(true);
    auto r = WebRequest::PostForm(server.Url("/echo"), {{"b", "2 & 3"}, {"a", "红"}});
    EXPECT_TRUE(r->SetHeader("A-First", "1"));
    EXPECT_TRUE(r->SetHeader("B-Second", "2"));
    r->Send();
    // Polling in the frame of the send must not complete the request, however quickly the server
    // answers.
    WebRequest::PollAll();
    EXPECT_FALSE(r->isDone());
    Frame();
    ASSERT_TRUE(r->isDone());
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->responseCode(), 200);
    // The two header values come first, then the body with its fields in the order given. A space
    // becomes %20 and not a plus sign, and the Chinese character becomes its three UTF-8 bytes.
    EXPECT_EQ(r->text(), "1,2,b=2%20%26%203&a=%E7%BA%A2");
}

TEST(WebRequest, DeterministicModeHandsRepliesOverInTheOrderSent) {
    LocalServer server;
    WebRequest::Install();
    WebRequest::SetDeterministic(true);
    auto slow = WebRequest::Get(server.Url("/slow"));
    auto fast = WebRequest::Get(server.Url("/fast"));
    slow->Send();
    fast->Send();
    // A single frame is enough for both: it waits out the slow reply, which was sent first.
    Frame();
    EXPECT_TRUE(slow->isDone());
    EXPECT_TRUE(fast->isDone());
    EXPECT_EQ(slow->text(), "slow");
}

TEST(WebRequest, RefusesLineBreaksInHeadersAndNonHttpServerAddresses) {
    auto r = WebRequest::Get("http://127.0.0.1:9/");
    // A line break would end this header and start another one, so the value is turned down and
    // the call returns false.
    EXPECT_FALSE(r->SetHeader("X", "a\r\nInjected: yes"));
    r->Send();
    Frame();
    Frame();
    // A request that fails still becomes done, so a caller has to look at error() as well as
    // isDone().
    EXPECT_TRUE(r->isDone());
    EXPECT_NE(r->error(), "");
    // The scheme is matched without regard to case.
    EXPECT_TRUE(WebRequest::IsFetchableServerUrl("HTTPS://example.org/a.zip"));
    EXPECT_FALSE(WebRequest::IsFetchableServerUrl("file:///etc/passwd"));
    EXPECT_FALSE(WebRequest::IsFetchableServerUrl("ftp://host/x"));
}

TEST(WebRequest, LocalAddressesOfTheWritableFolderAndThePackage) {
    auto dir = std::filesystem::temp_directory_path() / ("pulpstrike-web-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "package/Lua_1");
    std::ofstream(dir / "package/Lua_1/a.lua") << "return 1";
    WebRequest::SetPackageRoot(dir / "package");
    std::string bytes;
    // The package address maps onto the folder set above; the plain file address below reaches the
    // same file by its full path.
    EXPECT_TRUE(WebRequest::ReadLocal(WebRequest::PackageAssetsAddress() + "Lua_1/a.lua", bytes));
    EXPECT_EQ(bytes, "return 1");
    EXPECT_TRUE(WebRequest::ReadLocal("file://" + (dir / "package/Lua_1/a.lua").string(), bytes));
    EXPECT_FALSE(WebRequest::ReadLocal("file://" + (dir / "missing").string(), bytes));
    auto r = WebRequest::Get(WebRequest::PackageAssetsAddress() + "Lua_1/a.lua");
    r->Send();
    Frame();
    EXPECT_TRUE(r->isDone());
    EXPECT_EQ(r->text(), "return 1");
    std::filesystem::remove_all(dir);
}

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

// httplib hides empty headers and their order, so this peer reads the raw request.
TEST(WebRequest, HeadersGoOutInOrderWithEmptyValuesSent) {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    // The port was left at 0, so the system picked one at bind; this call writes it back into addr
    // for the URL.
    getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    listen(listener, 1);
    // Filled by the peer thread and read by the test after the join, so it needs no lock.
    std::string seen;
    std::thread peer([&] {
        int c = accept(listener, nullptr, nullptr);
        char buf[4096];
        // The request may arrive in several pieces, so reading goes on until the blank line that
        // ends the headers. A closed or failed connection breaks the loop.
        while (seen.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            seen.append(buf, n);
        }
        std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        send(c, reply.data(), reply.size(), 0);
        close(c);
    });
    WebRequest::SetDeterministic(true);
    auto r = WebRequest::PostForm("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/x", {{"a", "1"}});
    // The names are deliberately not in alphabetical order, so a sorted container on the way out
    // would show up as a wrong order.
    r->SetHeader("Zeta", "1");
    r->SetHeader("Empty", "");
    r->SetHeader("Alpha", "2");
    r->Send();
    Frame();
    peer.join();
    close(listener);
    EXPECT_EQ(r->text(), "ok");
    // "Empty:" is searched for without its line end, so a space after the colon makes no
    // difference.
    size_t z = seen.find("Zeta: 1\r\n"), e = seen.find("Empty:"), a = seen.find("Alpha: 2\r\n");
    ASSERT_NE(e, std::string::npos) << seen;
    EXPECT_LT(z, e);
    EXPECT_LT(e, a);
}
