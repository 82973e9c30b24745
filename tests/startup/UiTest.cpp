// The panel manager's shows and interstitial pacing, the toast tip's timers, the pop-up view, and
// the loading-screen helpers, on simulated time.
#include <gtest/gtest.h>

#include "BundleScene.h"
#include "engine/scene/HostBridge.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/ui/LoadingHelper.h"
#include "game/ui/PanelManager.h"
#include "game/ui/PopTip.h"
#include "game/ui/TextLoading.h"
#include "game/ui/UIPopUpView.h"
#include "game/webservices/DataManager.h"

using engine::SceneObject;

namespace {

// The simulated step in seconds. It is also the unit of tolerance, as a timer can only end on a
// frame.
constexpr float kFrame = 1.0f / 60;

class UiTest : public loader::BundleScene {
protected:
    void SetUp() override {
        BundleScene::SetUp();
        engine::Settings::Open(engine::Profile::Folder() / "settings.db");
        // Each host call gets an empty value back, but only IntersAdShow is recorded, with the
        // simulated time and its first argument.
        engine::HostBridge::SetHost([this](std::string_view method, const std::vector<engine::reflect::Value>& args) {
            if (method == "IntersAdShow") interstitials.push_back({engine::Time::time(), args.at(0).ToText()});
            return engine::reflect::Value();
        });
    }
    // The host function captures this fixture, so it is taken out first. The scene is cleared
    // while the settings are still open, and the base class comes last, in reverse of SetUp.
    void TearDown() override {
        engine::HostBridge::SetHost(nullptr);
        engine::Scene::Current().Clear();
        engine::Settings::Close();
        BundleScene::TearDown();
    }
    // Steps whole frames until the time has passed, so it can overshoot by less than a frame. The
    // 1e-6 slack keeps rounding in the summed steps from costing an extra frame: one second is 60
    // frames.
    static void Seconds(double s) {
        for (double until = engine::Time::time() + s - 1e-6; engine::Time::time() < until;)
            engine::Scene::Current().Frame(kFrame);
    }
    // The rules the server sends at login, held by a game-data manager that is never shown.
    void Rules(std::vector<InsertData> rules) {
        // The holder is switched off before the component is added, so the manager never sits on
        // an active object. Instance is then set by hand for the code that looks it up.
        SceneObject& holder = SceneObject::Create("DataManager");
        holder.SetActive(false);
        DataManager& dm = holder.AddComponent<DataManager>();
        dm.InsertDataList = std::move(rules);
        DataManager::Instance = &dm;
    }
    struct Shown {
        double at;
        std::string scenario;
    };
    std::vector<Shown> interstitials;
};

TEST_F(UiTest, ShowingAPanelBlocksKnivesUntilAnyPanelCloses) {
    PanelManager& pm = SceneObject::Create("PanelManager").AddComponent<PanelManager>();
    SceneObject& task = SceneObject::Create("TaskPanel");
    SceneObject& shop = SceneObject::Create("Shop");
    task.SetActive(false);
    pm._taskPalObj = &task;
    pm._knifeShopObj = &shop;
    // Two named panels and a bare number, 14, must leave the blocking flag alone. The flag is
    // static and shared by the panels, so these come before the first show that sets it.
    pm.Show(PanelManager::PanelType::RedBoom, true);
    pm.Show(PanelManager::PanelType::TreeKinfe, true);
    pm.Show(static_cast<PanelManager::PanelType>(14), true);
    EXPECT_FALSE(PanelManager::_panelShow);
    pm.Show(PanelManager::PanelType::TaskPanel, true);
    EXPECT_TRUE(PanelManager::_panelShow);
    EXPECT_TRUE(task.activeSelf());
    // The flag does not count open panels: closing the shop clears it although the task panel is
    // still open, as the checks below show.
    pm.Show(PanelManager::PanelType::KnifeShopPanel, false);  // another panel closes
    EXPECT_FALSE(PanelManager::_panelShow);
    EXPECT_TRUE(task.activeSelf());
    EXPECT_FALSE(shop.activeSelf());
}

TEST_F(UiTest, ClosingThePanelsPacesTheInterstitials) {
    Rules({{.id = 8, .type = "WithDrawalView", .weight = 100, .delay = 1500, .one_ignore = false},
           {.id = 1, .type = "SignIn", .weight = 100, .delay = 0, .one_ignore = true},
           {.id = 2, .type = "MiaoTi", .weight = 0, .delay = 0, .one_ignore = false}});
    PanelManager& pm = SceneObject::Create("PanelManager").AddComponent<PanelManager>();
    // The first close of the task panel shows one at once; a later one after the rule's delay.
    pm.DealInsertAd(8, PanelManager::WithDrawalViewCloseCountCon, "task");
    // No frame has run since the call, so the first close reaches the host directly and not
    // through a timer.
    ASSERT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(interstitials[0].scenario, "task");
    double closed = engine::Time::time();
    pm.DealInsertAd(8, PanelManager::WithDrawalViewCloseCountCon, "task");
    Seconds(1.0);
    // A close within the delay replaces the pending one, which is dropped.
    pm.DealInsertAd(8, PanelManager::WithDrawalViewCloseCountCon, "again");
    double again = engine::Time::time();
    // The second close alone would have fired 1.5 s after it was made. The third comes 1 s later
    // and restarts the wait, so its own fires at about 2.5 s; the rule's 1500 is in milliseconds.
    // Had both fired, the size would be 3.
    Seconds(2.0);
    ASSERT_EQ(interstitials.size(), 2u);
    EXPECT_EQ(interstitials[1].scenario, "again");
    EXPECT_NEAR(interstitials[1].at - again, 1.5, 2 * kFrame);
    EXPECT_GT(interstitials[1].at - closed, 2.0);
    EXPECT_EQ(engine::Settings::GetInt("WithDrawalCloseCount"), 3);
    // A successful withdrawal counts on the same counter: already a later close for rule 5,
    // which has no rule here, so nothing happens and the counter stays.
    pm.DealInsertAd(5, PanelManager::WithDrawalCloseCountCon, "withdrawal");
    EXPECT_EQ(engine::Settings::GetInt("WithDrawalCloseCount"), 3);

    // one_ignore: the first close shows none; weight 0: never after the first close.
    pm.Show(PanelManager::PanelType::SignInPanel, false);
    EXPECT_EQ(engine::Settings::GetInt("SignInCloseCount"), 1);
    EXPECT_EQ(DataManager::Instance->_intersAd_type, "SignIn");
    pm.DealInsertAd(2, PanelManager::ShareWxCloseCountCon, "share");
    // With the call before it this makes six closes. Weight 0 does not stop the first, and the
    // five later ones still raise the counter while showing nothing.
    for (int i = 0; i < 5; ++i) pm.DealInsertAd(2, PanelManager::ShareWxCloseCountCon, "share");
    Seconds(0.5);
    EXPECT_EQ(engine::Settings::GetInt("ShareWxCloseCount"), 6);
    ASSERT_EQ(interstitials.size(), 3u);  // the first close of rule 2 only
    EXPECT_EQ(interstitials[2].scenario, "share");
}

TEST_F(UiTest, TheToastStaysUntilTheNewestTimerOfItsKindEnds) {
    SceneObject& tip = SceneObject::Create("PopTip", true);
    SceneObject& box = SceneObject::Create("Box", true);
    // The box is a child, so hiding it leaves the object that carries PopTip active.
    box.transform().SetParent(&tip.transform());
    box.SetActive(false);
    PopTip& pop = tip.AddComponent<PopTip>();
    pop._popTip = &box;
    pop._tipTxt = &box.AddComponent<engine::Text>();
    double start = engine::Time::time();
    pop.ShowPop("one");
    Seconds(1.0);
    pop.ShowPop("two");
    EXPECT_EQ(pop._tipTxt->text, "two");
    // Now 2.5 s after "one" and 1.5 s after "two". The first toast's timer has run out by now but
    // must not hide the box, since a newer one of its kind was started.
    Seconds(1.5);
    EXPECT_TRUE(box.activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(box.activeSelf());
    EXPECT_NEAR(engine::Time::time() - start, 2.7, 0.05);

    // The two kinds of timer are apart: the 5 s one hides the box even over a newer toast.
    pop.ShowPopTime("long", 5);
    Seconds(1.0);
    pop.ShowPop("short");
    // At 2.7 s "short" has ended and hidden the box, although the long toast would have lasted
    // until 5 s. So either kind can cut the other off.
    Seconds(1.7);
    EXPECT_FALSE(box.activeSelf());
    Seconds(1.3);
    // Shown at 4.0 s. The checks fall at 4.9 s and 5.1 s, on either side of the long timer's end.
    pop.ShowPop("again");
    Seconds(0.9);
    EXPECT_TRUE(box.activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(box.activeSelf());  // 5 s after the long one, 1.1 s into the newest
}

TEST_F(UiTest, TimersOfTheTipRunApart) {
    PopTip& pop = SceneObject::Create("PopTip").AddComponent<PopTip>();
    std::vector<int> ended;
    pop.TweenControl("a", 0, 2, [&] { ended.push_back(2); });
    pop.TweenControl("b", 0, 1, [&] { ended.push_back(1); });
    Seconds(2.1);
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
    // changKey and changeTime hold what the latest call passed in, not the timer that ended last:
    // "a" finishes after "b", yet they still say "b" and 1.
    EXPECT_EQ(pop.changKey, "b");
    EXPECT_EQ(pop.changeTime, 1);
}

TEST_F(UiTest, APopUpPopsInEachTimeItIsShown) {
    SceneObject& panel = SceneObject::Create("Pop", true);
    UIPopUpView& view = panel.AddComponent<UIPopUpView>();
    // The scale is already zero before any frame has run, so the pop-up is never seen at full size
    // first.
    EXPECT_EQ(panel.transform().localScale().x, 0);
    Seconds(0.2);
    panel.SetActive(false);
    panel.SetActive(true);  // during the pop-in: from nothing again
    EXPECT_EQ(panel.transform().localScale().x, 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1);
    bool closed = false;
    view.SetCloseAct([&] { closed = true; });
    view.Close();
    // Closing is animated too: the object stays active at 0.2 s, and the callback has run and the
    // object is off by 0.5 s.
    Seconds(0.2);
    EXPECT_TRUE(panel.activeSelf());
    Seconds(0.3);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_FALSE(view.mIsActive);
}

TEST_F(UiTest, LoadingDotsCycleAndTheBoxGoesAfterTwoSeconds) {
    SceneObject& box = SceneObject::Create("Box", true);
    SceneObject& label = SceneObject::Create("Label", true);
    label.transform().SetParent(&box.transform());
    engine::Text& text = label.AddComponent<engine::Text>();
    TextLoading& dots = label.AddComponent<TextLoading>();
    dots.containBox = &box;
    // One frame first, so that the components are running before the samples are taken a second
    // apart.
    engine::Scene::Current().Frame(kFrame);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Seconds(1.0);
        seen.push_back(text.text);
    }
    // The dots repeat every three steps, so the fourth sample equals the first. The label sits
    // inside the box, which goes after two seconds, so the last two samples show that the text
    // keeps changing while hidden.
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading..", "Loading...", "Loading.", "Loading.."}));
    EXPECT_FALSE(box.activeSelf());
}

TEST_F(UiTest, TheLoadedSceneAppearsOnceTheGameMayStart) {
    AddBundle("Assets.BundleMaker.Prefab.Scenes.Next.prefab",
              {Entry("Scenes/Next", "template", "name: Next\nchildren:\n  - name: InTheNextScene\n")});
    GameApplication& app = Ready();
    GameApplication::Instance = &app;
    SceneObject& screen = SceneObject::Create("Loader", true);
    LoadingHelper& helper = screen.AddComponent<LoadingHelper>();
    helper.sceneName = "Next";
    helper.loadingBar = &SceneObject::Create("Bar", true).AddComponent<engine::Image>();
    helper.loadingStatus = &SceneObject::Create("Status", true).AddComponent<engine::Text>();
    engine::StartRoutine(&helper, helper.loadSceneCor());
    // Long enough to load, but the flag is not set yet, so the bar must stop at the held value and
    // the new scene must not appear.
    Seconds(3);
    EXPECT_FLOAT_EQ(helper.loadingBar->fillAmount, LoadingHelper::kHeldFill);
    EXPECT_EQ(helper.loadingStatus->text, "90%");
    EXPECT_FALSE(engine::Scene::Current().Find("InTheNextScene"));
    // Set by hand here, in place of the login chain. The helper's own object goes with the old
    // scene, so it is not read after this.
    Modules::_gameIsCanStart = true;
    Seconds(1.1);
    ASSERT_TRUE(engine::Scene::Current().Find("InTheNextScene"));
    EXPECT_FALSE(engine::Scene::Current().Find("Loader"));
}

}  // namespace

namespace {

TEST_F(UiTest, TheNetworkWatchShowsItsOverlayWhileTheNetworkIsGone) {
    SceneObject& canvas = SceneObject::Create("Canvas", true);
    SceneObject& overlay = SceneObject::Create("NetLoading", true);
    overlay.transform().SetParent(&canvas.transform());
    overlay.SetActive(false);
    SceneObject::Create("Panel", true).transform().SetParent(&canvas.transform());
    SceneObject& boot = SceneObject::Create("Boot");
    boot.SetActive(false);  // the start-up itself stays out of this
    GameApplication& app = boot.AddComponent<GameApplication>();
    app.mLoading = &overlay.transform();
    bool online = true;
    // The function refers to a local variable but is stored in a static, which is why it is reset
    // at the end of the test.
    GameApplication::networkReachable = [&] { return online; };

    // The first call finds the network there and no error noted, so it neither changes the overlay
    // nor schedules another look.
    app.CheckNetWorkState();  // no change: nothing happens
    EXPECT_FALSE(engine::Timers::IsInvoking(&app, "CheckNetWorkState"));
    online = false;
    app.CheckNetWorkState();
    EXPECT_TRUE(app.mNetErr);
    EXPECT_TRUE(overlay.activeSelf());
    // The overlay was added before Panel, at index 0. Index 1 means it was moved to the end of its
    // siblings when shown.
    EXPECT_EQ(overlay.transform().GetSiblingIndex(), 1);
    online = true;
    Seconds(59);
    EXPECT_TRUE(overlay.activeSelf());
    Seconds(1.1);  // looked at again after 60 s
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_FALSE(app.mNetErr);
    online = false;
    // The look at 60 s set the next one for 360 s. The network drops just after the first, so the
    // loss goes unnoticed at 359.1 s and shows at 360.2 s.
    Seconds(299);
    EXPECT_FALSE(overlay.activeSelf());
    Seconds(1.1);  // and every 300 s while the network is there
    EXPECT_TRUE(overlay.activeSelf());
    GameApplication::networkReachable = nullptr;
}

}  // namespace
