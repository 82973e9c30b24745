// The panels' own rules on awkward server data, without a server: share counts that are no number
// or divide by zero, too few sign-in rows, stage 3 below the fixed 200, and videos that report twice.
#include "../scenario/Scenario.h"
#include "engine/scene/SceneObject.h"
#include "game/rewards/DaysMgr.h"
#include "game/rewards/SharePanel.h"

namespace offers {

using scenario::SceneScenario;

// Wires a panel's public fields to bare children by hand, so SetData can be fed awkward values
// directly. Nothing is loaded from a prefab, so a test has to assign each field the panel touches.
class PanelEdgeTest : public SceneScenario {
protected:
    static engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& o = engine::SceneObject::Create(name, true);
        o.transform().SetParent(&parent.transform(), false);
        return o;
    }
    // Returns a pointer because the panels' fields are assigned as pointers; T is both the
    // component added to the new child and the type of the field.
    template <class T>
    static T* With(engine::SceneObject& parent, const std::string& name) {
        return &Child(parent, name).AddComponent<T>();
    }
};

TEST_F(PanelEdgeTest, ShareCountsFillTheBarOnlyWhenTheyAreNumbers) {
    engine::SceneObject& root = engine::SceneObject::Create("SharePanel", true);
    SharePanel& panel = root.AddComponent<SharePanel>();
    panel._tipTxt = With<engine::Text>(root, "Count");
    panel._imgSlider = With<engine::Image>(root, "Fill");
    panel._wxBtnViewObj = &Child(root, "ShareView");
    panel._btnArticleTradeoutObj = &Child(root, "TxButton");
    // The fill is times divided by need, held to at most 1: 3/5 gives 0.6 and 9/5 gives 1. A need
    // of 0 or a word for a number gives 0, while the text still shows both strings as they came.
    struct Case {
        const char *status, *times, *need, *text;
        float fill;
        bool shareView;
    } cases[] = {
        {"-1", "3", "5", "有效次数：3/5", 0.6f, true}, {"1", "5", "5", "有效次数：5/5", 1, false},
        {"0", "4", "5", "有效次数：4/5", 0.8f, false},  // another status keeps the buttons
        {"-1", "2", "0", "有效次数：2/0", 0, true},    {"-1", "two", "5", "有效次数：two/5", 0, true},
        {"-1", "9", "5", "有效次数：9/5", 1, true},
    };
    // One panel takes the rows in turn, so their order matters: status "0" follows "1" and is
    // expected to inherit its hidden share view.
    for (const Case& c : cases) {
        panel.SetData(c.status, c.times, c.need);
        EXPECT_EQ(panel._tipTxt->text, c.text);
        EXPECT_FLOAT_EQ(panel._imgSlider->fillAmount, c.fill) << c.times << "/" << c.need;
        EXPECT_EQ(panel._wxBtnViewObj->activeSelf(), c.shareView) << c.status;
        // The share view and the withdrawal button exclude each other, so one of the two shows
        // after each row.
        EXPECT_NE(panel._btnArticleTradeoutObj->activeSelf(), c.shareView) << c.status;
    }
    EXPECT_TRUE(Logged("are not usable"));
    EXPECT_EQ(Faults(), 0);
}

class DaysEdgeTest : public PanelEdgeTest {
protected:
    // Each field the tests reach is set before any SetData call.
    void SetUp() override {
        PanelEdgeTest::SetUp();
        engine::SceneObject& root = engine::SceneObject::Create("SignInPanel", true);
        days = &root.AddComponent<DaysMgr>();
        days->_friendTipTxt = With<engine::Text>(root, "Condition");
        days->_getMoneyTxt = With<engine::Text>(root, "Money");
        days->_sliderForImg = With<engine::Image>(root, "Fill");
        days->_adBtnObj = &Child(root, "AdButton");
        days->_txBtnObj = &Child(root, "TxButton");
        engine::SceneObject& cells = Child(root, "Days");
        // Three cells outnumber the single sign-in row of the first test, which is what brings out
        // its log line.
        for (int i = 0; i < 3; ++i) With<DayItem>(cells, "DayItem" + std::to_string(i));
        days->_daysParTrans = &cells;
    }
    // Each list is given as bare JSON rows joined by commas, since the brackets are added here.
    // The amount counts hundredths: 300 is shown as 3元.
    static std::string Reply(const std::string& signConf, const std::string& drawConf, int amount) {
        return R"({"status":200,"msg":"","data":{"user_sign_info":{"sign_amount":)" + std::to_string(amount) +
               R"(,"sign_day":1,"user_sign_status":0},"sign_conf":[)" + signConf + R"(],"draw_conf":[)" + drawConf +
               "]}}";
    }
    // A video of the watch-video button that the host reports paid, then closed.
    void Video() {
        // The host reports twice for one video, first paid and then closed, and only the first may
        // count. The 0.2 s afterwards outlasts the panel's click lock.
        days->WatchAdClick();
        GetJavaManager::GetInstance().RewardAdResult(true);
        GetJavaManager::GetInstance().RewardAdResult(false);
        Seconds(0.2);
    }
    DaysMgr* days = nullptr;
};

TEST_F(DaysEdgeTest, TooFewRowsAreLoggedAndTheWithdrawalStillAnswers) {
    days->SetData(Reply(R"({"day":1,"amount":300,"status":1})", "", 300));
    EXPECT_EQ(days->_getMoneyTxt->text, "3元");
    EXPECT_FLOAT_EQ(days->_sliderForImg->fillAmount, 1);
    // With no withdrawal row to read, the required amount falls back to 0, and the bar above
    // counts as full.
    EXPECT_NE(days->_friendTipTxt->text.find("<color=#ff0000>0元</color>"), std::string::npos)
        << days->_friendTipTxt->text;
    days->TXBtnClick();  // stage 1 with a level of 0 required
    days->TXBtnClick();
    days->TXBtnClick();
    // A level of 0 required invites a division by zero, which would surface as "nan" in one of
    // these texts.
    for (const std::string& text : {days->_friendTipTxt->text, days->_getMoneyTxt->text})
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    EXPECT_TRUE(Logged("fewer sign-in days than day cells"));
    EXPECT_TRUE(Logged("has no withdrawal row"));
    EXPECT_EQ(Faults(), 0);
}

TEST_F(DaysEdgeTest, StageThreeTakesAFixed200AndAVideoCountsOnce) {
    // Stages 1 and 2 are stored as passed before SetData, so the panel comes up in the video stage
    // with its ad button showing.
    engine::Settings::SetInt("SignLevel1", 1);
    engine::Settings::SetInt("SignLevel2", 1);
    engine::Settings::SetInt("SignAdCount", 149);
    // The third row asks for 150 videos and the fourth for 5. One video on top of 149 reaches the
    // 150.
    std::string rows = R"({"value":3000,"status":1},{"value":1,"status":1},{"value":150,"status":0},)"
                       R"({"value":5,"status":0})";
    days->SetData(Reply("", rows, 3000));
    // Set on the panel as well as in the settings, so that the count starts at 149 in both places.
    days->_signAdCount = 149;
    EXPECT_TRUE(days->_adBtnObj->activeSelf());
    Video();
    EXPECT_EQ(engine::Settings::GetInt("SignLevel3"), 1);
    // 149 + 1 = 150 passes stage 3, then the fixed 200 comes off, not the row's 150: 150 - 200 =
    // -50. The text below therefore sets -50 against the 5 of stage 4.
    EXPECT_EQ(days->_signAdCount, -50);
    EXPECT_EQ(engine::Settings::GetInt("SignAdCount"), -50);
    EXPECT_EQ(engine::Settings::GetInt("SignAdCountTag"), 1) << "the closed report after the paid one counts nothing";
    EXPECT_NE(days->_friendTipTxt->text.find("(-50/5)"), std::string::npos) << days->_friendTipTxt->text;
    // The interstitial comes with a delay: it is not there 0.2 s after the video, but has been
    // shown once after another 2.1 s.
    EXPECT_EQ(HostCalls("IntersAdShow"), 0);
    Seconds(2.1);
    EXPECT_EQ(HostCalls("IntersAdShow"), 1) << "the 150th counted video is a fifth one";
}

}  // namespace offers
