// The address map, the blocking GETs with their queries and replies, the registration check and the
// stored invitation code, against a loopback server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "SideFixture.h"
#include "engine/storage/TextEncoding.h"
#include "game/webservices/sendHttpToWeb.h"

using namespace side;

namespace {

// Tests static calls that look up addresses and make blocking GETs, with a loopback server that
// answers and notes each request. The address map is built in two stages: the component's routine
// loads m_text, and a lookup that can parse it fills httpdata, which answers from then on. Both
// are static and outlive a test, so SetUp empties them. The request calls need neither a component
// nor frames, as they return with the reply or throw.
class SendHttpToWebTest : public SideTest {
protected:
    void SetUp() override {
        SideTest::SetUp();
        sendHttpToWeb::m_text.clear();
        sendHttpToWeb::httpdata.clear();
    }
    LoopbackServer server;
};

TEST_F(SendHttpToWebTest, TheMapIsReadOnceAfterTheFileArrives) {
    WriteFile(package / "http.json", R"({"loginurl": "http://example.invalid/login", "emptyurl": ""})");
    engine::SceneObject::Create("Web").AddComponent<sendHttpToWeb>();
    // The file is read by a routine; until it is in, there is no address.
    EXPECT_EQ(sendHttpToWeb::GetHttpData("login", "url"), std::nullopt);
    EXPECT_EQ(Logged("m_text文件为空："), 1);
    Frames(3);
    // The key is the two arguments joined: login and url give loginurl.
    EXPECT_EQ(sendHttpToWeb::GetHttpData("login", "url"), "http://example.invalid/login");
    // From now on the parsed map answers; a later text is not seen.
    sendHttpToWeb::m_text = R"({"loginurl": "http://other.invalid"})";
    EXPECT_EQ(sendHttpToWeb::GetHttpData("login", "url"), "http://example.invalid/login");
    EXPECT_EQ(sendHttpToWeb::GetHttpData("missing", "url"), std::nullopt);
    EXPECT_EQ(sendHttpToWeb::GetHttpData("empty", "url"), std::nullopt);
    // One line for the key that is not in the map and one for the empty address, which counts as
    // no address.
    EXPECT_EQ(Logged("获取的Http链接错误....."), 2);
}

TEST_F(SendHttpToWebTest, AMissingFileOrANullMapGivesNoAddress) {
    engine::SceneObject::Create("Web").AddComponent<sendHttpToWeb>();
    Frames(3);
    EXPECT_TRUE(sendHttpToWeb::m_text.empty());
    EXPECT_EQ(sendHttpToWeb::GetHttpData("login", "url"), std::nullopt);
    sendHttpToWeb::m_text = "null";
    EXPECT_EQ(sendHttpToWeb::GetHttpData("login", "url"), std::nullopt);
    // JSON null can be read but is no map, so it logs this message. The empty text before it does
    // not, which leaves the count at one.
    EXPECT_EQ(Logged("解析出错"), 1);
}

TEST_F(SendHttpToWebTest, ADamagedMapIsReportedAndGivesNoAddress) {
    // Four kinds of damage: a text cut short, a number in place of an address, a list in place of
    // a map, and no JSON at all.
    for (const char* text : {R"({"loginurl": )", R"({"loginurl": 5})", R"(["http://a.invalid"])", "not json"}) {
        SCOPED_TRACE(text);
        sendHttpToWeb::httpdata.clear();
        sendHttpToWeb::m_text = text;
        int before = Logged("解析出错");
        std::optional<std::string> address;
        EXPECT_NO_THROW(address = sendHttpToWeb::GetHttpData("login", "url"));
        EXPECT_EQ(address, std::nullopt);
        EXPECT_EQ(Logged("解析出错"), before + 1);
        // A failed parse must leave nothing behind, because a filled map would answer the next
        // lookup and the mended text would never be read.
        EXPECT_TRUE(sendHttpToWeb::httpdata.empty());
    }
    // Once the text is mended, the next call parses it.
    sendHttpToWeb::m_text = R"({"loginurl": "http://a.invalid/login"})";
    EXPECT_EQ(sendHttpToWeb::GetHttpData("login", "url"), "http://a.invalid/login");
}

TEST_F(SendHttpToWebTest, ABlockingGetGivesUpAfterItsLimit) {
    // A server that takes the connection and never answers.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The port stays zero, so bind picks a free one, and getsockname reads it back for the address
    // used below.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // No accept follows. The system completes the connection from the backlog, so a client
    // connects and then waits for a reply that does not come.
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::string silent = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";

    EXPECT_EQ(sendHttpToWeb::requestTimeout, sendHttpToWeb::kDefaultRequestTimeout);
    EXPECT_GT(sendHttpToWeb::kDefaultRequestTimeout.count(), 0);
    // The limit is static, so the shorter value applies to all three calls and has to be put back
    // for the tests that follow.
    sendHttpToWeb::requestTimeout = std::chrono::milliseconds(300);
    auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(sendHttpToWeb::SendHttp(silent), sendHttpToWeb::RequestError);
    EXPECT_THROW(sendHttpToWeb::SendHttpIsRegister(silent, "1", "", "", ""), sendHttpToWeb::RequestError);
    EXPECT_THROW(sendHttpToWeb::SentHttpRequest(silent, "7", "a"), sendHttpToWeb::RequestError);
    auto took = std::chrono::steady_clock::now() - start;
    sendHttpToWeb::requestTimeout = sendHttpToWeb::kDefaultRequestTimeout;
    ::close(listener);
    // Three calls of at least 300 milliseconds each make 900, so this fails if they give up too
    // early. The upper bound leaves room for a slow machine.
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(10));
    // A server that answers is not cut off.
    server.Set("/x", "fine");
    EXPECT_EQ(sendHttpToWeb::SendHttp(server.Base() + "/x"), "fine");
}

TEST_F(SendHttpToWebTest, QueriesCarryTheirValuesPercentEncoded) {
    server.Set("/kind", R"({"name": "值", "level": "3"})");
    struct Case {
        std::string kind, ask, target;
    };
    // An empty kind leaves out KindID but not the & after it, which gives /kind?&ask=a. In the
    // last case the & and = inside the values become %26 and %3D, so they cannot start a parameter
    // of their own.
    for (const Case& c : std::vector<Case>{{"", "a", "/kind?&ask=a"},
                                           {"7", "a", "/kind?KindID=7&ask=a"},
                                           {"7&x=1", "a b&c=d", "/kind?KindID=7%26x%3D1&ask=a%20b%26c%3Dd"}}) {
        auto reply = sendHttpToWeb::SentHttpRequest(server.Base() + "/kind", c.kind, c.ask);
        ASSERT_TRUE(reply);
        EXPECT_EQ(*reply, (sendHttpToWeb::TextMap{{"name", "值"}, {"level", "3"}}));
        EXPECT_EQ(server.Log().back().target, c.target);
        EXPECT_EQ(server.Log().back().contentType, "text/html;charset=UTF-8");
    }
    // With an ask text SendHttp returns the parsed map; without one it returns the reply as plain
    // text.
    EXPECT_EQ(sendHttpToWeb::SendHttp(server.Base() + "/kind", "x y"),
              (sendHttpToWeb::TextMap{{"name", "值"}, {"level", "3"}}));
    EXPECT_EQ(server.Log().back().target, "/kind?&ask=x%20y");
}

TEST_F(SendHttpToWebTest, RepliesThatAreEmptyOrNotMapsOfTexts) {
    server.Set("/empty", "");
    EXPECT_EQ(sendHttpToWeb::SentHttpRequest(server.Base() + "/empty", "", "a"), std::nullopt);
    EXPECT_EQ(sendHttpToWeb::SendHttp(server.Base() + "/empty"), std::nullopt);
    // One line from each of the two calls, so both forms report an empty body and return no value.
    EXPECT_EQ(Logged("没有返回数据"), 2);
    server.Set("/numbers", R"({"level": 3})");
    // A single value that is not a text fails the whole reply. Callers meet both outcomes: no
    // value for an empty or null reply, an exception for one of the wrong shape.
    EXPECT_ANY_THROW(sendHttpToWeb::SentHttpRequest(server.Base() + "/numbers", "", "a"));
    server.Set("/list", R"(["a"])");
    EXPECT_ANY_THROW(sendHttpToWeb::SendHttp(server.Base() + "/list", "a"));
    server.Set("/null", "null");
    EXPECT_EQ(sendHttpToWeb::SentHttpRequest(server.Base() + "/null", "", "a"), std::nullopt);
}

TEST_F(SendHttpToWebTest, TextRepliesAndTheirEncodings) {
    server.Set("/text", "你好");
    EXPECT_EQ(sendHttpToWeb::SendHttp(server.Base() + "/text"), "你好");
    server.Set("/gb", engine::TextEncoding::Utf8ToGb2312("你好"));
    EXPECT_EQ(sendHttpToWeb::SendRequest(server.Base() + "/gb", sendHttpToWeb::Encoding::GB2312), "你好");
    std::u16string units = engine::TextEncoding::Utf8ToUtf16("好a");
    std::string le;
    // Writes each unit with its low byte first: 好 is U+597D and becomes 7D 59, and the a after it
    // becomes 61 00.
    for (char16_t u : units) le += {static_cast<char>(u & 0xff), static_cast<char>(u >> 8)};
    server.Set("/utf16", le);
    EXPECT_EQ(sendHttpToWeb::SendRequest(server.Base() + "/utf16", sendHttpToWeb::Encoding::Unicode), "好a");
    // A status other than 200 that is no failure is logged, and the body still counts.
    server.Set("/accepted", "later", 202);
    EXPECT_EQ(sendHttpToWeb::SendHttp(server.Base() + "/accepted"), "later");
    EXPECT_EQ(Logged("链接：" + server.Base() + "/accepted 访问失败！"), 1);
}

TEST_F(SendHttpToWebTest, TheRegistrationCheckIsTrueOnlyForExactlyOne) {
    struct Case {
        std::string body;
        bool registered;
    };
    // The body is compared whole, so a 1 followed by a space does not count. The empty body is
    // false too, and it causes the one log line expected after the loop.
    for (const Case& c : std::vector<Case>{{"1", true}, {"0", false}, {"1 ", false}, {"", false}}) {
        server.Set("/reg", c.body);
        EXPECT_EQ(sendHttpToWeb::SendHttpIsRegister(server.Base() + "/reg", "138", "", "", ""), c.registered)
            << "body '" << c.body << "'";
    }
    EXPECT_EQ(Logged("没有返回数据"), 1);
    // Left by the last round of the loop: the empty password, ask and id are dropped from the
    // query and phoneID alone remains.
    EXPECT_EQ(server.Log().back().target, "/reg?&phoneID=138");
    sendHttpToWeb::SendHttpIsRegister(server.Base() + "/reg", "+86 138", "p&w=d", "a", "u1");
    // The last argument comes first in the query, as usedid. The + of the phone number must be
    // sent as %2B, since a bare + in a query is commonly read as a space.
    EXPECT_EQ(server.Log().back().target, "/reg?&usedid=u1&phoneID=%2B86%20138&password=p%26w%3Dd&ask=a");
}

TEST_F(SendHttpToWebTest, ThePasswordStaysOutOfTheLogAndOutOfErrors) {
    const std::string password = "s3cret-pass";
    // A 202 still counts as an answer, but its address is logged together with the query. That is
    // where the password could show, and the log must hold *** in its place.
    server.Set("/reg", "1", 202);
    EXPECT_TRUE(sendHttpToWeb::SendHttpIsRegister(server.Base() + "/reg", "138", password, "a", ""));
    EXPECT_EQ(Logged("链接：" + server.Base() + "/reg?&phoneID=138&password=***&ask=a 访问失败！"), 1);
    server.Set("/reg", "no", 500);
    // Caught by hand and not with EXPECT_THROW, since the status and the message of the error are
    // checked as well.
    try {
        sendHttpToWeb::SendHttpIsRegister(server.Base() + "/reg", "138", password, "a", "");
        ADD_FAILURE() << "a refused request reaches the caller";
    } catch (const sendHttpToWeb::RequestError& e) {
        EXPECT_EQ(e.status, 500);
        EXPECT_EQ(std::string(e.what()).find(password), std::string::npos) << e.what();
    }
    // Searches the whole log after both calls, so it covers the accepted and the refused request.
    EXPECT_EQ(AllLog().find(password), std::string::npos);
}

TEST_F(SendHttpToWebTest, FailedRequestsReachTheCallerAsErrors) {
    EXPECT_THROW(sendHttpToWeb::SendHttp(server.Base() + "/nothing-here"), sendHttpToWeb::RequestError);
    // A port on which nothing listens.
    std::string closed;
    {
        // The server lives for this block only, while its address outlasts it in `closed`.
        LoopbackServer gone;
        closed = gone.Base();
    }
    try {
        sendHttpToWeb::SendHttp(closed + "/x?password=p");
        ADD_FAILURE() << "a refused connection reaches the caller";
    } catch (const sendHttpToWeb::RequestError& e) {
        // Status 0 marks a request that got no reply at all, unlike the 500 in the test before,
        // which came from the server.
        EXPECT_EQ(e.status, 0);
        // Not even the name of the parameter may appear, so the message has to do without the
        // query.
        EXPECT_EQ(std::string(e.what()).find("password"), std::string::npos);
    }
    // A file address ends in the same error and does not return the content of the file.
    EXPECT_THROW(sendHttpToWeb::SendHttp("file:///etc/passwd"), sendHttpToWeb::RequestError);
}

TEST_F(SendHttpToWebTest, TheStoredInvitationCode) {
    // With nothing stored the result is an empty text and a log line, not an exception. The code
    // is kept in the settings under the key ask.
    EXPECT_EQ(sendHttpToWeb::GetStoredInviteCode(), "");
    EXPECT_EQ(Logged("获取本地邀请码为空"), 1);
    engine::Settings::SetString("ask", "INV42");
    EXPECT_EQ(sendHttpToWeb::GetStoredInviteCode(), "INV42");
}

}  // namespace
