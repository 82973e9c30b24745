// The red-packet bar: its steps, its texts and its rounding, to the digit.
#include "../scenario/Scenario.h"
#include "engine/storage/Settings.h"
#include "game/core/Modules.h"
#include "game/gameplay/ButControlMgr.h"
#include "game/rewards/BarNumbers.h"
#include "game/rewards/PopManager.h"
#include "game/webservices/DataManager.h"

namespace {

using engine::Settings;

// Places the play screen afresh for each test and works on the PopManager that comes with it. The
// bar's value runs from 0 to 1, the percent given to it from 0 to 100, and the shown number counts
// thousandths of a percent.
class BarTest : public scenario::SceneScenario {
protected:
    void SetUp() override {
        SceneScenario::SetUp();
        // Set before the screen is placed, so its components find the flags from their first call
        // on.
        Modules::isHbVersion = true;
        Modules::isHaveHb = true;
        PlaceFile("PlayScreen.yaml");
        Frames(1);
        bar = PopManager::Instance.Get();
        // A fatal failure in SetUp keeps the test body from running, so the tests use bar and its
        // two references without checking them again.
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->_hbSlider);
        ASSERT_TRUE(bar->_sliderValueTxt);
    }
    float Value() const { return bar->_hbSlider->value; }
    std::string Text() const { return bar->_sliderValueTxt->text; }
    // A cut fruit: one step, and the shown number's animation to its end.
    void Cut() {
        bar->Spawn(&bar->transform());
        Seconds(0.7);
    }
    // Past the first level: no red-packet tutorial.
    static void AfterTutorial() {
        // With these two values a cut adds 1 / (hb_num * BeiLv) of the bar.
        Settings::SetInt("Guide", 1);
        Settings::SetInt("LevCount", 4);
    }
    static void InTutorial() {
        // With Guide absent and the count at 1, a cut adds a fixed eighth of the bar instead.
        Settings::DeleteKey("Guide");
        Settings::SetInt("LevCount", 1);
    }

    PopManager* bar = nullptr;
};

TEST(BarNumbers, RoundsHalvesToEvenAfterScalingAndWritesTwoDecimals) {
    // Scaled by 100 this is exactly 12.5, and the half goes to the even 12. The next one, 13.5,
    // goes to 14.
    EXPECT_EQ(BarNumbers::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(BarNumbers::RoundHalfEven(0.135, 2), 0.14);
    EXPECT_EQ(BarNumbers::RoundHalfEven(12.345, 2), 12.34);  // 1234.4999… once scaled
    EXPECT_FLOAT_EQ(static_cast<float>(BarNumbers::RoundHalfEven(1.0 / 30.0, 5)), 0.03333f);
    // Halves go up here, unlike above: 0.125 gives 0.13. The digits say how precisely the value is
    // read first: 2.675f is stored slightly below 2.675, but at 7 digits it reads as 2.675 and
    // gives 2.68.
    struct Case {
        double value;
        int digits;
        const char* text;
    } cases[] = {{33.333, 7, "33.33"},  {0, 7, "0.00"},    {0.125, 15, "0.13"}, {2.675f, 7, "2.68"},
                 {99.999, 7, "100.00"}, {1.5, 15, "1.50"}, {0.004, 15, "0.00"}, {0.005, 15, "0.01"}};
    for (const auto& c : cases) EXPECT_EQ(BarNumbers::Fixed2(c.value, c.digits), c.text) << c.value;
    // A value too large for int is held at the largest one, since a plain cast would be undefined.
    // The fraction is dropped towards zero, so -3.7 gives -3 and not -4.
    EXPECT_EQ(BarNumbers::Truncate(2.9e12), std::numeric_limits<int>::max());
    EXPECT_EQ(BarNumbers::Truncate(-3.7), -3);
}

TEST_F(BarTest, SetSliderShowsThePercentAtOnce) {
    // The shown number is the percent times 1000, so 33.333 gives 33333. A percent of 150 is held
    // at 100.
    struct Case {
        float percent;
        const char* text;
        int shown;
    } cases[] = {{33.333f, "33.33%", 33333}, {0, "0.00%", 0}, {20, "20.00%", 20000}, {150, "100.00%", 100000}};
    for (const auto& c : cases) {
        bar->SetSlider(c.percent);
        EXPECT_EQ(Text(), c.text) << c.percent;
        EXPECT_EQ(bar->_sliderValue, c.shown) << c.percent;
    }
    // A full bar reads "100%" from the next frame on.
    Frames(1);
    EXPECT_EQ(Value(), 1.0f);
    EXPECT_EQ(Text(), "100%");
}

TEST_F(BarTest, EachFrameShowsTheAnimatedNumberWhileARedPacketIsKnown) {
    bar->SetSlider(50);
    // 12345 stands for 12.345, whose half goes to the even 12.34, while 12355 goes to 12.36. The
    // short "100%" depends on the bar, which stays at 50 here, so 99999 reads "100.00%".
    struct Case {
        int shown;
        const char* text;
    } cases[] = {{12340, "12.34%"}, {0, "0.00%"}, {12345, "12.34%"}, {12355, "12.36%"}, {99999, "100.00%"}};
    for (const auto& c : cases) {
        bar->_sliderValue = c.shown;
        Frames(1);
        EXPECT_EQ(Text(), c.text) << c.shown;
    }
    Modules::isHaveHb = false;
    bar->_sliderValue = 500;
    // With the flag off the frame leaves the text alone; otherwise 500 would read "0.50%".
    Frames(1);
    EXPECT_EQ(Text(), "100.00%");  // kept as last written
}

TEST_F(BarTest, TheTutorialFillsTheBarInEightCutsAndTheNinthAddsNothing) {
    InTutorial();
    // Without a DataManager both readings are 0, so the comparison at the end still holds.
    int tickets = DataManager::Instance ? DataManager::Instance->FruitTotalMoney : 0;
    for (int cut = 1; cut <= 8; ++cut) {
        Cut();
        EXPECT_FLOAT_EQ(Value(), 0.125f * cut);
        EXPECT_FLOAT_EQ(bar->Value_level, 0.125f * cut);
    }
    // An eighth is exact in binary, so eight of them add up to exactly 1 and the strict comparison
    // holds.
    EXPECT_EQ(Value(), 1.0f);
    EXPECT_EQ(Text(), "100%");
    Cut();
    EXPECT_EQ(Value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->Value_level, 1.0f);
    EXPECT_EQ(DataManager::Instance ? DataManager::Instance->FruitTotalMoney : 0, tickets);
}

TEST_F(BarTest, ACutAddsOneShareOfTheActiveRedPacketAtTheMultiplier) {
    AfterTutorial();
    // 30 yuan at 4000: a share of 1/120000, which rounds to one hundred-thousandth.
    Modules::hb_num = 30;
    bar->BeiLv = 4000;
    Cut();
    EXPECT_FLOAT_EQ(Value(), 0.00001f);
    EXPECT_FLOAT_EQ(bar->Value_level, 0.00001f);
    EXPECT_EQ(bar->_targetValue, 0);
    EXPECT_EQ(Text(), "0.00%");

    // 0.3 yuan at 100: shares of 1/30, the bar and the level's share each rounded to 5 decimals,
    // the shown number truncated.
    bar->SetSlider(0);
    // The bar and the level's share are separate sums; both go back to zero so that they rise
    // together in the steps below.
    bar->SetValueLevel(0);
    Modules::hb_num = 0.3f;
    bar->BeiLv = 100;
    // The target counts thousandths of a percent: 0.06666 of the bar is 6666, or 6.666, written as
    // 6.67%. Since each step is rounded before the next is added, three thirtieths end at 0.09999
    // and not 0.1, though the text already reads 10.00%.
    struct Step {
        float value;
        int target;
        const char* text;
    } steps[] = {{0.03333f, 3333, "3.33%"}, {0.06666f, 6666, "6.67%"}, {0.09999f, 9999, "10.00%"}};
    for (const auto& s : steps) {
        Cut();
        EXPECT_FLOAT_EQ(Value(), s.value);
        EXPECT_FLOAT_EQ(bar->Value_level, s.value);
        EXPECT_EQ(bar->_targetValue, s.target);
        EXPECT_EQ(bar->_sliderValue, s.target);
        EXPECT_EQ(Text(), s.text);
    }
}

TEST_F(BarTest, AFullBarTakesNoStepButOneJustBelowDoes) {
    AfterTutorial();
    Modules::hb_num = 0.3f;
    bar->BeiLv = 100;
    bar->SetSlider(100);
    Cut();
    EXPECT_EQ(Value(), 1.0f);
    // A cut on a full bar is not credited to the level either.
    EXPECT_EQ(bar->Value_level, 0.0f);
    EXPECT_EQ(Text(), "100%");
    bar->SetSlider(99.999f);
    Cut();
    EXPECT_EQ(Value(), 1.0f);  // 0.99999 + 1/30, held at the end of the bar
    // The level's share still grows, although the bar had almost no room left for the step.
    EXPECT_GT(bar->Value_level, 0.0f);
}

TEST_F(BarTest, ALostRunTakesTheLevelsShareOffTheBar) {
    InTutorial();
    bar->SetSlider(20);
    for (int cut = 0; cut < 3; ++cut) Cut();
    // The starting 0.2 plus three eighths.
    EXPECT_FLOAT_EQ(Value(), 0.575f);
    // Takes the 0.375 gathered in this level off the bar and sets the share to zero, so what was
    // there before the level remains.
    ButControlMgr::Instance->NoThanks();
    EXPECT_NEAR(Value(), 0.2f, 1e-6);
    EXPECT_EQ(Text(), "20.00%");
    EXPECT_EQ(bar->Value_level, 0.0f);
}

TEST_F(BarTest, AServerGrantShowsItsPercentPlusTheLevelsShare) {
    bar->SetSlider(30);
    bar->Value_level = 0.01f;
    // The grant replaces the bar instead of adding to it: 5 percent plus the level's 1 percent
    // gives 6, and the former 30 is gone.
    bar->AdTween(5);
    Seconds(0.7);
    EXPECT_FLOAT_EQ(Value(), 0.06f);
    EXPECT_EQ(bar->_sliderValue, 6000);
    EXPECT_EQ(Text(), "6.00%");
    // The offline reward adds to the present bar instead.
    bar->OtherTween(2.5f);
    Seconds(0.7);
    // The 0.06 already on the bar plus 0.025.
    EXPECT_FLOAT_EQ(Value(), 0.085f);
    EXPECT_EQ(Text(), "8.50%");
}

// A server progress that is no number ("NaN" read as a float) leaves the bar, its text and the
// level's share as they were.
TEST_F(BarTest, APercentThatIsNoNumberChangesNothing) {
    bar->SetSlider(30);
    bar->Value_level = 0.01f;
    // NaN fails every ordered comparison, so a plain range check can let it through. The
    // infinities are ignored as well, whereas a finite 150 is held at 100.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    bar->SetSlider(nan);
    bar->AdTween(nan);
    bar->OtherTween(inf);
    bar->SetSlider(-inf);
    // Gives any animation started by these calls the time to show itself in the values.
    Seconds(0.7);
    EXPECT_FLOAT_EQ(Value(), 0.3f);
    EXPECT_EQ(bar->_sliderValue, 30000);
    EXPECT_EQ(Text(), "30.00%");
    EXPECT_FLOAT_EQ(bar->Value_level, 0.01f);
}

TEST_F(BarTest, WithoutAKnownRedPacketOrWithAZeroShareACutOnlyFlies) {
    AfterTutorial();
    // Each row takes away one condition: a known red packet, its amount or the multiplier. The
    // last two make the product that the share is divided by zero.
    struct Case {
        bool haveHb;
        float amount;
        int multiplier;
    } cases[] = {{false, 0.3f, 100}, {true, 0, 100}, {true, 0.3f, 0}};
    for (const auto& c : cases) {
        Modules::isHaveHb = c.haveHb;
        Modules::hb_num = c.amount;
        bar->BeiLv = c.multiplier;
        size_t icons = bar->_listImgPool.size();
        int tickets = DataManager::Instance ? DataManager::Instance->FruitTotalMoney : 0;
        bar->Spawn(&bar->transform());
        EXPECT_EQ(bar->_listImgPool.size(), icons + 1);  // the icon still rises
        EXPECT_EQ(Value(), 0.0f);
        EXPECT_EQ(bar->Value_level, 0.0f);
        EXPECT_EQ(DataManager::Instance ? DataManager::Instance->FruitTotalMoney : 0, tickets);
        // Lets the icon's flight run on before the next case, so a fault raised during it is in
        // the count below.
        Seconds(1.1);
    }
    EXPECT_EQ(Faults(), 0);
}

}  // namespace
