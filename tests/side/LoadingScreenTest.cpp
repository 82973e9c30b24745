// The loading-screen helpers at their edges: a start flag set before the load is held, one that
// never comes, and the dots restarted by a quick hide and show.
#include "BundleScene.h"
#include "engine/time/Time.h"
#include "engine/time/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/core/Modules.h"
#include "game/ui/LoadingHelper.h"
#include "game/ui/TextLoading.h"

namespace {

using engine::SceneObject;
// Plays the loading screen in fixed steps of a sixtieth of a second and measures on the engine's
// clock when things happen. Loader builds the helper with its bar and text, a test starts
// loadSceneCor on it, and the load then pauses at 0.9. Whether the next scene comes in depends on
// the static flag Modules::_gameIsCanStart, so both loading tests set it before they start the
// routine. The last test plays the dots alone and loads no scene.
constexpr float kFrame = 1.0f / 60;

class LoadingScreenTest : public loader::BundleScene {
protected:
    void SetUp() override {
        BundleScene::SetUp();
        // The child in this template is the mark the tests search for to tell whether the scene
        // has been let in.
        AddBundle("Assets.BundleMaker.Prefab.Scenes.Next.prefab",
                  {Entry("Scenes/Next", "template", "name: Next\nchildren:\n  - name: InTheNextScene\n")});
    }
    static void Seconds(double s) {
        // The microsecond taken off keeps rounding in the summed frame times from adding a frame:
        // 0.5 seconds are 30 frames, not 31.
        for (double until = engine::Time::time() + s - 1e-6; engine::Time::time() < until;)
            engine::Scene::Current().Frame(kFrame);
    }
    // A loading screen whose bar and text survive the scene they load, so they can be read after.
    LoadingHelper& Loader() {
        GameApplication::Instance = &Ready();
        auto& helper = SceneObject::Create("Loader").AddComponent<LoadingHelper>();
        helper.sceneName = "Next";
        SceneObject& bar = SceneObject::Create("Bar");
        SceneObject& status = SceneObject::Create("Status");
        bar.DontDestroyOnLoad();
        status.DontDestroyOnLoad();
        helper.loadingBar = &bar.AddComponent<engine::Image>();
        helper.loadingStatus = &status.AddComponent<engine::Text>();
        return helper;
    }
    // Frames until the load holds at 0.9; the seconds that took.
    static double UntilHeld(LoadingHelper& helper) {
        double from = engine::Time::time();
        // sceneAO is tested first because it is empty until the load has begun. The wait ends
        // after five seconds of engine time, so a load that never holds gives a number the caller
        // can reject instead of an endless loop.
        while (!(helper.sceneAO && helper.sceneAO->progress() >= 0.9f) && engine::Time::time() - from < 5)
            engine::Scene::Current().Frame(kFrame);
        return engine::Time::time() - from;
    }
};

TEST_F(LoadingScreenTest, AFlagSetBeforeTheHoldLetsTheSceneInAboutASecondLater) {
    Modules::_gameIsCanStart = true;
    LoadingHelper& helper = Loader();
    // The helper does not survive the change of scene, but its bar and text do. They are held in
    // references of their own, so that nothing is read through `helper` afterwards.
    engine::Ref<engine::Image> bar = helper.loadingBar;
    engine::Ref<engine::Text> status = helper.loadingStatus;
    engine::StartRoutine(&helper, helper.loadSceneCor());
    ASSERT_LT(UntilHeld(helper), 5);
    double held = engine::Time::time();
    while (!engine::Scene::Current().Find("InTheNextScene") && engine::Time::time() - held < 3)
        engine::Scene::Current().Frame(kFrame);
    ASSERT_TRUE(engine::Scene::Current().Find("InTheNextScene"));
    EXPECT_NEAR(engine::Time::time() - held, 1.0, 0.1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    EXPECT_EQ(status->text, "100%");
}

TEST_F(LoadingScreenTest, WithoutTheFlagTheSceneStaysHiddenAndOneCheckRuns) {
    Modules::_gameIsCanStart = false;
    LoadingHelper& helper = Loader();
    int tweensBefore = engine::Tweens::RunningCount();
    engine::StartRoutine(&helper, helper.loadSceneCor());
    // Far longer than the one second a flagged load waits after the hold, so a missing child means
    // the scene is really held back.
    Seconds(10);
    EXPECT_FALSE(engine::Scene::Current().Find("InTheNextScene"));
    EXPECT_FLOAT_EQ(helper.loadingBar->fillAmount, LoadingHelper::kHeldFill);
    EXPECT_EQ(helper.loadingStatus->text, "90%");
    // One more than before the load, even after ten seconds: the repeated check does not pile up
    // tweens.
    EXPECT_EQ(engine::Tweens::RunningCount() - tweensBefore, 1);
    helper.updateLoadingStatus("waiting");
    EXPECT_EQ(helper.loadingStatus->text, "----waiting");
}

TEST_F(LoadingScreenTest, ShowingTheDotsAgainRestartsTheirCycle) {
    SceneObject& box = SceneObject::Create("Box", true);
    SceneObject& label = SceneObject::Create("Label", true);
    label.transform().SetParent(&box.transform());
    engine::Text& text = label.AddComponent<engine::Text>();
    text.text = "Loading";
    TextLoading& dots = label.AddComponent<TextLoading>();
    dots.containBox = &box;
    Seconds(0.5);
    // Hidden and shown again half way through the first second. If the old cycle ran on, the text
    // would change 0.5 seconds later, within the 0.9 seconds waited below.
    label.SetActive(false);
    label.SetActive(true);
    double shown = engine::Time::time();
    // No change until one second after the second showing.
    Seconds(0.9);
    EXPECT_EQ(text.text, "Loading");
    while (text.text == "Loading" && engine::Time::time() - shown < 2) engine::Scene::Current().Frame(kFrame);
    EXPECT_NEAR(engine::Time::time() - shown, 1.0, 2 * kFrame);
    EXPECT_EQ(text.text, "Loading..");
    while (box.activeSelf() && engine::Time::time() - shown < 3) engine::Scene::Current().Frame(kFrame);
    // The box closes one second after the text has changed, again counted from the second showing.
    EXPECT_NEAR(engine::Time::time() - shown, 2.0, 2 * kFrame);
}

}  // namespace
