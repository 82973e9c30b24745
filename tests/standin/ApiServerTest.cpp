// The stand-in web API over real HTTP: signature and token checks, the login chain, what it keeps
// across restarts, the new day, the upgrade decision and the test faults.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "ServerFixture.h"
#include "standin/server/ApiService.h"

namespace standin::test {
namespace {

using namespace std::chrono_literals;

TEST(RequestDigest, Md5OfTheTestClientIsTheStandardOne) {
    // The tests' own signer must be right before it can judge the server's.
    EXPECT_EQ(SignedClient::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(SignedClient::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(ContentVersions, FirstDifferingPartDecides) {
    struct Case {
        const char *a, *b;
        int order;
    };
    for (const Case& c :
         {Case{"1.1.5", "1.2.0", -1}, Case{"1.2.0", "1.1.5", 1}, Case{"1.10", "1.9", 1}, Case{"1.2", "1.2.0", 0},
          Case{"1.2.x", "1.2.0", 0}, Case{"", "0.0.1", -1}, Case{"2", "1.99.99", 1}}) {
        int got = ApiService::CompareVersions(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.order) << c.a << " vs " << c.b;
    }
}

class ApiServerTest : public ServerFixture {};

TEST_F(ApiServerTest, ChecksHeadersSignatureAndNonce) {
    ASSERT_EQ(client->Login("registration-1").Status(), 200);
    const std::vector<std::pair<std::string, std::string>> level = {{"user_score", "7"}, {"user_level", "3"}};
    struct Case {
        const char* what;
        Tamper tamper;
        int httpStatus;
    };
    const Case cases[] = {
        {"as the game signs", {}, 200},
        {"another secret", {.secret = "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"}, 403},
        {"values not sorted by key", {.signInFormOrder = true}, 403},
        {"token left out of the signature", {.leaveTokenOutOfSignature = true}, 403},
        {"no signature header", {.dropHeader = "signature"}, 400},
        {"nonce with upper case", {.nonce = "0123456789ABCDEF0123456789abcdef"}, 400},
        {"hour 13 in the time stamp", {.timeStamp = "20241223130000"}, 400},
        {"hour 00 in the time stamp", {.timeStamp = "20241223000000"}, 400},
    };
    for (const Case& c : cases) {
        auto reply = client->Post("/user/updateLevel", level, c.tamper);
        EXPECT_EQ(reply.httpStatus, c.httpStatus) << c.what << ": " << reply.body;
    }
    // Only the first case reached the player's state.
    auto info = client->Post("/user/userInfo");
    EXPECT_EQ(info.Data()["user_level"], 3);
    EXPECT_EQ(info.Data()["user_score"], 7);

    const std::string nonce = "00112233445566778899aabbccddeeff";
    EXPECT_EQ(client->Post("/user/userInfo", {}, {.nonce = nonce}).httpStatus, 200);
    EXPECT_EQ(client->Post("/user/userInfo", {}, {.nonce = nonce}).httpStatus, 403) << "a nonce is used once";
}

TEST_F(ApiServerTest, UserPathsNeedAKnownLoginToken) {
    for (const char* token : {"", "not-a-token-of-this-server"}) {
        client->token = token;
        auto reply = client->Post("/user/userInfo");
        EXPECT_EQ(reply.httpStatus, 200);
        EXPECT_EQ(reply.Status(), 401) << "token '" << token << "'";
        EXPECT_FALSE(reply.json.contains("data"));
    }
    // The upgrade query and the configuration need none: a stale token still signs them.
    EXPECT_EQ(client->Post("/configure/getUpgrade").Status(), 200);
    EXPECT_EQ(client->Post("/configure/loadconfigure").Status(), 200);
    EXPECT_EQ(client->Post("/user/userInit", {{"uc_token", ""}}).Status(), 400);
    EXPECT_EQ(client->Post("/user/nothingHere").httpStatus, 404);
}

TEST_F(ApiServerTest, LoginChainAnswersInTheRecordsShapes) {
    auto init = client->Login("registration-1");
    ASSERT_EQ(init.Status(), 200) << init.body;
    const auto& user = init.Data();
    EXPECT_TRUE(user["uid"].is_number_integer());
    EXPECT_TRUE(user["uc_id"].is_string());
    EXPECT_EQ(user["user_name"], "NoName");  // the game's own name for a player who has chosen none
    EXPECT_EQ(user["user_score"], 0);
    EXPECT_EQ(user["user_level"], 0);
    EXPECT_EQ(user["user_token"].get<std::string>().size(), 32u);
    EXPECT_EQ(user["wx_bang"], "0");

    auto configure = client->Post("/configure/loadconfigure");
    ASSERT_EQ(configure.Status(), 200);
    const auto& sys = configure.Data()["sys_config"];
    EXPECT_TRUE(sys["default_offline_reward_day_num"].is_number_integer());
    EXPECT_TRUE(sys["show_hongbao_status"].is_boolean());
    EXPECT_TRUE(sys["total_amount"].is_number_integer());
    EXPECT_TRUE(sys["article_share_url"].is_string());
    ASSERT_FALSE(sys["default_screen"].empty());
    for (const char* key : {"id", "weight", "delay"}) EXPECT_TRUE(sys["default_screen"][0][key].is_number_integer());
    EXPECT_TRUE(sys["default_screen"][0]["type"].is_string());
    EXPECT_TRUE(sys["default_screen"][0]["one_ignore"].is_boolean());
    ASSERT_FALSE(sys["default_hongbao_xishu"].empty());
    EXPECT_TRUE(sys["default_hongbao_xishu"][0]["xishu"].is_number_integer());

    auto info = client->Post("/user/userInfo");
    ASSERT_EQ(info.Status(), 200);
    const auto& data = info.Data();
    EXPECT_EQ(data["uid"], user["uid"]);
    EXPECT_EQ(data["user_level"], 0);
    EXPECT_TRUE(data["hongbao_ticket"].is_number_integer());
    EXPECT_EQ(data["wx_bang"], "0");
    EXPECT_EQ(data["is_New_day"], 1) << "a new player's first login opens a day";
    EXPECT_EQ(data["user_ad_max"], false);

    // Another registration is another player; the same one is the same player with a new token.
    auto other = NewPlayer("registration-2");
    EXPECT_NE(other->Post("/user/userInfo").Data()["uid"], user["uid"]);
    std::string oldToken = client->token;
    auto again = client->Login("registration-1");
    EXPECT_EQ(again.Data()["uid"], user["uid"]);
    EXPECT_NE(client->token, oldToken);
    client->token = oldToken;
    EXPECT_EQ(client->Post("/user/userInfo").Status(), 401) << "the replaced token is no longer known";
}

TEST_F(ApiServerTest, KeepsLevelScoreAndLinkAcrossRestarts) {
    ASSERT_EQ(client->Login("registration-1").Status(), 200);
    ASSERT_EQ(client->Post("/user/updateLevel", {{"user_level", "5"}, {"user_score", "30"}}).Status(), 200);
    ASSERT_EQ(client->Post("/user/updateLevel", {{"user_level", "6"}, {"user_score", "12"}}).Status(), 200);
    ASSERT_EQ(client->Post("/user/wxBind", {{"uc_token", "wechat"}}).Status(), 200);
    // A late report of an earlier level takes nothing back.
    ASSERT_EQ(client->Post("/user/updateLevel", {{"user_level", "4"}, {"user_score", "0"}}).Status(), 200);
    std::string firstBase = baseUrl;
    Restart();
    auto info = client->Post("/user/userInfo");
    ASSERT_EQ(info.Status(), 200) << info.body;
    EXPECT_EQ(info.Data()["user_level"], 6);
    EXPECT_EQ(info.Data()["user_score"], 42);
    EXPECT_EQ(info.Data()["wx_bang"], "1");
    EXPECT_EQ(client->Post("/user/updateLevel", {{"user_level", "-1"}, {"user_score", "0"}}).Status(), 400);
    EXPECT_EQ(client->Post("/user/updateLevel", {{"user_level", "7"}}).Status(), 400);
    EXPECT_EQ(client->Post("/user/updateLevel", {{"user_level", "7"}, {"user_score", "1e3"}}).Status(), 400);
}

TEST_F(ApiServerTest, ReportsANewDayOnceAtTheFirstLoginOfTheDay) {
    ASSERT_EQ(client->Login("registration-1").Status(), 200);
    EXPECT_EQ(client->Post("/user/userInfo").Data()["is_New_day"], 1);
    now = Local(2024, 12, 23, 23, 59, 59);
    EXPECT_EQ(client->Post("/user/userInfo").Data()["is_New_day"], 0);
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(client->Post("/user/adHis", {{"ad_type", "jindu"}, {"ad_data", "r"}}).Status(), 200);
    EXPECT_EQ(client->Post("/user/userInfo").Data()["user_ad_max"], true) << "30 videos reach the day's limit";

    now = Local(2024, 12, 24, 0, 0, 1);
    Restart();  // the day is kept in the state, not in memory
    auto info = client->Post("/user/userInfo");
    EXPECT_EQ(info.Data()["is_New_day"], 1);
    EXPECT_EQ(info.Data()["user_ad_max"], false) << "the advertisement count starts again";
    EXPECT_EQ(client->Post("/user/userInfo").Data()["is_New_day"], 0);
}

TEST_F(ApiServerTest, UpgradeAnswersByTheClientsContentVersion) {
    auto force = [&](const std::string& version) {
        client->version = version;
        auto reply = client->Post("/configure/getUpgrade");
        EXPECT_EQ(reply.Status(), 200);
        return reply.Data();
    };
    auto none = force("1.0.0");
    EXPECT_EQ(none["upgrade_force"], 0);
    EXPECT_TRUE(none["upgrade_url"].is_string());
    EXPECT_TRUE(none["upgrade_version"].is_string());

    std::string archive = baseUrl + "/files/update.zip";
    server.SetUpgrade({.contentVersion = "1.2.0", .contentUrl = archive});
    auto content = force("1.1.5");
    EXPECT_EQ(content["upgrade_force"], 1);
    EXPECT_EQ(content["upgrade_url"], archive);
    EXPECT_EQ(content["upgrade_version"], "1.2.0");
    EXPECT_EQ(force("1.2.0")["upgrade_force"], 0) << "the archive's version is there";
    EXPECT_EQ(force("1.10.0")["upgrade_force"], 0);

    server.SetUpgrade({.packageUrl = "http://127.0.0.1/download"});
    auto package = force("1.2.0");
    EXPECT_EQ(package["upgrade_force"], 2);
    EXPECT_EQ(package["upgrade_url"], "http://127.0.0.1/download");

    server.ServeFile("/files/update.zip", std::string("PK\3\4zip\0bytes", 13));
    httplib::Client plain(baseUrl);
    auto file = plain.Get("/files/update.zip");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200);
    EXPECT_EQ(file->body, std::string("PK\3\4zip\0bytes", 13));
    EXPECT_EQ(plain.Get("/files/other.zip")->status, 404);
}

TEST_F(ApiServerTest, FaultsAnswerAnythingAndLeaveTheStateAlone) {
    ASSERT_EQ(client->Login("registration-1").Status(), 200);
    server.AddFault("/user/updateLevel", {.status = 500, .body = "broken", .times = 2});
    for (int i = 0; i < 2; ++i) {
        auto reply = client->Post("/user/updateLevel", {{"user_level", "9"}, {"user_score", "1"}});
        EXPECT_EQ(reply.httpStatus, 500);
        EXPECT_EQ(reply.body, "broken");
    }
    EXPECT_EQ(client->Post("/user/userInfo").Data()["user_level"], 0) << "a faked answer changes nothing";
    EXPECT_EQ(client->Post("/user/updateLevel", {{"user_level", "9"}, {"user_score", "1"}}).httpStatus, 200)
        << "the fault was used up";

    struct Case {
        const char* what;
        int status;  // 0: not given
        std::string body;
        int httpStatus;
    };
    const Case cases[] = {
        {"empty 200", 0, "", 200},
        {"not JSON", 0, "<html>", 200},
        {"wrong types", 0, R"({"status":"x","data":[1]})", 200},
        {"status 204", 204, "", 204},
    };
    for (const Case& c : cases) {
        ServerFault fault;
        if (c.status) fault.status = c.status;
        fault.body = c.body;
        server.AddFault("", fault);
        auto reply = client->Post("/user/userInfo");
        EXPECT_EQ(reply.httpStatus, c.httpStatus) << c.what;
        EXPECT_EQ(reply.body, c.body) << c.what;
    }
    EXPECT_EQ(server.RequestCount("/user/userInfo"), 5);
}

TEST_F(ApiServerTest, CutsBeforeTheReplyOrInTheMiddleOfTheBody) {
    ASSERT_EQ(client->Login("registration-1").Status(), 200);
    server.AddFault("/user/updateLevel", {.cut = ServerFault::Cut::BeforeReply});
    auto cut = client->Post("/user/updateLevel", {{"user_level", "4"}, {"user_score", "0"}});
    EXPECT_EQ(cut.httpStatus, 0) << "no answer at all";
    EXPECT_EQ(client->Post("/user/userInfo").Data()["user_level"], 0)
        << "a request cut before it is answered does nothing";

    // Cut short: the header promises the whole body, half of it comes; the server has acted.
    server.AddFault("/user/updateLevel", {.cut = ServerFault::Cut::MidBody});
    auto half = client->Post("/user/updateLevel", {{"user_level", "4"}, {"user_score", "0"}});
    EXPECT_EQ(half.httpStatus, 0);
    EXPECT_EQ(client->Post("/user/userInfo").Data()["user_level"], 4);

    server.ServeFile("/files/a.zip", "0123456789");
    server.AddFault("/files/a.zip", {.cut = ServerFault::Cut::MidBody});
    httplib::Client streaming(baseUrl);
    std::string received;
    auto result = streaming.Get("/files/a.zip", [&](const char* data, size_t size) {
        received.append(data, size);
        return true;
    });
    EXPECT_FALSE(result) << "the connection closed before the promised length";
    EXPECT_EQ(received, "01234");
}

TEST_F(ApiServerTest, StallsForAWhileOrUntilReleased) {
    ASSERT_EQ(client->Login("registration-1").Status(), 200);
    server.AddFault("/user/userInfo", {.stall = 300ms});
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(client->Post("/user/userInfo").Status(), 200) << "answers as usual after the stall";
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);

    server.AddFault("/user/userInfo", {.stall = ServerFault::kStallForever});
    auto stalled = std::async(std::launch::async, [&] { return client->Post("/user/userInfo"); });
    EXPECT_EQ(stalled.wait_for(200ms), std::future_status::timeout);
    // Other requests go on meanwhile.
    auto other = NewPlayer("registration-2");
    EXPECT_EQ(other->Post("/user/userInfo").Status(), 200);
    server.ClearFaults();
    ASSERT_EQ(stalled.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(stalled.get().Status(), 200);

    // Stop lets a stalled request go without an answer instead of waiting for it.
    server.AddFault("", {.stall = ServerFault::kStallForever});
    auto abandoned = std::async(std::launch::async, [&] { return client->Post("/user/userInfo"); });
    std::this_thread::sleep_for(100ms);
    server.Stop();
    ASSERT_EQ(abandoned.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(abandoned.get().httpStatus, 0);
}

TEST_F(ApiServerTest, StopEndsIdleConnectionsAtOnceAndFinishesAReplyInHand) {
    // A client that keeps its connection open after a reply, as the game's does.
    httplib::Client idle(baseUrl);
    idle.set_keep_alive(true);
    server.ServeFile("/files/small", "x");
    ASSERT_TRUE(idle.Get("/files/small"));

    // A reply that is still on its way when the server stops: a big file read slowly at first.
    const std::string big(8 << 20, 'b');
    server.ServeFile("/files/big", big);
    std::promise<void> firstPiece;
    std::string received;
    auto download = std::async(std::launch::async, [&] {
        httplib::Client slow(baseUrl);
        return static_cast<bool>(slow.Get("/files/big", [&](const char* data, size_t size) {
            if (received.empty()) {
                firstPiece.set_value();
                std::this_thread::sleep_for(200ms);
            }
            received.append(data, size);
            return true;
        }));
    });
    ASSERT_EQ(firstPiece.get_future().wait_for(5s), std::future_status::ready);
    auto start = std::chrono::steady_clock::now();
    server.Stop();
    // The library's own keep-alive wait is 5 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    ASSERT_EQ(download.wait_for(5s), std::future_status::ready);
    EXPECT_TRUE(download.get());
    EXPECT_EQ(received.size(), big.size());
}

TEST_F(ApiServerTest, BrokenRulesStopTheStart) {
    server.Stop();
    std::filesystem::path rules = profile / "broken.yaml";
    std::filesystem::create_directories(profile);
    {
        std::ifstream in(RulesFile());
        std::stringstream text;
        text << in.rdbuf();
        std::string yaml = text.str();
        yaml.replace(yaml.find("daily_limit: 30"), 15, "daily_limit: \"many\"");
        std::ofstream(rules) << yaml;
    }
    try {
        server.Start(profile, rules, SignedClient::kSecret);
        FAIL() << "started with a broken rule";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/ads/daily_limit"), std::string::npos) << e.what();
    }
    EXPECT_THROW(server.Start(profile, profile / "none.yaml", SignedClient::kSecret), std::runtime_error);
    EXPECT_THROW(server.Start(profile, RulesFile(), ""), std::runtime_error) << "no secret, no signature check";
    EXPECT_FALSE(server.Running());
}

}  // namespace
}  // namespace standin::test
