/*
 * Runs DataManager against a fake API and a scripted host, and checks what it posts and how
 * replies and messages change the game's shared state. A test sets the reply for a path, calls a
 * method or posts a host message, and then runs frames, because the results do not arrive within
 * the call. It then reads the requests the API received, the static fields of Modules and
 * DataManager, the recorded toasts and bar calls, and the log. Most of the checks also require
 * that bad input leaves no fault behind.
 */
#include "Neighbours.h"
#include "WebFixture.h"
#include "engine/storage/Digest.h"
#include "engine/time/Tweens.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/HttpTool.h"
#include "game/webservices/RecieveMessage.h"

using namespace webtest;
using engine::reflect::Value;

namespace {

class DataManagerTest : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        // Set before HttpTool and DataManager exist, so that even a read at their creation finds
        // the fake API.
        engine::BuildSettings::Set("api-url", api.Base());
        engine::SceneObject::Create("HttpTool").AddComponent<HttpTool>();
        dm = &engine::SceneObject::Create("DataManager").AddComponent<DataManager>();
        engine::SceneObject::Create(RecieveMessage::kObjectName).AddComponent<RecieveMessage>();
        // Faults logged during the setup are not counted against the tests that expect 0.
        engine::Log::ResetFaultCount();
        Toasts::Place();
    }
    // The description of each WebType entry is its request path, so one loop gives the same reply
    // to every listed path.
    void AnswerEverything(const std::string& body) {
        for (const auto& t : EnumTexts<WebType>::kTexts) api.Answer(std::string(t.description), body);
    }
    FakeApi api;
    DataManager* dm = nullptr;
};

}  // namespace

TEST_F(DataManagerTest, MalformedRepliesEndTheirHandlersWithALogLineNeverAFault) {
    engine::Settings::SetInt("LevCount", 12);
    const char* bodies[] = {
        "",                                              // empty
        "<html>502 Bad Gateway</html>",                  // not JSON
        R"({"status":"ok","data":[1,2],"errorMsg":7})",  // wrong types in the envelope
        R"({"status":200,"data":{"hb_info":"x","have_hb":"yes","have_act":3,"sys_config":5,"user_level":"abc",
            "act_info":3,"result_status":"z","list":7,"rank_msg":5,"trade_info":1,"hour":"h"}})",  // wrong inside
        R"({"status":200,"data":{"hb_info":{"task_progress":)",                                    // cut short
    };
    for (const char* body : bodies) {
        AnswerEverything(body);
        size_t before = ErrorCount();
        for (int kind = 0; kind < 34; ++kind) dm->HttpPost(static_cast<WebType>(kind), nullptr, "");
        Frames(3);
        // Each body must add at least one error over the whole round of kinds, so a bad reply
        // cannot be swallowed in silence. The count is not checked for each kind.
        EXPECT_GT(ErrorCount(), before) << body;
    }
    EXPECT_TRUE(Logged("reply of /user/getActiveHb could not be handled"));
    EXPECT_TRUE(Logged("数据格式解析不对"));
    EXPECT_EQ(engine::Log::FaultCount(), 0) << AllLog();
}

TEST_F(DataManagerTest, KindsWithoutAHandlerPostNothing) {
    AnswerEverything(R"({"status":200})");
    dm->HttpPost(WebType::UpdateHbTask, nullptr, "");
    dm->HttpPost(WebType::SignGetDrawConf, nullptr, "");
    // Lies just past the values 0 to 33 used in the test above, and must be ignored as well.
    dm->HttpPost(static_cast<WebType>(34), nullptr, "");
    // The control case: its path in the list proves that posting works, so the absence of the
    // others means something.
    dm->HttpPost(WebType::GetActList, nullptr, "");
    Frames(3);
    EXPECT_EQ(api.Paths(), std::vector<std::string>{"/act/getActList"});
}

TEST_F(DataManagerTest, ARewardedVideoReachesItsCallbackTwiceAndTheHistoryPostsItsText) {
    AnswerEverything(R"({"status":200,"data":{"user_ad_max":true}})");
    std::vector<std::string> hostCalls;
    engine::HostBridge::SetHost([&](std::string_view method, const std::vector<Value>& args) -> Value {
        hostCalls.push_back(std::string(method) + (args.empty() ? "" : ":" + args[0].ToText()));
        // The host answers inside the call itself, with a reward, the close of a rewarded video
        // and the close of another kind of ad.
        if (method == "RewardAdShow") {
            engine::HostBridge::Post(RecieveMessage::kObjectName, "GetAdReward", "R1");
            engine::HostBridge::Post(RecieveMessage::kObjectName, "AdClosed", R"({"type":"TopOnRewardAd"})");
            engine::HostBridge::Post(RecieveMessage::kObjectName, "AdClosed", R"({"type":"IntersAd"})");
        }
        return {};
    });
    std::vector<bool> results;
    GetJavaManager::GetInstance().RewardAdShow("placement-1", [&](bool paid) { results.push_back(paid); });
    EXPECT_TRUE(results.empty());  // answers come in a later frame
    EXPECT_FALSE(DataManager::offLineSend);
    Frames(1);
    // The reward gives true and the rewarded video's close gives false; the IntersAd close adds
    // nothing.
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(dm->_ad_data, "R1");
    EXPECT_TRUE(DataManager::offLineSend);

    // The first call sends the stored R1 and uses it up, so the second posts an empty ad_data.
    dm->AdHis("jindu");
    dm->AdHis("jindu");
    Frames(2);
    auto log = api.Log();
    ASSERT_EQ(log.size(), 2u);
    // The two posts may reach the server in either order.
    if (log[0].fields["ad_data"].empty()) std::swap(log[0], log[1]);
    EXPECT_EQ(log[0].fields["ad_data"], "R1");
    EXPECT_EQ(log[0].fields["ad_type"], "jindu");
    EXPECT_EQ(log[1].fields["ad_data"], "");
    // Rebuilds the signature: the posted values, the two nonce headers and the secret are joined,
    // hashed with MD5 and put in upper case. For the first post the values are R1 and jindu,
    // joined without a separator. The cast matters because toupper is undefined for negative
    // characters.
    auto signedOver = [](Received& r, const std::string& postStr) {
        std::string h = engine::Digest::Md5Hex(postStr + r.headers["nonce"] + r.headers["noncestime"] + kSecret);
        for (auto& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return r.headers["signature"] == h;
    };
    EXPECT_TRUE(signedOver(log[0], "R1jindu"));
    EXPECT_TRUE(signedOver(log[1], "jindu"));
    // Comes from the user_ad_max field of the reply set at the top.
    EXPECT_TRUE(Modules::user_ad_max);

    // One video's result is followed by one offline-time update, however often the app pauses.
    engine::Scene::Current().SetPaused(true);
    engine::Scene::Current().SetPaused(false);
    engine::Scene::Current().SetPaused(true);
    Frames(2);
    auto paths = api.Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/user/updateOffLine"), 1);
    engine::Scene::Current().SetPaused(false);
    EXPECT_EQ(engine::Log::FaultCount(), 0);
}

TEST_F(DataManagerTest, InterstitialCloseDataPostsTheHistoryOnlyWithATypeAndOnlyForIntersAd) {
    AnswerEverything(R"({"status":200})");
    dm->_intersAd_type = "PassLevel";
    // Of these three messages only the second leads to a post: the first has another type and the
    // third cannot be parsed.
    engine::HostBridge::Post(RecieveMessage::kObjectName, "InsertAdCloseData", R"({"type":"BannerAd","result":"x"})");
    engine::HostBridge::Post(RecieveMessage::kObjectName, "InsertAdCloseData", R"({"type":"IntersAd","result":"ok"})");
    engine::HostBridge::Post(RecieveMessage::kObjectName, "InsertAdCloseData", "not json");
    Frames(3);
    auto log = api.Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/user/adScreenHis");
    EXPECT_EQ(log[0].fields["ad_type"], "PassLevel");
    // The whole message text is posted, not just its result field.
    EXPECT_EQ(log[0].fields["ad_data"], R"({"type":"IntersAd","result":"ok"})");
    // With no type the toast is asked for and the close data is kept.
    dm->_intersAd_data = "kept";
    // Nothing here cleared the type, so the toast shows that the successful post above used it up.
    dm->AdScreenHis();
    EXPECT_EQ(dm->_intersAd_data, "kept");
    EXPECT_EQ(Toasts::shown, std::vector<std::string>{"插屏类型为空"});
    EXPECT_EQ(engine::Log::FaultCount(), 0);
}

TEST_F(DataManagerTest, LevelRowsAndMultiplierTiers) {
    struct Row {
        int level, row;
    };
    // The rows repeat every 609 levels and count from 1, as (level - 1) % 609 + 1 does: 1218 gives
    // 1217 % 609 + 1 = 609, where a plain remainder would give 0.
    for (Row r : {Row{1, 1}, Row{609, 609}, Row{610, 1}, Row{1217, 608}, Row{1218, 609}, Row{1219, 1}, Row{1827, 609}})
        EXPECT_EQ(dm->DealWithDataLeve(r.level), r.row) << r.level;

    PopManager& bar = BarCalls::Place();
    // A tier's level is a lower bound that does not itself belong to the tier: LevCount 50 still
    // gets multiplier 1 and 51 gets 2. Past the last bound the last tier holds, so 500 gets 3.
    bar.BeiList = {{}, {}, {}};
    bar.BeiList[0].level = 0, bar.BeiList[0].xishu = 1;
    bar.BeiList[1].level = 50, bar.BeiList[1].xishu = 2;
    bar.BeiList[2].level = 100, bar.BeiList[2].xishu = 3;
    struct Tier {
        int levCount, xishu;
    };
    for (Tier t : {Tier{1, 1}, Tier{50, 1}, Tier{51, 2}, Tier{100, 2}, Tier{101, 3}, Tier{500, 3}}) {
        engine::Settings::SetInt("LevCount", t.levCount);
        dm->DealWithHbXiShu();
        EXPECT_EQ(bar.BeiLv, t.xishu) << t.levCount;
    }
    // With a single tier left, a high level must still find it and not look for a following one.
    bar.BeiList.resize(1);
    engine::Settings::SetInt("LevCount", 300);
    dm->DealWithHbXiShu();
    EXPECT_EQ(bar.BeiLv, 1);
}

TEST_F(DataManagerTest, ActiveRedPacketSetsTheBarOrClearsItWhenTheReplyHasNone) {
    BarCalls::Place();
    // The progress comes as text and must still be read as the number 45, while the amount of 30
    // becomes 0.3, a hundredth of it.
    api.Answer("/user/getActiveHb", R"({"status":200,"data":{"hb_info":{"task_progress":"45","amount":30}}})");
    dm->DealActiveHb();
    Frames(2);
    ASSERT_EQ(BarCalls::slider.size(), 1u);
    EXPECT_FLOAT_EQ(BarCalls::slider[0], 45);
    EXPECT_FLOAT_EQ(Modules::hb_num, 0.3f);
    EXPECT_TRUE(Modules::isHaveHb);
    // The reply succeeds but has no hb_info: the flag is cleared, the bar goes to 0 and a log line
    // is left.
    api.Answer("/user/getActiveHb", R"({"status":200,"data":{}})");
    dm->DealActiveHb();
    Frames(2);
    EXPECT_FALSE(Modules::isHaveHb);
    EXPECT_EQ(BarCalls::slider.back(), 0);
    EXPECT_TRUE(Logged("e == "));
}

TEST_F(DataManagerTest, DealTwerKillsTheTweenItIsGivenAndTakesNone) {
    float value = 0;
    engine::Tween tween = engine::Tweens::Value(dm, 0, 1, 1, [&value](float v) { value = v; });
    Frames(6);
    // The tween must still be running here, or the kill below would prove nothing.
    ASSERT_TRUE(tween.IsActive());
    dm->DealTwer(tween);
    float stopped = value;
    Frames(6);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, stopped);
    // Staying under 1 shows that the kill stops the tween where it is and does not jump to the end
    // value.
    EXPECT_LT(value, 1);
    // An empty tween must be accepted; returning normally is the whole check.
    dm->DealTwer(engine::Tween());
}
