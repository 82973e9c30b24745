// The reward effects: the combo and its pop, the icons of cut fruit, the coin burst and the
// ranking-score pop.
#include "../scenario/Scenario.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/rewards/PopManager.h"
#include "game/rewards/PopPie.h"

namespace {

// Drives PopManager on a placed play screen and reads the results back from its pools, the static
// counters in Modules and the texts on the pooled objects. Pops, icons and coins come and go over
// frames, so the tests call an entry point and then step game time with Seconds before looking
// again. SetUp turns on Modules::isHbVersion because the rising icons depend on it.
class EffectsTest : public scenario::SceneScenario {
protected:
    void SetUp() override {
        SceneScenario::SetUp();
        Modules::isHbVersion = true;
        PlaceFile("PlayScreen.yaml");
        Frames(1);
        pop = PopManager::Instance.Get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use pop
        // without checking it.
        ASSERT_NE(pop, nullptr);
    }
    // Reads the newest pop, at the back of the pool. The empty check comes first because back() on
    // an empty container is undefined.
    std::string ComboShown() {
        if (pop->_listPopQiePool.empty()) return "";
        return pop->_listPopQiePool.back()->gameObject().GetComponent<PopPie>()->_popNumTxt->text;
    }

    PopManager* pop = nullptr;
};

TEST_F(EffectsTest, ThreeKnivesThatCutMakeACombo) {
    pop->DealKnifeFruit(1, "Knife 10:00:01");
    pop->DealKnifeFruit(1, "Knife 10:00:02");
    EXPECT_EQ(Modules::evenTheCutCount, 2);
    EXPECT_TRUE(pop->_listPopQiePool.empty());
    pop->DealKnifeFruit(1, "Knife 10:00:02");  // one report per knife
    EXPECT_EQ(Modules::evenTheCutCount, 2);
    pop->DealKnifeFruit(1, "Knife 10:00:03");
    EXPECT_EQ(Modules::evenTheCutCount, 3);
    EXPECT_EQ(Modules::MaxCutCount, 3);
    EXPECT_EQ(ComboShown(), "3");
    EXPECT_FALSE(Modules::isGo);
    engine::Transform& shown = pop->_listPopQiePool.back()->transform();
    EXPECT_EQ(shown.localPosition(), engine::Vec3(0, 580, 0));
    Seconds(0.2);
    // The pop slides from x = 0 to x = 250 within 0.2 s; the first position is read before any
    // frame runs.
    EXPECT_EQ(shown.localPosition(), engine::Vec3(250, 580, 0));
    Seconds(1.3);
    EXPECT_TRUE(pop->_listPopQiePool.empty());  // gone after its stay
}

TEST_F(EffectsTest, AMissBetweenCuttingKnivesStartsTheCountAgain) {
    pop->DealKnifeFruit(2, "a");
    pop->DealEachRound();
    pop->DealKnifeFruit(2, "b");
    // Had the first knife still counted, 2 + 2 would give 4 and a pop.
    EXPECT_EQ(Modules::evenTheCutCount, 2);
    EXPECT_TRUE(pop->_listPopQiePool.empty());
}

TEST_F(EffectsTest, FromThreeOnTheComboClearsThreeSecondsAfterItsLastKnife) {
    pop->DealKnifeFruit(2, "a");
    Seconds(10);
    EXPECT_EQ(Modules::evenTheCutCount, 2);  // below three: no time limit
    pop->DealKnifeFruit(1, "b");
    Seconds(2);
    pop->DealKnifeFruit(1, "c");
    EXPECT_EQ(ComboShown(), "4");
    EXPECT_EQ(pop->_listPopQiePool.size(), 1u);  // the earlier pop was taken back
    // This is 4.9 s after knife b but 2.9 s after c, so the count still standing shows that c
    // restarted the three seconds.
    Seconds(2.9);
    EXPECT_EQ(Modules::evenTheCutCount, 4);
    Seconds(0.2);
    EXPECT_EQ(Modules::evenTheCutCount, 0);
    EXPECT_EQ(Modules::MaxCutCount, 4);
}

TEST_F(EffectsTest, EachCutFruitSendsAnIconUpAndTheOldestGoesBackFirst) {
    engine::Transform& fruit = pop->transform();
    pop->Spawn(&fruit);
    Seconds(0.1);
    pop->Spawn(&fruit);
    ASSERT_EQ(pop->_listImgPool.size(), 2u);
    // Held apart from the pool, so the icon can still be examined once the pool has let it go; it
    // is deactivated, not destroyed.
    engine::Ref<Poolable> first = pop->_listImgPool.front();
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().localScale(), engine::Vec3(0.8f));
    Seconds(1.05);
    EXPECT_TRUE(pop->_listImgPool.empty());
    EXPECT_FALSE(first->gameObject().activeSelf());
    // Without the red-packet edition no icon rises.
    Modules::isHbVersion = false;
    pop->Spawn(&fruit);
    EXPECT_TRUE(pop->_listImgPool.empty());
}

TEST_F(EffectsTest, TheCoinBurstGathersAtTheGoldIconAndShowsTheRankingScore) {
    pop->UseCoinAni();
    EXPECT_FALSE(pop->isPlaying());  // no score, no burst
    pop->SetAtListScore(120);
    pop->UseCoinAni();
    ASSERT_TRUE(pop->isPlaying());
    ASSERT_TRUE(pop->parentOfCurrency);
    EXPECT_EQ(pop->parentOfCurrency->transform().childCount(), 12);  // 10 / 5 × 12, at most 12
    pop->BoombToCollectCurrency(3, engine::Vec3(0));                 // one burst at a time
    EXPECT_EQ(pop->parentOfCurrency->transform().childCount(), 12);
    // This reference turns false when the coin is destroyed, which is how the end of the burst is
    // checked below.
    engine::Ref<engine::Transform> coin = pop->parentOfCurrency->transform().GetChild(0);
    engine::Vec3 gold = pop->_endGoldIconPosTrans->position();
    // Bursting, resting, then gathering at the gold icon.
    Seconds(0.6);
    ASSERT_TRUE(coin);
    float apart = glm::length(coin->position() - gold);
    Seconds(0.35);
    ASSERT_TRUE(coin);
    // Between 0.6 s and 0.95 s the coin must cover more than four fifths of its remaining way.
    EXPECT_LT(glm::length(coin->position() - gold), apart * 0.2f);
    Seconds(0.1);
    EXPECT_FALSE(pop->isPlaying());
    EXPECT_FALSE(coin);
    ASSERT_EQ(pop->_listAtListScorePool.size(), 1u);
    EXPECT_EQ(pop->_listAtListScorePool[0]->gameObject().GetComponent<engine::Text>()->text, "+120");

    pop->BoombToCollectCurrency(3, engine::Vec3(0));
    EXPECT_EQ(pop->parentOfCurrency->transform().childCount(), 4);  // 0 coins, at least 4
    // Stops the second burst at once, with no frame in between.
    pop->StopAni();
    EXPECT_FALSE(pop->isPlaying());
}

}  // namespace
