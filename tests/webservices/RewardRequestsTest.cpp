// The reward features' requests as far as they need no panel: level gates, statuses, the share
// lock, the withdrawal that follows a link and the activity button.
#include <algorithm>

#include "Neighbours.h"
#include "WebFixture.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/GetJavaManager.h"
#include "game/webservices/HttpTool.h"

using namespace webtest;
using engine::reflect::Value;

namespace {

// Runs the manager against a fake server and records the two other ways its work shows: calls to
// the host, kept in events, and toasts, kept in Toasts::shown. The manager's object is left active
// here, and tests call its methods directly.
class RewardRequests : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        // Has to precede the HttpTool component, so that the tool is created with the fake
        // server's address in the settings.
        engine::BuildSettings::Set("api-url", api.Base());
        engine::SceneObject::Create("HttpTool").AddComponent<HttpTool>();
        Startup::Place();
        dm = &engine::SceneObject::Create("DataManager").AddComponent<DataManager>();
        // Stores the method name and its first argument as text, such as "ShareWX u", and answers
        // with an empty value.
        engine::HostBridge::SetHost([this](std::string_view method, const std::vector<Value>& args) -> Value {
            events.push_back(std::string(method) + (args.empty() ? "" : " " + args[0].ToText()));
            return {};
        });
        Toasts::Place();
    }
    FakeApi api;
    DataManager* dm = nullptr;
    std::vector<std::string> events;
};

}  // namespace

// Each gate is tried with LevCount equal to the level named in its toast, the highest value that
// must still be refused. LevCount runs one ahead of the levels passed: a user at level 5 is stored
// as 6.
TEST_F(RewardRequests, LevelGatesToastAndPostNothing) {
    struct Gate {
        int level;
        std::function<void(DataManager&)> press;
        const char* toast;
    };
    std::vector<Gate> gates = {
        {5, [](DataManager& d) { d.OpenSignInPanel(); }, "通过第5关后解锁，可提现30元"},
        {10, [](DataManager& d) { d.RankList(); }, "通过第10关后解锁，最高奖30元"},
        {2, [](DataManager& d) { d.OpenScbscribePanel(); }, "通过第2关后解锁，可提现2元"},
        {2,
         [](DataManager& d) {
             // The amount stays set on the shared manager, so this row has to follow the one that
             // expects the default of 2.
             d._subscribeMoneyNum = 0.3f;
             d.OpenScbscribePanel();
         },
         "通过第2关后解锁，可提现0.3元"},
    };
    for (auto& g : gates) {
        engine::Settings::SetInt("LevCount", g.level);
        Toasts::shown.clear();
        g.press(*dm);
        EXPECT_EQ(Toasts::shown, std::vector<std::string>{g.toast});
    }
    // Gives a wrongly started request time to reach the server before the log is declared empty.
    Frames(2);
    EXPECT_TRUE(api.Log().empty());
}

TEST_F(RewardRequests, WithdrawalStatusesAndTheLinkThatContinuesIt) {
    Modules::_userId = 0;
    api.Answer("/user/tradeout", R"({"status":500})");
    dm->Tradeout(17);
    Frames(2);
    EXPECT_TRUE(Toasts::shown.empty());
    // The status is a string here, unlike the number 500 above. This one brings the failure toast
    // and the host event, while 500 stays silent.
    api.Answer("/user/tradeout", R"({"status":"0"})");
    dm->Tradeout(17);
    Frames(2);
    EXPECT_EQ(Toasts::shown, std::vector<std::string>{"提现失败"});
    EXPECT_EQ(events.back(), R"(MobOnEvent {"event":"getcashFail","id":0})");
    EXPECT_EQ(api.Log()[0].fields["hongbao_id"], "17");

    // A link started from the sign-in panel: the link, then the sign-in withdrawal.
    api.Answer("/user/wxBind", R"({"status":200})");
    api.Answer("/sign/tradeout", R"({"status":200})");
    // Selects which withdrawal follows a successful link; this value leads to /sign/tradeout, not
    // /user/tradeout.
    Modules::withdrawalType = WithdrawalType::SignInWithdrawal;
    dm->WXBind(R"({"success":true,"code":200,"result":{"token":"BIND-tok","nickName":"n","avatar":""}})");
    // Two requests run one after the other, the second started by the first one's reply, hence
    // twice the usual two frames.
    Frames(4);
    auto log = api.Log();
    // Two withdrawals from the first half plus the link and its follow-up make four, so the
    // entries of interest are 2 and 3.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[2].path, "/user/wxBind");
    EXPECT_EQ(log[2].fields["uc_token"], "BIND-tok");
    EXPECT_EQ(log[3].path, "/sign/tradeout");
    EXPECT_EQ(Modules::wx_bang, 1);
    EXPECT_EQ(Toasts::shown.back(), "提现成功");
    EXPECT_EQ(AllLog().find("BIND-tok"), std::string::npos);
    dm->WXBind("not json");  // a link text that cannot be read posts nothing
    Frames(2);
    EXPECT_EQ(api.Log().size(), 4u);
}

TEST_F(RewardRequests, ASecondShareWithinThreeSecondsWaits) {
    api.Answer("/article/getArticleShare",
               R"({"status":"200","data":{"share_url":"u","title":"t","content":"c","image_url":"i"}})");
    // The first call takes the share lock, so the second, made before any frame has run, only
    // shows the wait toast. The single request with "timegroup" is the first call's.
    dm->ShareWX();
    dm->ShareWXLine();
    Frames(2);
    EXPECT_EQ(Toasts::shown, std::vector<std::string>{"正在跳转，请稍等"});
    ASSERT_EQ(api.Log().size(), 1u);
    EXPECT_EQ(api.Log()[0].fields["wechat_type"], "timegroup");
    EXPECT_EQ(events.back(), "ShareWX u");
    // 180 frames are three seconds at 60 a second, after which the lock is open again and the next
    // share posts.
    Frames(180);
    dm->ShareWXLine();
    Frames(2);
    EXPECT_EQ(api.Log().size(), 2u);
    EXPECT_EQ(events.back(), "ShareWXLine u");
}

TEST_F(RewardRequests, AnActivityThatIsNotRunningHidesItsButton) {
    engine::SceneObject& button = engine::SceneObject::Create("ButSB");
    for (int i = 0; i < 4; ++i) engine::SceneObject::Create("child").transform().SetParent(&button.transform());
    dm->_btnSBObj = &button;
    Startup::Keep("WorldHerosPanel", engine::SceneObject::Create("WorldHerosPanel"));  // placed by the start-up
    // The request itself succeeds; it is the result_status of 0 inside the data that hides the
    // button.
    api.Answer("/act/getActInfo", R"({"status":200,"data":{"result_status":0,"act_info":{"act_id":3}}})");
    dm->GetActInfo();
    Frames(2);
    EXPECT_FALSE(button.activeSelf());
    // A failed status shows the server's own errorMsg as the toast.
    api.Answer("/act/getActInfo", R"({"status":500,"errorMsg":"活动未开启"})");
    dm->GetActInfo();
    Frames(2);
    EXPECT_EQ(Toasts::shown, std::vector<std::string>{"活动未开启"});
}

// The share poll is a repeating call and the share lock a timer: both go on while the manager's
// panel is hidden, as the engine's timers do.
TEST_F(RewardRequests, TheSharePollAndTheShareLockGoOnWhileTheManagerIsHidden) {
    api.Answer("/article/getArticleShareTimes", R"({"status":"200","data":{"hb_status":"0"}})");
    api.Answer("/article/getArticleShare",
               R"({"status":"200","data":{"share_url":"u","title":"t","content":"c","image_url":"i"}})");
    // Counts only the poll's path, since the share request lands in the same log.
    auto polls = [this] {
        auto paths = api.Paths();
        return std::count(paths.begin(), paths.end(), "/article/getArticleShareTimes");
    };
    dm->DealLoopPost();
    EXPECT_EQ(dm->_getArticleShareTimesType, DataManager::GetArticleShareTimesType::AutoRefresh);
    Frames(2);
    EXPECT_EQ(polls(), 1);  // the first at once
    dm->ShareWX();
    EXPECT_FALSE(dm->clickShare);
    dm->gameObject().SetActive(false);
    // 182 frames are just over the three seconds of the lock, and the hidden manager must still
    // release it.
    Frames(3 * 60 + 2);
    EXPECT_TRUE(dm->clickShare);
    // 2 + 182 + 3420 = 3604 frames since the start of the poll, just past 60 seconds, so exactly
    // one repeat is due.
    Frames(57 * 60);
    EXPECT_EQ(polls(), 2);
    dm->DealLoopPost();  // restarts the cycle: one at once, the next 60 s later
    Frames(2);
    EXPECT_EQ(polls(), 3);
    // 2 + 3540 = 3542 frames after the restart, short of the 3600 needed. A leftover timer from
    // the first cycle would already have raised the count.
    Frames(59 * 60);
    EXPECT_EQ(polls(), 3);
    // Brings the total to 3604 frames, past the minute, so the restarted cycle makes its second
    // poll.
    Frames(60 + 2);
    EXPECT_EQ(polls(), 4);
}
