// A ranking contest from its start countdown through level-end scores, doubled and not, to its end,
// against the stand-in web API on loopback.
#include "RankingScenario.h"

#include "engine/widgets/Text.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/PlayLinks.h"
#include "game/rewards/AtListPanel.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/WorldHeroMgr.h"
#include "game/webservices/DataManager.h"

namespace ranking {
namespace {

using namespace std::chrono;

// Contests run a week from Monday; this one opens 65 s before its end, which the clock starts 5 s
// ahead of, before the start-up.
constexpr int kOpensAfter = 7 * 86400 - 65;
const sys_seconds kStart = sys_days(year(2024) / 6 / 16) + hours(23) + minutes(58) + seconds(50);
const int64_t kOpensAt = (kStart + seconds(5)).time_since_epoch().count();

class ActivityScenario : public RankingScenario {
protected:
    void SetUp() override {
        RankingScenario::SetUp();
        Start(kStart, [](std::string rules) {
            return std::regex_replace(rules, std::regex("opens_after: 0"),
                                      "opens_after: " + std::to_string(kOpensAfter));
        });
        ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
        // The contest is for players past level 10.
        engine::Settings::SetInt("LevCount", 11);
    }
    DataManager& Dm() { return *DataManager::Instance; }
    WorldHeroMgr* Hero() { return dynamic_cast<WorldHeroMgr*>(Dm()._worldHeroMgr.Get()); }
    AtListPanel* AtList() { return dynamic_cast<AtListPanel*>(Dm()._atListPanel.Get()); }
    engine::SceneObject* LevComp() {
        Fruit::GameManager* gm = PlayLinks::Gm();
        return gm ? gm->LevComp.Get() : nullptr;
    }
    std::string TextOf(engine::Text* t) { return t ? t->text : "(none)"; }
    bool AtListShown() { return AtList() && AtList()->gameObject().activeInHierarchy(); }

    // A won level during the contest: the ranking-score request and its popup.
    void WinLevel() {
        Dm().SetItemRandm(0);
        Dm().GetAtListScore();
        ASSERT_TRUE(RunUntil([&] { return AtListShown(); }));
        Seconds(1.2);  // the count-up
    }
    int ServerPoints() {
        Dm().DealCountDown();  // both lists again; the current one carries the own row
        int before = Logged("GetActRank ==");
        EXPECT_TRUE(RunUntil([&] { return Logged("GetActRank ==") > before; }));
        return Hero() && Hero()->_ingefralTxt ? std::stoi(Hero()->_ingefralTxt->text) : -1;
    }
};

TEST_F(ActivityScenario, RunsFromItsCountdownThroughScoresToItsEnd) {
    // The start-up has used some of the five seconds; the countdown is what the server has left
    // when the request arrives, a frame or two after it is posted.
    const int64_t left = kOpensAt - Now();
    ASSERT_GT(left, 1);
    Dm().GetActInfo();
    ASSERT_TRUE(RunUntil([&] { return WorldHeroMgr::_limitStartTime > 0 && Dm()._btnSBObj->activeInHierarchy(); }));
    EXPECT_EQ(WorldHeroMgr::_statusActivity, 1);
    EXPECT_EQ(
        Logged("距离开始的时间 == " + std::to_string(left)) + Logged("距离开始的时间 == " + std::to_string(left - 1)),
        1);
    auto* tip = dynamic_cast<engine::Text*>(Dm()._timeTip.Get());
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject().activeInHierarchy());
    Shot("rank-button-countdown");

    // Before the start the button shows the panel's countdown view.
    Press(Dm()._btnSBObj.Get());
    ASSERT_TRUE(RunUntil([&] { return Hero() && Hero()->gameObject().activeInHierarchy(); }));
    EXPECT_TRUE(Hero()->_activityTxt->gameObject().activeInHierarchy());
    EXPECT_EQ(Hero()->_activityTxt->text.rfind("倒计时:", 0), 0u) << Hero()->_activityTxt->text;
    EXPECT_FALSE(Hero()->_startActivityObj->activeSelf());
    Shot("ranking-countdown");
    if (Hero()->_ruleDscPalObj->activeSelf()) {
        Shot("ranking-rules");
        Press(Find(&Hero()->gameObject(), "Rules/Body/CloseButton"));
    }

    // At zero the lists arrive and the contest view replaces the countdown.
    ASSERT_TRUE(RunUntil([&] { return WorldHeroMgr::_limitStartTime == 0 && !Hero()->thisUserRanks.empty(); }));
    Frames(30);
    EXPECT_TRUE(Hero()->_startActivityObj->activeInHierarchy());
    EXPECT_FALSE(tip->gameObject().activeSelf());
    ASSERT_GE(Hero()->heroItems.size(), 3u);
    EXPECT_EQ(Hero()->heroItems[0]->_nickNameTxt->text, "果汁大王");
    EXPECT_TRUE(Hero()->heroItems[0]->_rankIconImg->gameObject().activeSelf());
    EXPECT_EQ(Hero()->heroItems[0]->_rewardMoneyTxt->text, "30元");
    EXPECT_EQ(TextOf(Hero()->_actCountDownTxt.Get()).rfind("活动倒计时：", 0), 0u);
    EXPECT_EQ(TextOf(Hero()->_rankingTxt.Get()), "无");  // no points yet
    Shot("ranking-current");
    Hero()->_oldRankingToggle->SetIsOn(true);
    Frames(2);
    Shot("ranking-previous");
    Hero()->_thisRankingToggle->SetIsOn(true);
    Press(Find(&Hero()->gameObject(), "Root/Body/CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return !Hero()->gameObject().activeInHierarchy(); }));

    // A won level with the doubling video: 10 points shown, 20 booked on both sides.
    WinLevel();
    EXPECT_EQ(TextOf(AtList()->_scoreTxt.Get()), "积分+10");
    EXPECT_NE(TextOf(AtList()->_userRankInfoTxt.Get()).find("10积分"), std::string::npos);
    Shot("atlist-score");
    Press(AtList()->_btnDoubleObj.Get());
    ASSERT_TRUE(RunUntil([&] { return PopManager::Instance->AtListScore == 20; }, 60 * 20));
    EXPECT_TRUE(LevComp() && LevComp()->activeInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return Logged("UpdateScore ==") > 0; }));
    EXPECT_EQ(ServerPoints(), 20);
    LevComp()->SetActive(false);

    // A won level claimed plainly: the first claim never doubles.
    engine::Settings::SetInt("GetRewardCount", 0);
    WinLevel();
    Seconds(2.6);
    Shot("atlist-claim");
    Press(AtList()->_btnGetRewardObj.Get());
    Frames(30);
    EXPECT_FALSE(AtListShown());
    EXPECT_TRUE(LevComp()->activeInHierarchy());
    EXPECT_EQ(engine::Settings::GetInt("GetRewardCount", 0), 1);
    EXPECT_EQ(PopManager::Instance->AtListScore, 10);
    EXPECT_EQ(ServerPoints(), 30);
    LevComp()->SetActive(false);

    // The end countdown reaches zero with the contest's end.
    ASSERT_TRUE(RunUntil([&] { return TextOf(Hero()->_actCountDownTxt.Get()) == "活动已结束"; }, 60 * 90));
    EXPECT_EQ(WorldHeroMgr::_statusActivity, 0);

    // A level-end score after the end: an empty "rank_msg" goes on with a bonus of 0.
    WorldHeroMgr::_statusActivity = 1;
    Dm().SetItemRandm(7);
    Dm().GetAtListScore();
    ASSERT_TRUE(RunUntil([&] { return LevComp()->activeInHierarchy(); }));
    EXPECT_EQ(WorldHeroMgr::_statusActivity, 0);
    EXPECT_EQ(Dm().ItemRandom, 0);
    EXPECT_FALSE(AtListShown());
}

}  // namespace
}  // namespace ranking
