// The wallet's conditions and video lock, the task row's progress and cool-down, the progress
// popup's close schedule, and the offline, lucky and level-up red packets, each on a small panel of
// its own with a recording host.
#include <fmt/format.h>

#include "../scenario/Scenario.h"
#include "engine/storage/BuildSettings.h"
#include "game/core/Modules.h"
#include "game/rewards/GetRedPackageControl.h"
#include "game/rewards/JinDuHBPanel.h"
#include "game/rewards/LuckRedPackageControl.h"
#include "game/rewards/MyWallet.h"
#include "game/rewards/OfflineRewardPanel.h"
#include "game/rewards/TaskItem.h"
#include "game/rewards/TaskMg.h"
#include "game/rewards/WalletItem.h"
#include "game/ui/PopTip.h"

namespace {

using scenario::SceneScenario;

// References are paths below the root object, with a component type after the colon where the
// field holds a component and not an object.
constexpr const char* kTip = R"(
name: Tip
rect: true
components:
  - type: PopTip
    _popTip: Box
    _tipTxt: "Box/Text:Text"
children:
  - name: Box
    rect: true
    children:
      - {name: Text, rect: true, components: [{type: Text}]}
)";

// One tier button, indented to continue the Tiers children list at the end of WalletYaml, so its
// leading spaces are part of the nesting. Its references start from the wallet's root, not from
// the tier. Doubled braces come out of fmt as single ones.
std::string TierYaml(int i) {
    return fmt::format(R"(
      - name: T{0}
        rect: true
        components:
          - type: Image
          - type: WalletItem
            _btnSpr: "Tiers/T{0}:Image"
            _numTipBgObj: Tiers/T{0}/Badge
            _tipTxt: "Tiers/T{0}/Badge/Text:Text"
            _moneyNumTxt: "Tiers/T{0}/Money:Text"
        children:
          - {{name: Money, rect: true, components: [{{type: Text}}]}}
          - name: Badge
            rect: true
            active: false
            children:
              - {{name: Text, rect: true, components: [{{type: Text}}]}}
)",
                       i);
}

// A wallet with three tier buttons, one more than the condition test's replies fill, so that
// hiding a spare button can be checked. Watch, NotMet and Bind start inactive, so finding one
// active means the wallet switched it on.
std::string WalletYaml() {
    return R"(
name: Wallet
rect: true
components:
  - type: MyWallet
    _totalMoneyTxt: "Count:Text"
    _rmbTxt: "Rmb:Text"
    _withdrawalBtnGroupObj: Tiers
    _condition1Txt: "C1:Text"
    _condition2Txt: "C2:Text"
    _withdrawalBtnObj: Withdraw
    _watchVideoBtnObj: Watch
    _levelLessBtnObj: "NotMet/Picture:Image"
    _noBindWXObj: Bind
children:
  - {name: Count, rect: true, components: [{type: Text}]}
  - {name: Rmb, rect: true, components: [{type: Text}]}
  - {name: C1, rect: true, components: [{type: Text}]}
  - {name: C2, rect: true, components: [{type: Text}]}
  - {name: Withdraw, rect: true}
  - {name: Watch, rect: true, active: false}
  - name: NotMet
    rect: true
    active: false
    children:
      - {name: Picture, rect: true, components: [{type: Image}]}
  - {name: Bind, rect: true, active: false}
  - name: Tiers
    rect: true
    children:)" +
           TierYaml(0) + TierYaml(1) + TierYaml(2);
}

// Fixture for panels built from small YAML scenes. Calls to the platform are recorded by the host,
// and the tests deliver video results themselves through GetJavaManager::rewardAct, so when and
// whether a video pays is up to each test.
class RewardPanels : public SceneScenario {
protected:
    // The sprites are registered before a test places its panel, because the panels look them up
    // by key and Sprite() below can only name pictures that are in the catalogue. The PopTip is
    // placed here so that Toast() has a text to read.
    void SetUp() override {
        SceneScenario::SetUp();
        for (const char* s :
             {"cashout_gz_01", "cashout_gz_02", "cashout_gz_03", "public_btn_fonts_gkdjbz", "public_btn_fonts_hbqbz"})
            AddSprite(std::string("Sprite/") + s);
        tip = Place(kTip).GetComponent<PopTip>();
    }
    // Turns a picture back into its catalogue key by comparing object identity, so the result
    // carries the "Sprite/" prefix. An empty string means no image or no sprite; "?" means a
    // sprite that is not registered under that prefix.
    static std::string Sprite(engine::Image* image) {
        if (!image || !image->sprite) return "";
        for (const std::string& key : engine::AssetCatalog::Keys("Sprite/"))
            if (engine::AssetCatalog::FindObject(key) == image->sprite.Get()) return key;
        return "?";
    }
    // Returns the last text written, whether or not the tip is still on screen.
    std::string Toast() const { return tip->_tipTxt->text; }
    PopTip* tip = nullptr;
};

// One tier and the wallet's figures.
struct ConditionCase {
    // Inserted into the reply as the second entry of draw_task, so it must be a complete JSON
    // object with hb_id 7, the id the test selects.
    const char* tier;  // the JSON of the selected tier
    // Sent as total_ticket, user_level and user_ad_times, the figures that the tier's hb_ticket,
    // task_level and task_ad are held against.
    int tickets, level, videos;
    const char* condition;
    bool withdraw, watch, notMet;
    const char* picture;  // of the condition-not-met object, when shown
};

// Tickets are looked at first (30 of 50), then the level (15 of 20), then videos, where 10 wanted
// less 4 watched leaves 6. Status 2 instead names the 30 fen tier to be withdrawn first, and
// status -1 wins over an unreachable level of 99. The last case meets each limit exactly (5, 3 and
// 2), so equal counts as enough.
TEST_F(RewardPanels, TheFirstConditionThatHoldsDecidesTheTextAndTheButton) {
    const ConditionCase cases[] = {
        {R"({"hb_id":7,"amount":100,"task_status":1,"hb_ticket":50})", 30, 1, 0, "红包券数量不足", false, false, true,
         "Sprite/public_btn_fonts_hbqbz"},
        {R"({"hb_id":7,"amount":100,"task_status":1,"hb_ticket":50,"task_level":20})", 60, 15, 0, "需通过第20关卡",
         false, false, true, "Sprite/public_btn_fonts_gkdjbz"},
        {R"({"hb_id":7,"amount":100,"task_status":1,"task_ad":10})", 0, 1, 4, "需观看6次广告", false, true, false, ""},
        {R"({"hb_id":7,"amount":100,"task_status":2})", 0, 1, 0, "请先完成0.3元提现", true, false, false, ""},
        {R"({"hb_id":7,"amount":100,"task_status":-1,"task_level":99})", 0, 1, 0, "已提现，请选择其它可提现金额", true,
         false, false, ""},
        {R"({"hb_id":7,"amount":100,"task_status":1,"task_level":3,"task_ad":2,"hb_ticket":5})", 5, 3, 2,
         "已达成要求，可提现", true, false, false, ""},
    };
    // One wallet serves all the cases, so each reply must also undo the buttons and picture that
    // the case before it left showing.
    MyWallet* wallet = Place(WalletYaml()).GetComponent<MyWallet>();
    for (const ConditionCase& c : cases) {
        std::string data =
            fmt::format(R"({{"total_ticket":{},"total_amount":50,"user_level":{},"user_ad_times":{},"hb_index":1,)"
                        R"("draw_task":[{{"hb_id":1,"amount":30,"task_status":1,"lave_draw_times":1}},{}]}})",
                        c.tickets, c.level, c.videos, c.tier);
        wallet->SetData(data);
        // The reply's hb_index is 1, so the tier under test has to be selected explicitly before
        // its condition is shown.
        wallet->DealFriendTip(7);
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(wallet->_condition1Txt->text, "提现1元条件:");
        EXPECT_EQ(wallet->_condition2Txt->text, c.condition);
        EXPECT_EQ(wallet->_withdrawalBtnObj->activeSelf(), c.withdraw);
        EXPECT_EQ(wallet->_watchVideoBtnObj->activeSelf(), c.watch);
        // The field refers to the picture, but it is the parent holding it that is switched on and
        // off.
        EXPECT_EQ(wallet->_levelLessBtnObj->transform().parent()->gameObject().activeSelf(), c.notMet);
        if (c.notMet) {
            EXPECT_EQ(Sprite(wallet->_levelLessBtnObj.Get()), c.picture);
        }
        EXPECT_EQ(wallet->_rmbTxt->text, "=0.5元");  // 50 fen, as the task list reads the same reply
        // The third tier button has no tier in this reply and is hidden.
        EXPECT_FALSE(wallet->_withdrawalBtnGroupObj->transform().Children()[2]->gameObject().activeSelf());
    }
    // A tier id that the reply does not have changes nothing.
    wallet->DealFriendTip(99);
    // The text is still that of the last case, where tier 7 met its conditions.
    EXPECT_EQ(wallet->_condition2Txt->text, "已达成要求，可提现");
}

TEST_F(RewardPanels, TierButtonsShowTheirAmountBadgeAndLookAndTiersOfOneAmountAreSelectedTogether) {
    MyWallet* wallet = Place(WalletYaml()).GetComponent<MyWallet>();
    // Amounts are in fen. Tiers 1 and 3 share the amount 50 but differ in status, which is what
    // the joint selection further down depends on; hb_index 2 makes the middle tier the default.
    wallet->SetData(R"({"total_ticket":12,"total_amount":3,"hb_index":2,"draw_task":[)"
                    R"({"hb_id":1,"amount":50,"task_status":-1,"lave_draw_times":1},)"
                    R"({"hb_id":2,"amount":120,"task_status":1,"lave_draw_times":3},)"
                    R"({"hb_id":3,"amount":50,"task_status":0,"lave_draw_times":2}]})");
    // Buttons are reached by their position under Tiers, which follows the order of the reply's
    // list.
    auto item = [&](int i) {
        return wallet->_withdrawalBtnGroupObj->transform().Children()[i]->gameObject().GetComponent<WalletItem>();
    };
    EXPECT_EQ(wallet->_totalMoneyTxt->text, "12");
    // The button object is renamed to its amount in yuan: 50 fen becomes "0.5".
    EXPECT_EQ(item(0)->gameObject().GetName(), "0.5");
    EXPECT_EQ(item(1)->_moneyNumTxt->text, "1.2元");
    // The badge shows for three remaining withdrawals and stays hidden when just one is left.
    EXPECT_FALSE(item(0)->_numTipBgObj->activeSelf());
    EXPECT_TRUE(item(1)->_numTipBgObj->activeSelf());
    EXPECT_EQ(item(1)->_tipTxt->text, "剩余3次");
    // With tier 2 selected, the other two show their status looks: 03 for the withdrawn tier (-1)
    // and 01 for the one not yet met (0).
    EXPECT_EQ(Sprite(item(0)->_btnSpr.Get()), "Sprite/cashout_gz_03");
    EXPECT_EQ(Sprite(item(1)->_btnSpr.Get()), "Sprite/cashout_gz_02");  // the default tier, selected
    EXPECT_EQ(Sprite(item(2)->_btnSpr.Get()), "Sprite/cashout_gz_01");
    // Selecting the third tier also gives the first one the selected look, since both are 50 fen,
    // although selected_hb_id holds the pressed tier's id alone.
    item(2)->ClickTip();
    EXPECT_EQ(wallet->selected_hb_id, 3);
    EXPECT_EQ(Sprite(item(0)->_btnSpr.Get()), "Sprite/cashout_gz_02");
    EXPECT_EQ(Sprite(item(1)->_btnSpr.Get()), "Sprite/cashout_gz_02");  // its status look: open
    EXPECT_EQ(Sprite(item(2)->_btnSpr.Get()), "Sprite/cashout_gz_02");
    // An unmet tier's withdraw press only pulses the condition; an unlinked open tier asks to link.
    Modules::wx_bang = 0;
    // The selected tier has status 0, so the press stops at the condition and never reaches the
    // link check, even with wx_bang at 0.
    wallet->ClickWithdrawalBtn();
    EXPECT_FALSE(wallet->_noBindWXObj->activeSelf());
    item(1)->ClickTip();
    wallet->ClickWithdrawalBtn();
    EXPECT_TRUE(wallet->_noBindWXObj->activeSelf());
}

TEST_F(RewardPanels, WalletVideoCountsOncePerPaidVideoAndItsLockEndsAfterALongVideo) {
    Modules::ad_count = 0;  // the process-wide count, as a fresh start reads it from the empty settings
    MyWallet* wallet = Place(WalletYaml()).GetComponent<MyWallet>();
    wallet->WatchVideoClick();
    // The host merely records the request; no video plays, and the outcome comes from the
    // rewardAct calls below.
    EXPECT_EQ(HostCalls("RewardAdShow"), 1);
    // A second quick press while the video loads starts no other.
    wallet->WatchVideoClick();
    EXPECT_EQ(HostCalls("RewardAdShow"), 1);
    EXPECT_EQ(Toast(), "广告视频加载中，请稍后...");
    // Five seconds would free the lock that the press set, so eight take the test beyond that
    // timer while the video is still running.
    Seconds(8);  // a video longer than the lock's timer
    GetJavaManager::GetInstance().rewardAct(true);
    GetJavaManager::GetInstance().rewardAct(false);  // the close that follows the reward
    GetJavaManager::GetInstance().rewardAct(true);
    // Three results arrived, two of them paid, yet the count rises by one: the first payment uses
    // up the press, and a repeated one finds nothing waiting.
    EXPECT_EQ(engine::Settings::GetInt("ad_count", 0), 1);
    // False means locked. The paid result locks the button anew, so a press right after a long
    // video is still refused.
    EXPECT_FALSE(wallet->_isWatch);
    wallet->WatchVideoClick();
    EXPECT_EQ(Toast(), "广告视频加载中，请稍后...");
    EXPECT_EQ(HostCalls("RewardAdShow"), 1);
    // Just over the five seconds of the lock, counted from the paid result and not from the press.
    Seconds(5.1);
    EXPECT_TRUE(wallet->_isWatch);
    // The daily cap on the count shared with the task rows.
    engine::Settings::SetInt("ad_count", 20);
    // The lock is free by now, so it is the stored count of 20 that refuses this press, before the
    // host is asked for a video.
    wallet->WatchVideoClick();
    EXPECT_EQ(Toast(), "今天观看次数过多，请明日再来");
    EXPECT_EQ(HostCalls("RewardAdShow"), 1);
    // A video that did not pay counts nothing.
    engine::Settings::SetInt("ad_count", 3);
    Modules::ad_count = 3;
    wallet->WatchVideoClick();
    // An unpaid result neither raises the count nor frees the lock early; the five seconds from
    // the press simply run on.
    GetJavaManager::GetInstance().rewardAct(false);
    EXPECT_EQ(engine::Settings::GetInt("ad_count", 0), 3);
    EXPECT_FALSE(wallet->_isWatch);  // until the press's timer ends
    Seconds(5.1);
    EXPECT_TRUE(wallet->_isWatch);
}

// The row template is inactive and lies outside Content, so it does not show as a row itself.
// TipButton starts hidden, as the cool-down is what brings it up in place of ActionButton.
constexpr const char* kTaskPanel = R"(
name: Tasks
rect: true
components:
  - type: TaskMg
    _rowTemplate: RowTemplate
    _parent: Content
children:
  - {name: Content, rect: true}
  - name: RowTemplate
    rect: true
    active: false
    components:
      - type: TaskItem
        _jinDuTxt: "RowTemplate/Percent:Text"
        _corButObj: RowTemplate/ActionButton
        _tipButObj: RowTemplate/TipButton
        _timeTxt: "RowTemplate/TipButton/Time:Text"
    children:
      - {name: Percent, rect: true, components: [{type: Text}]}
      - {name: ActionButton, rect: true, components: [{type: Image}, {type: Button}]}
      - name: TipButton
        rect: true
        active: false
        children:
          - {name: Time, rect: true, components: [{type: Text}]}
)";

TEST_F(RewardPanels, TaskRowShowsTheServersProgressTextAndItsCoolDownEndsWhenThePanelCloses) {
    TaskMg* tasks = Place(kTaskPanel).GetComponent<TaskMg>();
    // The progress comes as text here and as a number in the later reply, and the row has to take
    // both.
    tasks->SetData(R"({"total_amount": 30, "sign_day": 0, "list": [{"hongbao_id": 7, "amount": 30,
        "task_level": 1, "task_sign": 0, "task_progress": "35.50", "hb_status": 5}]})");
    ASSERT_EQ(tasks->taskItmes.size(), 1u);
    TaskItem* row = tasks->taskItmes[0].Get();
    // The server's own digits are kept, including the trailing zero, while the slider value uses
    // the whole percent alone: 35.50 gives 35 * 100000.
    EXPECT_EQ(row->_jinDuTxt->text, "35.50%");
    EXPECT_EQ(row->_sliderValue, 35 * 100000);

    // A watched video's reply: the percent counts up frame by frame, then the cool-down runs.
    row->UpdateHbTaskCallBack(R"({"status": 200, "data": {"task_progress": 45.5, "hb_status": 5}})");
    // Stops partway through the count from 35.5 to 45.5. The bounds leave room for frame timing
    // but exclude both a jump straight to the end and a count that has not moved.
    Seconds(0.75);
    float midway = std::stof(row->_jinDuTxt->text);
    EXPECT_GT(midway, 36);
    EXPECT_LT(midway, 45);
    // The action button is already hidden and the timer already reads five seconds while the
    // percent is still counting.
    EXPECT_FALSE(row->_corButObj->activeSelf());
    EXPECT_EQ(row->_timeTxt->text, "00:05");
    // Closing the panel hides its rows in the middle of the cool-down; the button still comes back.
    tasks->ReleadeInstances();
    // The rows are inactive for these five seconds, so the count and the cool-down must not depend
    // on the row being active, or the button would stay hidden when the panel is opened again.
    Seconds(5);
    EXPECT_EQ(row->_jinDuTxt->text, "45.5%");
    EXPECT_TRUE(row->_corButObj->activeSelf());
    EXPECT_FALSE(row->_tipButObj->activeSelf());
    EXPECT_EQ(row->_timeTxt->text, "");
}

// A seed whose first draw from 1 to 100 is r.
int SeedFor(int r) {
    // Tries seeds upwards until one fits, so r must lie in 1 to 100 or the loop does not end.
    // Range excludes its upper bound, hence 101. The matching draw has been used up on return, so
    // the caller must call InitState with the seed again before drawing.
    for (int seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(1, 101) == r) return seed;
    }
}

TEST_F(RewardPanels, ClosingTheProgressPopupPushesVideosByItsScheduleAndAPaidOneResetsTheCount) {
    struct Case {
        int close, r, videos;
        bool lastSecond;
    };
    // The draw matters as well as the count: close 12 pushes two videos on a draw of 40 and three
    // on 15, while close 7 pushes none even on a draw of 1.
    const Case cases[] = {
        {5, 90, 1, false}, {20, 15, 3, false}, {12, 40, 2, true}, {12, 15, 3, true}, {7, 1, 0, false}};
    // The two placements get different texts, so the first argument of RewardAdShow tells which
    // one a video was asked for.
    engine::BuildSettings::Set("ad-jindu", "first");
    engine::BuildSettings::Set("ad-jindu-2", "second");
    // The popup starts inactive, so each SetActive(true) in the loop is a fresh opening with its
    // own delay before the close button.
    engine::SceneObject& popup = Place(R"(
name: JinDu
rect: true
active: false
components:
  - {type: JinDuHBPanel, _closeBtnObj: Close, _rootTrans: Body}
children:
  - {name: Body, rect: true}
  - {name: Close, rect: true}
)");
    JinDuHBPanel* panel = popup.GetComponent<JinDuHBPanel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("close {} with {}", c.close, c.r));
        // Closing adds one to the stored count before the schedule is consulted, so one less is
        // stored to make this the close that the case names.
        engine::Settings::SetInt("CloseJinDuCount", c.close - 1);
        popup.SetActive(true);
        EXPECT_FALSE(panel->_closeBtnObj->activeSelf());
        // The close button appears about two seconds after each opening; it must be hidden again
        // on reopening, which the check above covers from the second case on.
        Seconds(2.1);
        EXPECT_TRUE(panel->_closeBtnObj->activeSelf());
        // Drops the calls recorded by the opening and by earlier cases, so that just this close is
        // counted.
        host.clear();
        // Seeded directly before the press, because another draw in between would use up the
        // number the case relies on.
        engine::Random::InitState(SeedFor(c.r));
        panel->CloseBtnClick();
        popup.SetActive(false);
        EXPECT_EQ(HostCalls("RewardAdShow"), c.videos);
        EXPECT_EQ(engine::Settings::GetInt("CloseJinDuCount", 0), c.close);
        if (c.videos > 0) {
            std::string last;
            // Each match overwrites the one before, leaving the placement of the last video asked
            // for.
            for (const auto& call : host)
                if (call.method == "RewardAdShow") last = call.args[0].ToText();
            EXPECT_EQ(last, c.lastSecond ? "second" : "first");
            GetJavaManager::GetInstance().rewardAct(false);  // closed early: no reward, the count stays
            EXPECT_EQ(engine::Settings::GetInt("CloseJinDuCount", 0), c.close);
        }
    }
    // A pushed video that pays resets the count.
    engine::Settings::SetInt("CloseJinDuCount", 4);
    popup.SetActive(true);
    // This is the fifth close, at which the first case above already pushed a video, here without
    // choosing the draw.
    panel->CloseBtnClick();
    popup.SetActive(false);
    GetJavaManager::GetInstance().rewardAct(true);
    // The default of -1 tells a stored zero from a missing entry.
    EXPECT_EQ(engine::Settings::GetInt("CloseJinDuCount", -1), 0);
    EXPECT_EQ(HostCallsWith("MobOnEvent", "redEnvelope_success"), 1);
}

TEST_F(RewardPanels, TheAutoCloseModeCountsDownAndClosesWithoutAVideo) {
    // isModify switches the popup to its countdown, and _countDownTxt is the text it writes to.
    // _rootTrans is left unset here, so this mode has to run without a body.
    engine::SceneObject& popup = Place(R"(
name: JinDu
rect: true
active: false
components:
  - {type: JinDuHBPanel, _closeBtnObj: Close, _countDownTxt: "Count:Text", isModify: true}
children:
  - {name: Close, rect: true}
  - {name: Count, rect: true, components: [{type: Text}]}
)");
    JinDuHBPanel* panel = popup.GetComponent<JinDuHBPanel>();
    popup.SetActive(true);
    EXPECT_EQ(panel->_countDownTxt->text, "3秒后即将消失");
    Seconds(1);
    EXPECT_EQ(panel->_countDownTxt->text, "2秒后即将消失");
    Seconds(1);
    EXPECT_EQ(panel->_countDownTxt->text, "1秒后即将消失");
    // Slightly more than the third second, so that the frame on which the countdown ends has
    // surely run.
    Seconds(1.1);
    // The single NativeAdHide shows that the popup closed by itself, and the close button stayed
    // hidden until then.
    EXPECT_EQ(HostCalls("NativeAdHide"), 1);
    EXPECT_EQ(HostCalls("RewardAdShow"), 0);
    EXPECT_FALSE(panel->_closeBtnObj->activeSelf());
}

TEST_F(RewardPanels, OfflinePopupWritesTheTimeAwayAndTheBonus) {
    struct Case {
        int hour, minute;
        const char* percent;
        const char* away;
        const char* bonus;
    };
    // A zero hour or minute is left out of the text, and an hour of -1 is shown by its size as 1.
    // Text that is no number counts as a bonus of zero. 0.125 is exact in binary and so a true
    // half, which plain printf rounding would take to the even 0.12.
    const Case cases[] = {
        {0, 45, "12.5", "您已离线<color=#33cc66>45分钟</color>", "+12.50%"},
        {3, 0, "5", "您已离线<color=#33cc66>3小时</color>", "+5.00%"},
        // A half rounds as on the red-packet bar: away from zero.
        {3, 0, "0.125", "您已离线<color=#33cc66>3小时</color>", "+0.13%"},
        {1, 20, "5", "您已离线<color=#33cc66>1小时</color><color=#33cc66>20分钟</color>", "+5.00%"},
        {-1, 20, "abc", "您已离线<color=#33cc66>1小时</color><color=#33cc66>20分钟</color>", "+0.00%"},
    };
    OfflineRewardPanel* panel = Place(R"(
name: Offline
rect: true
components:
  - {type: OfflineRewardPanel, _friendTipTxt: "Away:Text", _percentTxt: "Bonus:Text", _backTxtBtnObj: Back, _closeBtnObj: Close}
children:
  - {name: Away, rect: true, components: [{type: Text}]}
  - {name: Bonus, rect: true, components: [{type: Text}]}
  - {name: Back, rect: true}
  - {name: Close, rect: true}
)")
                                    .GetComponent<OfflineRewardPanel>();
    EXPECT_FALSE(panel->_backTxtBtnObj->activeSelf());
    // Both ways out, the back text and the close button, are held back for about two and a half
    // seconds after the popup appears.
    Seconds(2.6);
    EXPECT_TRUE(panel->_backTxtBtnObj->activeSelf());
    EXPECT_TRUE(panel->_closeBtnObj->activeSelf());
    for (const Case& c : cases) {
        panel->SetData(c.hour, c.minute, c.percent);
        EXPECT_EQ(panel->_friendTipTxt->text, c.away);
        EXPECT_EQ(panel->_percentTxt->text, c.bonus);
    }
    // The unreadable percent is logged with its text as well as shown as zero.
    EXPECT_TRUE(Logged("the percent is no number: abc"));
    // A failed video leaves the popup open with nothing granted.
    panel->WatchVideo();
    GetJavaManager::GetInstance().rewardAct(false);
    // NativeAdHide is the host call that goes with closing, so a count of zero shows the popup has
    // not been dismissed.
    EXPECT_EQ(HostCalls("NativeAdHide"), 0);
}

TEST_F(RewardPanels, LuckyRedPacketCountsDownToItsCloseButton) {
    // The object starts inactive, and Show is what activates it, as the check after the second
    // call confirms.
    LuckRedPackageControl* lucky = Place(R"(
name: Lucky
rect: true
active: false
components:
  - {type: LuckRedPackageControl, GetRedPackageTxt: "Amount:Text", CloseBtn: "Close:Button", TimeTxt: "Time:Text"}
children:
  - {name: Amount, rect: true, components: [{type: Text}]}
  - {name: Close, rect: true, components: [{type: Image}, {type: Button}]}
  - {name: Time, rect: true, components: [{type: Text}]}
)")
                                       .GetComponent<LuckRedPackageControl>();
    lucky->Show("0.125");
    EXPECT_EQ(lucky->GetRedPackageTxt->text, "￥0.13");
    // A second Show on an open packet replaces the amount and leaves the countdown at its full 3.
    lucky->Show("8");
    EXPECT_TRUE(lucky->gameObject().activeSelf());
    EXPECT_EQ(lucky->GetRedPackageTxt->text, "￥8.00");
    EXPECT_EQ(lucky->TimeTxt->text, "3");
    EXPECT_FALSE(lucky->CloseBtn->gameObject().activeSelf());
    // After 2.1 seconds two steps have passed, 3 to 2 to 1; the further second ends the countdown
    // and swaps the number for the close button.
    Seconds(2.1);
    EXPECT_EQ(lucky->TimeTxt->text, "1");
    Seconds(1);
    EXPECT_TRUE(lucky->CloseBtn->gameObject().activeSelf());
    EXPECT_FALSE(lucky->TimeTxt->gameObject().activeSelf());
    lucky->Hide();
    EXPECT_FALSE(lucky->gameObject().activeSelf());
}

TEST_F(RewardPanels, LevelUpRedPacketIsReadyAfterFiveStepsAndKeepsItsStepsInStoredSettings) {
    engine::SceneObject& widget = Place(R"(
name: LevelUp
rect: true
active: false
components:
  - type: GetRedPackageControl
    RedPackageLevelSlider: "Slider:Slider"
    TipTxt: "Tip:Text"
    GetBtn: "Get:Button"
    RedPackageImgObj: Closed
    RedPackageAnimator: "Opened:Animator"
children:
  - {name: Slider, rect: true, components: [{type: Slider}]}
  - {name: Tip, rect: true, components: [{type: Text}]}
  - {name: Get, rect: true, active: false, components: [{type: Image}, {type: Button}]}
  - {name: Closed, rect: true}
  - {name: Opened, rect: true, active: false, components: [{type: Animator}]}
)");
    GetRedPackageControl* up = widget.GetComponent<GetRedPackageControl>();
    up->OpenRedPackage();
    // Nothing is stored yet, so the full five steps remain.
    EXPECT_EQ(up->TipTxt->text, "再升5级领红包");
    for (int step = 1; step <= 4; ++step) {
        up->RedPackageSliderSet();
        // Gives the slider time to finish one step before the next is asked for.
        Seconds(1);
    }
    EXPECT_EQ(up->TipTxt->text, "再升1级领红包");
    // The step count is saved as it grows, not just when the packet is full, so progress outlives
    // the widget.
    EXPECT_EQ(engine::Settings::GetInt("LevelTag", 0), 4);
    // The fifth step fills the bar; after its movement the closed picture gives way to the opening
    // animation and the button to collect appears.
    up->RedPackageSliderSet();
    Seconds(2);
    EXPECT_TRUE(up->GetBtn->gameObject().activeSelf());
    EXPECT_FALSE(up->RedPackageImgObj->activeSelf());
    EXPECT_TRUE(up->RedPackageAnimator->gameObject().activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("LevelTag", 0), 5);
    EXPECT_NEAR(up->RedPackageLevelSlider->value, 1.0f, 1e-3f);
    up->RedPackageSliderSet();  // full: nothing changes
    EXPECT_EQ(up->LevelTag, 5);
    // Opened again later with three steps stored.
    up->CloseRedPackage();
    // The widget still has 5 in memory from before, so the text that follows proves that opening
    // reads the stored count again.
    engine::Settings::SetInt("LevelTag", 3);
    up->OpenRedPackage();
    EXPECT_EQ(up->TipTxt->text, "再升2级领红包");
    // The bar is set to steps over five, 3 / 5 = 0.6, which leaves the two levels named in the
    // text.
    EXPECT_NEAR(up->RedPackageSliderValue, 0.6f, 1e-5f);
}

}  // namespace
