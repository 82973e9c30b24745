// The reward paths of the stand-in web API: every one answers in the shape its record reads, and
// withdrawals follow the rules: linked, earned, once.
#include <gtest/gtest.h>

#include "ServerFixture.h"

namespace standin::test {
namespace {

using Json = SignedClient::Json;

bool IsKind(const Json& value, std::string_view kind) {
    if (kind == "int") return value.is_number_integer();
    if (kind == "number") return value.is_number();
    if (kind == "text") return value.is_string();
    if (kind == "flag") return value.is_boolean();
    if (kind == "list") return value.is_array();
    if (kind == "object") return value.is_object();
    return false;
}

class RewardPathsTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        ASSERT_EQ(client->Login("registration-1").Status(), 200);
    }
    SignedClient::Reply Ok(const std::string& path, std::vector<std::pair<std::string, std::string>> form = {}) {
        auto reply = client->Post(path, form);
        EXPECT_EQ(reply.Status(), 200) << path << ": " << reply.body;
        return reply;
    }
    int Refused(const std::string& path, std::vector<std::pair<std::string, std::string>> form = {}) {
        auto reply = client->Post(path, form);
        EXPECT_EQ(reply.httpStatus, 200) << path;
        EXPECT_FALSE(reply.json.contains("data")) << path << ": " << reply.body;
        EXPECT_TRUE(reply.json.contains("errorMsg")) << path;
        return reply.Status();
    }
};

TEST_F(RewardPathsTest, EveryPathAnswersInItsRecordsShape) {
    struct Case {
        std::string path;
        std::vector<std::pair<std::string, std::string>> form;
        std::vector<std::pair<std::string, std::string>> fields;  // JSON pointer below "data", kind
    };
    const std::vector<Case> cases = {
        {"/user/updateLevel",
         {{"user_level", "1"}, {"user_score", "5"}},
         {{"/have_act", "flag"}, {"/have_hb", "flag"}}},
        {"/user/getReward", {}, {{"/reward_score", "int"}, {"/rank_msg", "text"}, {"/rank_msg_two", "text"}}},
        {"/user/updateScore", {{"user_score", "20"}}, {{"/user_score", "int"}}},
        {"/user/myHb",
         {},
         {{"/total_amount", "int"},
          {"/user_level", "int"},
          {"/sign_day", "int"},
          {"/list/0/hongbao_id", "int"},
          {"/list/0/amount", "int"},
          {"/list/0/use_condition/persent/0", "text"},
          {"/list/0/use_condition/randnum/0", "number"},
          {"/list/0/task_level", "int"},
          {"/list/0/task_count", "int"},
          {"/list/0/task_sign", "int"},
          {"/list/0/task_number", "int"},
          {"/list/0/task_progress", "text"},
          {"/list/0/hb_status", "int"},
          {"/total_ticket", "int"},
          {"/user_ad_times", "int"},
          {"/hb_index", "int"},
          {"/draw_task/0/amount", "int"},
          {"/draw_task/0/lave_draw_times", "int"},
          {"/draw_task/0/task_level", "int"},
          {"/draw_task/0/task_ad", "int"},
          {"/draw_task/0/task_status", "int"},
          {"/draw_task/0/hb_ticket", "int"},
          {"/draw_task/0/hb_id", "int"}}},
        {"/user/updateHbTask",
         {{"hongbao_id", "1"}},
         {{"/task_number", "int"}, {"/task_progress", "number"}, {"/hb_status", "int"}, {"/update_time", "text"}}},
        {"/act/getActInfo",
         {},
         {{"/result_status", "int"},
          {"/act_info/act_id", "int"},
          {"/act_info/title", "text"},
          {"/act_info/start_time", "text"},
          {"/act_info/end_time", "text"},
          {"/act_info/show_start_time", "text"},
          {"/act_info/show_end_time", "text"},
          {"/act_info/act_status", "int"},
          {"/act_info/limit_start_time", "int"}}},
        {"/act/getActRank",
         {{"type", "first"}},
         {{"/user_self_rank/uid", "int"},
          {"/user_self_rank/user_name", "text"},
          {"/user_self_rank/user_score", "int"},
          {"/user_self_rank/user_level", "int"},
          {"/user_self_rank/rank", "int"},
          {"/user_self_rank/amount", "int"},
          {"/list/0/uid", "int"},
          {"/list/0/user_name", "text"},
          {"/list/0/user_score", "int"},
          {"/list/0/user_level", "int"},
          {"/list/0/user_icon", "text"},
          {"/list/0/rank", "int"},
          {"/list/0/amount", "int"},
          {"/act_info/act_id", "int"}}},
        {"/act/getActList",
         {},
         {{"/list/0/act_id", "int"},
          {"/list/0/title", "int"},
          {"/list/0/start_time", "text"},
          {"/list/0/end_time", "text"}}},
        {"/user/offLineRewordInfo", {}, {{"/reward_persent", "int"}, {"/hour", "int"}, {"/minute", "int"}}},
        {"/user/updateOffLine", {}, {}},
        {"/user/updateHbTaskByPersent",
         {{"reward_persent", "2.5"}},
         {{"/result_status", "int"}, {"/hb_info/task_progress", "text"}}},
        {"/user/updateHbTaskAuto", {}, {{"/result_status", "int"}, {"/hb_info/task_progress", "text"}}},
        {"/user/getMakeDraw",
         {},
         {{"/draw_info/task_id", "int"},
          {"/draw_info/uid", "int"},
          {"/draw_info/amount", "int"},
          {"/draw_info/add_time", "text"},
          {"/draw_info/draw_status", "int"},
          {"/draw_info/is_open", "flag"},
          {"/make_conf/amount", "int"}}},
        {"/user/addMakeDraw",
         {},
         {{"/draw_info/task_id", "int"},
          {"/draw_info/use_condition/0/value", "int"},
          {"/draw_info/use_condition/0/type", "text"},
          {"/draw_info/is_open", "flag"}}},
        {"/user/getActiveHb",
         {},
         {{"/hb_info/hongbao_id", "int"},
          {"/hb_info/amount", "int"},
          {"/hb_info/use_condition", "object"},
          {"/hb_info/hongbao_template_id", "int"},
          {"/hb_info/task_level", "int"},
          {"/hb_info/task_count", "int"},
          {"/hb_info/task_number", "int"},
          {"/hb_info/task_progress", "text"},
          {"/hb_info/hb_status", "int"}}},
        {"/user/adHis", {{"ad_type", "jindu"}, {"ad_data", ""}}, {{"/user_ad_max", "flag"}}},
        {"/user/adScreenHis", {{"ad_type", "PassLevel"}, {"ad_data", "{}"}}, {}},
        {"/sign/getSignConf",
         {},
         {{"/user_sign_info/sign_amount", "int"},
          {"/user_sign_info/sign_day", "int"},
          {"/user_sign_info/sign_date", "text"},
          {"/user_sign_info/sign_draw_times", "int"},
          {"/user_sign_info/user_level", "int"},
          {"/user_sign_info/user_sign_status", "int"},
          {"/sign_conf/0/day", "int"},
          {"/sign_conf/0/amount", "int"},
          {"/sign_conf/0/status", "int"},
          {"/draw_conf/0/condition", "int"},
          {"/draw_conf/0/type", "text"},
          {"/draw_conf/0/value", "int"},
          {"/draw_conf/3/status", "int"}}},
        {"/sign/add",
         {},
         {{"/sign_info/sign_data", "text"},
          {"/sign_info/sign_amount", "int"},
          {"/sign_info/sign_day", "int"},
          {"/sign_info/amount", "int"}}},
        {"/sign/getDrawConf", {}, {{"/draw_conf/1/value", "int"}}},
        {"/article/getArticleShare",
         {{"wechat_type", "timeline"}},
         {{"/share_url", "text"}, {"/title", "text"}, {"/content", "text"}, {"/image_url", "text"}}},
        {"/article/getArticleShareTimes",
         {},
         {{"/hb_status", "int"}, {"/share_article_times", "int"}, {"/draw_times", "int"}}},
        {"/user/wxBind", {{"uc_token", "wechat-token"}}, {}},
        {"/user/updateHbTicket", {{"reward_ticket", "40"}}, {{"/hongbao_ticket", "int"}}},
        {"/user/updateHbTicketAd", {}, {{"/hongbao_ticket", "int"}, {"/reward_ticket", "int"}}},
    };
    for (const Case& c : cases) {
        auto reply = Ok(c.path, c.form);
        ASSERT_TRUE(reply.json.is_object()) << c.path;
        EXPECT_TRUE(reply.json["msg"].is_string()) << c.path;
        ASSERT_TRUE(reply.Data().is_object()) << c.path << ": \"data\" must be an object";
        for (const auto& [pointer, kind] : c.fields) {
            Json::json_pointer at(pointer);
            ASSERT_TRUE(reply.Data().contains(at)) << c.path << " lacks " << pointer << ": " << reply.body;
            EXPECT_TRUE(IsKind(reply.Data()[at], kind)) << c.path << " " << pointer << " is no " << kind;
        }
    }
    // Input that does not fit a path's fields is refused, never half applied.
    EXPECT_EQ(Refused("/act/getActRank", {{"type", "third"}}), 400);
    EXPECT_EQ(Refused("/user/updateHbTaskByPersent", {{"reward_persent", "101"}}), 400);
    EXPECT_EQ(Refused("/user/updateHbTaskByPersent", {{"reward_persent", "nan"}}), 400);
    EXPECT_EQ(Refused("/user/updateHbTicket", {{"reward_ticket", "-5"}}), 400);
    EXPECT_EQ(Refused("/article/getArticleShare", {{"wechat_type", "email"}}), 400);
    EXPECT_EQ(Refused("/user/adHis", {{"ad_type", "jindu"}}), 400);
}

TEST_F(RewardPathsTest, ARedPacketIsWithdrawnOnceWhenFullAndLinked) {
    auto packets = Ok("/user/myHb").Data();
    EXPECT_EQ(packets["list"][0]["hb_status"], 5) << "the first packet fills";
    EXPECT_EQ(packets["list"][1]["hb_status"], -1) << "the second waits for level 3";
    int64_t total = packets["total_amount"].get<int64_t>();

    EXPECT_EQ(Refused("/user/tradeout", {{"hongbao_id", "1"}}), 0) << "not linked";
    Ok("/user/wxBind", {{"uc_token", "wechat-token"}});
    EXPECT_EQ(Refused("/user/tradeout", {{"hongbao_id", "1"}}), 0) << "not earned";
    auto filled = Ok("/user/updateHbTaskByPersent", {{"reward_persent", "60"}}).Data();
    EXPECT_EQ(filled["hb_info"]["task_progress"], "60");
    filled = Ok("/user/updateHbTaskByPersent", {{"reward_persent", "60"}}).Data();
    EXPECT_EQ(filled["hb_info"]["task_progress"], "100") << "progress stops at full";
    EXPECT_EQ(filled["hb_info"]["hb_status"], 2);
    EXPECT_FALSE(Ok("/user/getActiveHb").Data().contains("hb_info")) << "no packet fills until level 3";

    auto trade = Ok("/user/tradeout", {{"hongbao_id", "1"}}).Data();
    EXPECT_EQ(trade["trade_info"]["draw_amount"], packets["list"][0]["amount"]);
    EXPECT_EQ(trade["trade_info"]["task_id"], 1);
    EXPECT_EQ(Refused("/user/tradeout", {{"hongbao_id", "1"}}), 0) << "already withdrawn";
    EXPECT_EQ(Refused("/user/tradeout", {{"hongbao_id", "999"}}), 0) << "no such packet";
    auto after = Ok("/user/myHb").Data();
    EXPECT_EQ(after["list"][0]["hb_status"], 3);
    EXPECT_EQ(after["total_amount"].get<int64_t>(), total - packets["list"][0]["amount"].get<int64_t>());

    // The next packet opens with the level; a video fills it by the rules' step.
    Ok("/user/updateLevel", {{"user_level", "2"}, {"user_score", "0"}});
    auto video = Ok("/user/updateHbTask", {{"hongbao_id", "2"}}).Data();
    EXPECT_EQ(video["task_number"], 1);
    EXPECT_EQ(video["task_progress"], 10.0);
    EXPECT_EQ(Refused("/user/updateHbTask", {{"hongbao_id", "3"}}), 0) << "only the filling packet takes videos";
}

TEST_F(RewardPathsTest, WalletTiersFollowLevelAndVideos) {
    Ok("/user/wxBind", {{"uc_token", "wechat-token"}});
    auto tiers = Ok("/user/myHb").Data()["draw_task"];
    EXPECT_EQ(tiers[0]["task_status"], 0) << "level 2 not reached";
    EXPECT_EQ(Refused("/user/tradeout", {{"hongbao_id", "101"}}), 0);
    Ok("/user/updateLevel", {{"user_level", "9"}, {"user_score", "0"}});
    tiers = Ok("/user/myHb").Data()["draw_task"];
    EXPECT_EQ(tiers[0]["task_status"], 1);
    EXPECT_EQ(tiers[1]["task_status"], 0) << "five videos are still missing";
    for (int i = 0; i < 5; ++i) Ok("/user/adHis", {{"ad_type", "taskHb"}, {"ad_data", "r"}});
    tiers = Ok("/user/myHb").Data()["draw_task"];
    EXPECT_EQ(tiers[1]["task_status"], 2) << "the first tier comes first";
    // One balance: the tickets (a fen each) are the task list's total, and a tier pays from it.
    auto before = Ok("/user/myHb").Data();
    int64_t balance = before["total_amount"].get<int64_t>();
    EXPECT_EQ(before["total_ticket"].get<int64_t>(), balance);
    EXPECT_EQ(before["draw_task"][2]["task_status"], 0) << "30 yuan is more than the balance";
    EXPECT_EQ(Refused("/user/tradeout", {{"hongbao_id", "102"}}), 0);
    EXPECT_EQ(Ok("/user/myHb").Data()["total_amount"].get<int64_t>(), balance) << "a refusal changes nothing";
    EXPECT_EQ(Ok("/user/tradeout", {{"hongbao_id", "101"}}).Data()["trade_info"]["draw_amount"], 30);
    auto paid = Ok("/user/myHb").Data();
    EXPECT_EQ(paid["total_amount"].get<int64_t>(), balance - 30);
    EXPECT_EQ(paid["total_ticket"].get<int64_t>(), balance - 30);
    tiers = paid["draw_task"];
    EXPECT_EQ(tiers[0]["task_status"], -1);
    EXPECT_EQ(tiers[0]["lave_draw_times"], 0);
    EXPECT_EQ(tiers[1]["task_status"], 1);
    EXPECT_EQ(tiers[1]["lave_draw_times"], 3);
}

TEST_F(RewardPathsTest, SignInOnceADayAndTheReservationOpensTheNextDay) {
    auto first = Ok("/sign/add").Data()["sign_info"];
    EXPECT_EQ(first["sign_day"], 1);
    EXPECT_EQ(first["amount"], 300);
    EXPECT_EQ(Refused("/sign/add"), 0) << "once a day";
    EXPECT_EQ(Ok("/sign/getSignConf").Data()["user_sign_info"]["user_sign_status"], 1);
    Ok("/user/addMakeDraw");
    auto reserved = Ok("/user/getMakeDraw").Data()["draw_info"];
    EXPECT_EQ(reserved["is_open"], false);
    Ok("/user/wxBind", {{"uc_token", "wechat-token"}});
    Ok("/user/updateLevel", {{"user_level", "11"}, {"user_score", "0"}});
    std::string taskId = reserved["task_id"].dump();
    EXPECT_EQ(Refused("/user/tradeoutMakeDraw", {{"task_id", taskId}}), 0) << "opens tomorrow";

    now = Local(2024, 12, 24, 9, 0);
    EXPECT_EQ(Ok("/sign/getSignConf").Data()["user_sign_info"]["user_sign_status"], 0);
    EXPECT_EQ(Ok("/sign/add").Data()["sign_info"]["sign_amount"], 500);
    EXPECT_EQ(Ok("/user/getMakeDraw").Data()["draw_info"]["is_open"], true);
    EXPECT_EQ(Ok("/user/tradeoutMakeDraw", {{"task_id", taskId}}).Data()["trade_info"]["draw_amount"], 200);
    EXPECT_EQ(Refused("/user/tradeoutMakeDraw", {{"task_id", taskId}}), 0) << "once";

    // The sign-in pays out once 1000 fen are collected at level 10 or more.
    EXPECT_EQ(Refused("/sign/tradeout"), 0);
    for (int day = 25; day <= 29; ++day) {
        now = Local(2024, 12, day, 9, 0);
        Ok("/sign/add");
    }
    EXPECT_EQ(Ok("/sign/tradeout").Data()["trade_info"]["draw_amount"], 1000);
    EXPECT_EQ(Ok("/sign/getSignConf").Data()["user_sign_info"]["sign_amount"], 0);
}

TEST_F(RewardPathsTest, SharesCountUpToTheRewardAndStartAgain) {
    Ok("/user/wxBind", {{"uc_token", "wechat-token"}});
    for (int i = 0; i < 4; ++i) Ok("/article/getArticleShare", {{"wechat_type", i % 2 ? "timeline" : "timegroup"}});
    EXPECT_EQ(Ok("/article/getArticleShareTimes").Data()["hb_status"], -1);
    EXPECT_EQ(Refused("/article/tradeout"), 0);
    Ok("/article/getArticleShare", {{"wechat_type", "timeline"}});
    auto ready = Ok("/article/getArticleShareTimes").Data();
    EXPECT_EQ(ready["hb_status"], 1);
    EXPECT_EQ(ready["share_article_times"], 5);
    auto trade = Ok("/article/tradeout").Data()["trade_info"];
    EXPECT_EQ(trade["draw_amount"], 30);
    EXPECT_EQ(trade["hb_status"], -1);
    EXPECT_EQ(trade["share_article_times"], 0);
}

TEST_F(RewardPathsTest, ContestScoresRankAndDoubleOnce) {
    auto rival = NewPlayer("registration-2");
    for (int i = 0; i < 2; ++i) EXPECT_EQ(rival->Post("/user/getReward").Data()["reward_score"], 10);
    auto reward = Ok("/user/getReward").Data();
    EXPECT_EQ(reward["reward_score"], 10);
    EXPECT_NE(reward["rank_msg"].get<std::string>().find("10"), std::string::npos) << reward["rank_msg"];
    EXPECT_EQ(Ok("/user/updateScore", {{"user_score", "500"}}).Data()["user_score"], 20) << "doubling adds 10, no more";
    EXPECT_EQ(Ok("/user/updateScore", {{"user_score", "20"}}).Data()["user_score"], 20) << "and only once";

    auto ranking = Ok("/act/getActRank", {{"type", "first"}}).Data();
    EXPECT_EQ(ranking["user_self_rank"]["user_score"], 20);
    // Samples score 150, 90 and 20 in this contest; a tie goes to the older player, so the sample
    // with 20 comes before this player and the rival, who registered later, after.
    EXPECT_EQ(ranking["user_self_rank"]["rank"], 4);
    EXPECT_EQ(ranking["list"][4]["uid"], rival->Post("/user/userInfo").Data()["uid"]);
    std::vector<int64_t> scores;
    for (const auto& row : ranking["list"]) scores.push_back(row["user_score"].get<int64_t>());
    EXPECT_TRUE(std::is_sorted(scores.rbegin(), scores.rend()));
    EXPECT_EQ(ranking["list"][0]["amount"], 3000);
    auto previous = Ok("/act/getActRank", {{"type", "second"}}).Data();
    EXPECT_EQ(previous["act_info"]["act_id"].get<int64_t>(), ranking["act_info"]["act_id"].get<int64_t>() - 1);
    EXPECT_EQ(previous["user_self_rank"]["user_score"], 0);
}

}  // namespace
}  // namespace standin::test
