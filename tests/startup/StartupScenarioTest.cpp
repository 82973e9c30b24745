// The start-up on the built package against the stand-in web API: the loading screen, the upgrade
// decision, the play screen placed hidden, the login chain and the first playable screen.
#include <fstream>
#include <nlohmann/json.hpp>

#include "../scenario/Scenario.h"
#include "engine/widgets/Image.h"
#include "game/content/HotUpdate.h"
#include "game/webservices/DataManager.h"
#include "game/webservices/WebForm.h"

using StartupScenario = scenario::GameScenario;
namespace fs = std::filesystem;

namespace {

// Searches the scene on each call and gives null while there is no HotUpdate or its progMask is
// unset, so a wait can poll it before the loading screen exists. Callers must check the result
// before using it.
engine::Image* LoadingBar() {
    auto* update = engine::Scene::Current().FindObjectOfType<HotUpdate>();
    return update ? update->progMask.Get() : nullptr;
}

}  // namespace

TEST_F(StartupScenario, LoadingScreenWithAMovingBarThenTheFirstPlayableScreen) {
    // What the play screen looks like when the configuration reply comes in.
    bool popPlacedBeforeConfiguration = false;
    // Set before StartGame because the fixture calls onLine while the line is being written. That
    // moment is the only chance to see the panels placed but still hidden; once the play screen is
    // shown, the canvas is active and the evidence is gone.
    onLine = [&](std::string_view line) {
        // rfind with position 0 matches only at the start of the line, so a line that merely
        // contains the text further on is ignored.
        if (line.rfind("LoadConfigureCallBack == ", 0) != 0) return;
        PanelManager* pm = Panels();
        auto& placed = GameApplication::Instance->goDic;
        engine::SceneObject* canvas = &pm->_gameManagerObj->transform().GetChild(0)->gameObject();
        // The count comes first so that the [] lookups run only for a panel that is already
        // placed. Both pop objects must hang directly under the game manager's first child, and
        // that child must still be inactive in the hierarchy.
        popPlacedBeforeConfiguration = placed.count("PopManager") && pm->_popPanelObj &&
                                       &placed["PopManager"]->transform().parent()->gameObject() == canvas &&
                                       &pm->_popPanelObj->transform().parent()->gameObject() == canvas &&
                                       !canvas->activeInHierarchy();
    };
    ASSERT_TRUE(StartGame());
    EXPECT_NE(GameApplication::Instance->player_build, 0);
    ASSERT_TRUE(RunUntil(OnLoadingScreen));
    ASSERT_TRUE(RunUntil([] { return LoadingBar() && LoadingBar()->fillAmount > 0.2f; }));
    // Taken once and kept, so the later check reads this same image after the loading object has
    // been switched off, without searching the scene again.
    engine::Ref<engine::Image> bar = LoadingBar();
    // Together with the wait above, this catches the bar strictly between 0.2 and 1, which a bar
    // that jumps straight to full would fail.
    EXPECT_LT(bar->fillAmount, 1.0f);
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    // A second's worth of frames beyond the play screen gives a repeated request or a second
    // placing of a panel time to show up in the exact counts below.
    Frames(60);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f);

    EXPECT_TRUE(popPlacedBeforeConfiguration);
    EXPECT_TRUE(Modules::_gameIsCanStart);
    EXPECT_FALSE(GameApplication::Instance->bg->gameObject().activeSelf());
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 1);
    EXPECT_FALSE(engine::Settings::GetString("token").empty());
    EXPECT_EQ(server.RequestCount("/configure/getUpgrade"), 1);
    EXPECT_EQ(server.RequestCount("/user/userInit"), 1);
    EXPECT_EQ(server.RequestCount("/user/userInfo"), 1);
    EXPECT_EQ(engine::Settings::GetInt(Util::ClearFileKey(GameApplication::Instance->player_build)), 1);
    // The hidden play screen was placed once per panel and shown from the cache.
    for (const char* panel : {"Background", "GameManager", "KnifeManager", "Mixer", "ButControlMgr", "DataManager",
                              "PopManager", "PopPanel", "Vignette"})
        EXPECT_EQ(Logged(std::string("prefabPath = Assets.BundleMaker.Prefab.View.") + panel + ".prefab"), 1) << panel;
    // Logged counts the lines that contain the text, and an empty text is found in every line. A
    // missing token therefore fails these two checks as well, instead of passing unnoticed.
    EXPECT_EQ(Logged(engine::Settings::GetString("token")), 0) << "the login token was logged";
    EXPECT_EQ(Logged(Modules::_uc_token), 0) << "the registration token was logged";
}

TEST_F(StartupScenario, UpgradeRepliesThatCannotBeUsedLeaveTheLoadingScreen) {
    // Every answer here ends in the handler with a log line; the decision is never reached.
    const std::vector<standin::ServerFault> replies = {
        {.body = std::string(R"({"status":500,"msg":"","errorMsg":"维护中"})")},
        {.body = std::string("<html>bad gateway</html>")},
        {.body = std::string()},
        {.body = std::string(R"({"status":"200","data":[1,2]})")},
        {.body = std::string(R"({"status":200})")},
        {.status = 500},
        {.cut = standin::ServerFault::Cut::MidBody},
    };
    // This one is for the query the start-up makes by itself. Without it that query would get a
    // usable answer and the game would leave the loading screen before the loop begins.
    server.AddFault("/configure/getUpgrade", {.body = std::string(R"({"status":500})")});
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil([this] { return server.RequestCount("/configure/getUpgrade") == 1; }));
    int decisions = 0;
    for (size_t i = 0; i < replies.size(); ++i) {
        server.AddFault("/configure/getUpgrade", replies[i]);
        // Each pass sets one bad reply and asks once by hand. The callback only counts, so a total
        // of zero shows that no reply was handed on as a decision.
        GameApplication::Instance->GetUpgradeInfo([&](const Util::Json&) { ++decisions; });
        Frames(30);
        // The start-up's own query is the first, so pass 0 expects 2 and the last pass, 6, expects
        // 8. A retry after a bad reply within the 30 frames would break the count.
        EXPECT_EQ(server.RequestCount("/configure/getUpgrade"), static_cast<int>(i) + 2);
    }
    EXPECT_EQ(decisions, 0);
    EXPECT_TRUE(OnLoadingScreen());
    EXPECT_EQ(GameApplication::Instance->goDic.count("Background"), 0u);
    EXPECT_FALSE(Modules::_gameIsCanStart);
}

TEST_F(StartupScenario, ANewPackageOpensTheDownloadPageAndStaysOnTheLoadingScreen) {
    const std::string page = "https://example.invalid/pulpstrike.apk";
    server.SetUpgrade({.packageUrl = page});
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil([&] { return standin::StandinHost::DownloadAddress() == page; }));
    // The page address is seen as soon as the host gets it, so 300 more frames are run to show
    // that the start-up stays stopped and does not go on to the login chain.
    Frames(300);
    EXPECT_TRUE(OnLoadingScreen());
    EXPECT_EQ(GameApplication::Instance->goDic.count("Background"), 0u);
    EXPECT_FALSE(Modules::_gameIsCanStart);
    EXPECT_EQ(server.RequestCount("/user/userInit"), 0);
}

TEST_F(StartupScenario, ASecondStartSkipsUserInitAndKeepsTheLevel) {
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    auto form = WebForm::Make();
    form->AddField("user_level", "4");
    form->AddField("user_score", "120");
    DataManager::Instance->HttpPost(WebType::UpdateLevel, form, "4120");
    ASSERT_TRUE(RunUntil([this] { return server.RequestCount("/user/updateLevel") == 1; }));
    // The server counts the request before the client has dealt with the answer. These frames let
    // the reply be handled before Restart shuts the application down.
    Frames(5);

    // The count is remembered and compared, since the first start has already made its own
    // userInit request on this same server object.
    int userInits = server.RequestCount("/user/userInit");
    Restart();
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(OnFirstPlayableScreen));
    EXPECT_EQ(server.RequestCount("/user/userInit"), userInits);
    // The level posted above was 4 and the second start ends with 5, whereas a start on a fresh
    // profile ends with 1.
    EXPECT_EQ(engine::Settings::GetInt("LevCount"), 5);
}

TEST_F(StartupScenario, TheFirstStartOfABuildEmptiesTheWritableFolderOnce) {
    fs::path files = engine::Profile::FilesFolder();
    fs::create_directories(files / "Android/AssetBundles");
    std::ofstream(files / "old.txt") << "from the last build";
    Util::SetVersion("0.9.0");
    bool wipedFirst = false;
    onLine = [&](std::string_view line) {
        // The bundle manager is made after the wipe.
        if (line.rfind("assetBundleManager = ", 0) == 0)
            wipedFirst =
                !fs::exists(files / "old.txt") && engine::Settings::GetString(Util::GetMd5("cur_version")).empty();
    };
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(OnLoadingScreen));
    // Checked before the restart, because onLine stays set and the second start can overwrite the
    // flag.
    EXPECT_TRUE(wipedFirst);
    EXPECT_EQ(Util::GetVersion(), PULPSTRIKE_VERSION);

    // The same build again keeps what the writable folder holds.
    std::ofstream(files / "kept.txt") << "this build's";
    // Settings and the profile folder stay in place across Restart, so the mark the first start
    // left under this build's ClearFileKey is still there.
    Restart();
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil(OnLoadingScreen));
    EXPECT_TRUE(fs::exists(files / "kept.txt"));
}

namespace {

class RegistrationAnswer : public StartupScenario, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(RegistrationAnswer, AnAnswerWithoutDeviceFieldsStillLeadsToTheUpgradeQuery) {
    // Scripted before StartGame so that the answer is ready when the start-up asks the host for
    // its registration.
    standin::StandinHost::ScriptToken(GetParam());
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(RunUntil([this] { return server.RequestCount("/configure/getUpgrade") == 1; }));
    EXPECT_TRUE(Modules::_uc_token.empty());
    EXPECT_TRUE(Modules::deviceId.empty());
    // The parameter is turned into a std::string so that its text is tested and not its pointer.
    // An empty answer is passed over without a log line, while text that is not JSON logs exactly
    // one.
    EXPECT_EQ(Logged("the answer is not a JSON object"), std::string(GetParam()).empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, RegistrationAnswer, ::testing::Values("", "no JSON at all"));
