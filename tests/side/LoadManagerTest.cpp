// The local text resources: tips split at commas and drawn evenly, the optional texts, one load
// until Reload, the red-packet values, and a patch on every method.
#include "PatchWalk.h"
#include "SideFixture.h"
#include "engine/script/BindingConfig.h"
#include "engine/script/LuaEnv.h"
#include "engine/storage/Package.h"
#include "game/content/LuaBindingConfig.h"
#include "game/core/GameApplication.h"
#include "game/core/LoadManager.h"

using namespace side;

namespace {

// Feeds LoadManager through files in the writable Config folder and reads its static fields back.
// SetUp writes empty arrays for level and red; a test then adds the texts it needs and calls
// Ready, and for a second read it calls Reload first. TearDown clears GameApplication::Instance,
// which StartUp points at a component owned by the test's scene. The last two tests look at the
// script hook instead.
class LoadManagerTest : public SideTest {
protected:
    void SetUp() override {
        SideTest::SetUp();
        Config("level", "[]");
        Config("red", "[]");
    }
    void TearDown() override {
        GameApplication::Instance = nullptr;
        SideTest::TearDown();
    }
    // A configuration file of the writable folder, which comes before the packaged one.
    static void Config(const std::string& name, const std::string& text) {
        WriteFile(engine::Profile::FilesFolder() / "Config" / (name + ".json"), text);
    }
    // A start-up component that never starts, with the two flags set.
    static void StartUp(bool isNew, bool useErr) {
        engine::SceneObject& boot = engine::SceneObject::Create("Boot");
        // The order matters: the object is switched off before the component is added, so that
        // adding it does not start it.
        boot.SetActive(false);
        auto& app = boot.AddComponent<GameApplication>();
        app.mIsNew = isNew;
        app.mUseErr = useErr;
        GameApplication::Instance = &app;
    }
};

TEST_F(LoadManagerTest, TipsAreSplitAtCommasAndDrawnEvenly) {
    Config("tips", "tip1,tip2,tip3");
    LoadManager::Ready();
    ASSERT_TRUE(LoadManager::IsDown);
    EXPECT_EQ(LoadManager::mTips, (std::vector<std::string>{"tip1", "tip2", "tip3"}));
    std::map<std::string, int> drawn;
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) ++drawn[LoadManager::GetTips()];
    // Checked before the loop, because a tip that was never drawn has no entry in the map and the
    // loop would pass over it.
    ASSERT_EQ(drawn.size(), 3u);
    // Each tip should come up 10000 times, give or take 1000. The standard deviation of an even
    // draw is about 82 here, so chance alone practically never breaks the margin.
    for (const auto& [tip, n] : drawn) EXPECT_NEAR(n, kDraws / 3, kDraws / 30) << tip;
}

TEST_F(LoadManagerTest, EmptyPiecesAreTipsTooAndAMissingFileIsOneEmptyTip) {
    Config("tips", ",a,,");
    LoadManager::Ready();
    // Three commas make four pieces: nothing before the first, then a, nothing between the last
    // two and nothing after the last.
    EXPECT_EQ(LoadManager::mTips, (std::vector<std::string>{"", "a", "", ""}));
    std::filesystem::remove(engine::Profile::FilesFolder() / "Config" / "tips.json");
    LoadManager::Reload();
    LoadManager::Ready();
    // Splitting an empty text gives one empty piece, not an empty list, so GetTips still has
    // something to draw after such a load.
    EXPECT_EQ(LoadManager::mTips, (std::vector<std::string>{""}));
}

TEST_F(LoadManagerTest, NoTipBeforeTheFirstLoad) {
    // The list is still empty, and GetTips throws instead of returning an empty text. A caller has
    // to run Ready first.
    EXPECT_THROW(LoadManager::GetTips(), std::out_of_range);
}

TEST_F(LoadManagerTest, ASecondReadyReadsNothingUntilReload) {
    Config("tips", "old");
    LoadManager::Ready();
    // The new text is on disk before the second Ready, so the old tip found below proves that this
    // call read nothing.
    Config("tips", "new1,new2");
    LoadManager::Ready();
    EXPECT_EQ(LoadManager::mTips, (std::vector<std::string>{"old"}));
    LoadManager::Reload();
    EXPECT_FALSE(LoadManager::IsDown);
    LoadManager::Ready();
    EXPECT_EQ(LoadManager::mTips, (std::vector<std::string>{"new1", "new2"}));
}

TEST_F(LoadManagerTest, TheOptionalTextsFollowTheStartUpFlags) {
    Config("new", "what is new");
    Config("error", "what went wrong");
    StartUp(false, true);
    LoadManager::Ready();
    // The file for this text exists, so the missing value comes from mIsNew being false.
    EXPECT_EQ(LoadManager::GetNewData(), std::nullopt);
    EXPECT_EQ(LoadManager::GetErrorData(), "what went wrong");
    GameApplication::Instance->mIsNew = true;
    // Needed after the change of flag, since Ready does nothing more once a load is done.
    LoadManager::Reload();
    LoadManager::Ready();
    EXPECT_EQ(LoadManager::GetNewData(), "what is new");
}

TEST_F(LoadManagerTest, LevelAndRedMustBeArrays) {
    Config("tips", "a,b");
    // Each round breaks one file and mends it at the end, so a failure is down to the file in
    // `name` and the last Ready finds both in order.
    for (const char* name : {"level", "red"}) {
        Config(name, R"({"not": "an array"})");
        EXPECT_ANY_THROW(LoadManager::Ready()) << name;
        EXPECT_FALSE(LoadManager::IsDown);
        // The tips file is valid, yet its tips are not kept when the load fails. IsDown stays
        // false as well, so the next Ready tries again without a Reload.
        EXPECT_TRUE(LoadManager::mTips.empty());
        Config(name, "[1, 2]");
    }
    LoadManager::Ready();
    EXPECT_TRUE(LoadManager::IsDown);
}

TEST_F(LoadManagerTest, RedValuesByIdAndTheirFallbacks) {
    // Nothing fills the map: every lookup is logged and gives 0.
    EXPECT_EQ(LoadManager::GetRedVal(1), 0);
    EXPECT_EQ(LoadManager::GetRedVal(0), 0);
    // Looked up without an id, so the one query counts the lines of both calls.
    EXPECT_EQ(Logged("沒有找到該ID的數據: "), 2);

    LoadManager::mRedDic = {{0, 50}, {1, 60}, {2, 70}};
    struct Case {
        int id, value, logged;
    };
    // With keys 0 to 2 in the map, ids 1 and 2 are found and log nothing. Id 3, just past the last
    // key, gives 0, while 4 and 9 give 70, the value of the last entry; these three log one line
    // each.
    for (const Case& c : std::vector<Case>{{1, 60, 0}, {2, 70, 0}, {3, 0, 1}, {4, 70, 1}, {9, 70, 1}}) {
        int before = Logged("沒有找到該ID的數據: " + std::to_string(c.id));
        EXPECT_EQ(LoadManager::GetRedVal(c.id), c.value) << c.id;
        EXPECT_EQ(Logged("沒有找到該ID的數據: " + std::to_string(c.id)) - before, c.logged) << c.id;
    }
}

TEST_F(LoadManagerTest, MissingFilesReadAsEmptyAndThePackagedOnesLoad) {
    std::filesystem::remove_all(engine::Profile::FilesFolder() / "Config");
    LoadManager::Ready();
    EXPECT_TRUE(LoadManager::IsDown);
    EXPECT_EQ(LoadManager::mTips, (std::vector<std::string>{""}));

    // The game's own package carries all three files.
    engine::storage::Package::SetFolder(std::filesystem::path(PULPSTRIKE_BUILD_DIR) / "package");
    engine::WebRequest::SetPackageRoot(std::filesystem::path(PULPSTRIKE_BUILD_DIR) / "package");
    LoadManager::Reload();
    LoadManager::Ready();
    EXPECT_TRUE(LoadManager::IsDown);
    // More than one tip tells the packaged text from the single empty tip of the load before.
    EXPECT_GT(LoadManager::mTips.size(), 1u);
    for (const auto& tip : LoadManager::mTips) EXPECT_FALSE(tip.empty());
}

TEST_F(LoadManagerTest, APatchOfReadyFillsTheRedValues) {
    engine::script::LuaEnv env(LuaBindingConfig::Make());
    env.DoString(
        "hotfix(Classes.LoadManager, 'Ready', function() Classes.LoadManager.mRedDic = {{0, 5}, {1, 30}, "
        "{2, 45}} end)",
        "patch");
    LoadManager::Ready();
    EXPECT_EQ(LoadManager::mRedDic, (std::map<int, int>{{0, 5}, {1, 30}, {2, 45}}));
    EXPECT_EQ(LoadManager::GetRedVal(2), 45);
    // The map reaches Lua as a list of pairs counted from 1. mRedDic[2] is thus the second pair,
    // {1, 30}, and its second element is 30.
    auto seen = env.DoString("return Classes.LoadManager.mRedDic[2][2]", "read");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].AsInt(), 30);
    // Passing nil takes the patch off, so later calls run the compiled Ready again.
    env.DoString("hotfix(Classes.LoadManager, 'Ready', nil)", "unpatch");
}

TEST_F(LoadManagerTest, EveryMethodAndTheConstructorCarryTheHook) {
    engine::script::BindingConfig config;
    config.hotfixTypes = {"LoadManager"};
    PatchWalkReport report =
        WalkPatchable(config, [](const engine::reflect::ClassInfo& c) { return c.name == "LoadManager"; });
    EXPECT_EQ(report.classes, 1);
    EXPECT_GE(report.slots, 7);
    for (const auto& problem : report.problems) ADD_FAILURE() << problem;
}

}  // namespace
