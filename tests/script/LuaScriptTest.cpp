// View scripts: a panel's signed script runs in a table of its own and receives the panel's
// life-cycle steps; modules load through the shared environment's signed loader.
#include <gtest/gtest.h>

#include "GameScriptFixture.h"
#include "engine/time/Time.h"
#include "game/content/LuaScript.h"
#include "game/ui/UIView.h"

namespace {

// Collects Info log lines in printed, which is where the output of a script's print arrives, so
// tests can compare what the scripts did and in which order.
class LuaScriptTest : public GameScriptFixture {
protected:
    void SetUp() override {
        GameScriptFixture::SetUp();
        infoSink = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Info) printed.emplace_back(text);
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        engine::Log::RemoveSink(infoSink);
        GameScriptFixture::TearDown();
    }
    // A panel placed as the loader places it: the view's path first, then the script component.
    LuaScript& Place(const std::string& path) {
        engine::SceneObject& panel = engine::SceneObject::Create(path);
        panel.AddComponent<UIView>().path = path;
        // The script's top-level code runs while the component is being added, which is why the
        // path must be set by then and why some tests see output without running a frame.
        return panel.AddComponent<LuaScript>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Scene::Current().Frame(1.0f / 60);
    }
    std::vector<std::string> printed;
    int infoSink = 0;
};

TEST_F(LuaScriptTest, ScriptReceivesTheLifeCycleAndEntryPoints) {
    Write(WritableLua("Panels/Shop"), Signed(R"(
        function awake() print('awake ' .. tostring(self:GetActive())) end
        function onenable() print('onenable') end
        function start() print('start') end
        function update() print('update') end
        function ondestroy() print('ondestroy') end
        function setItem(a) print('setItem ' .. a) end
        function doAction(act) print('doAction ' .. table.concat(act, ',')) end
    )"));
    LuaScript& script = Place("Panels/Shop");
    Frames(1);
    script.SetItem("melon");
    script.DoAction({"buy", "2"});
    // Hiding and showing the panel again gives a second "onenable" but no second "start".
    script.SetActive(false);
    EXPECT_FALSE(script.GetActive());
    script.SetActive(true);
    // Destroying takes effect with the next frame. That frame brings "ondestroy" and no further
    // "update", so the list below holds "update" once.
    engine::Scene::Current().Destroy(&script.gameObject());
    Frames(1);
    // Not yet shown through its view: the view has not been told it is active.
    EXPECT_EQ(printed, (std::vector<std::string>{"awake false", "onenable", "start", "update", "setItem melon",
                                                 "doAction buy,2", "onenable", "ondestroy"}));
    EXPECT_TRUE(Logged("path:file://" + WritableLua("Panels/Shop").string()));
}

TEST_F(LuaScriptTest, EachPanelHasItsOwnTableAndSharesModules) {
    Write(PackagedLua("Common/util"), Signed("return { name = 'util' }"));
    // The global mine lands in the table of panel A alone, so B reads nil, while both panels can
    // load the same module.
    Write(PackagedLua("Panels/A"), Signed("mine = 'a' local u = require('Common/util') print('A ' .. u.name)"));
    Write(PackagedLua("Panels/B"), Signed("print('B ' .. tostring(mine)) print(require('Common/util').name)"));
    Place("Panels/A");
    Place("Panels/B");
    EXPECT_EQ(printed, (std::vector<std::string>{"A util", "B nil", "util"}));
}

TEST_F(LuaScriptTest, FailedCheckOrMissingFileLeavesThePanelWithoutHooks) {
    auto file = Signed("function update() print('update') end");
    // The signature takes the first 128 bytes, so byte 130 is the third character of the script.
    // The signature itself stays whole but no longer matches the text.
    file[130] ^= 0x01;
    Write(PackagedLua("Panels/Bad"), file);
    // This panel's own signature is good. Its require fails before the function statement is
    // reached, so update is never defined and the panel has no hook to run.
    Write(PackagedLua("Panels/UsesBad"), Signed("require('Common/bad') function update() print('update') end"));
    Write(PackagedLua("Common/bad"), file);
    auto faults = engine::Log::FaultCount();
    LuaScript& bad = Place("Panels/Bad");
    Place("Panels/UsesBad");
    LuaScript& missing = Place("Panels/Missing");
    Frames(2);
    EXPECT_TRUE(printed.empty());
    // Three panels end up without hooks, yet the count rises by only two. The absent file is
    // checked through its own log line below.
    EXPECT_EQ(engine::Log::FaultCount(), faults + 2);
    EXPECT_TRUE(bad.luaScript.empty());
    EXPECT_TRUE(Logged("LoadLua empty:Panels/Missing"));
    EXPECT_FALSE(missing.luaUpdate);
}

TEST_F(LuaScriptTest, EmptyPathMeansNoScript) {
    engine::SceneObject& panel = engine::SceneObject::Create("Plain");
    // The view's path is left unset here, and that must count as a panel without a script, not as
    // an error.
    panel.AddComponent<UIView>();
    LuaScript& script = panel.AddComponent<LuaScript>();
    EXPECT_TRUE(script.luaScript.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(LuaScriptTest, AnEmptyListenerKeepsTheEarlierOne) {
    Write(PackagedLua("Panels/L"),
          Signed("self:setListenerByLua(function() print('listener') end) self:setListenerByLua(nil)"));
    LuaScript& script = Place("Panels/L");
    // Stops the test here if the nil call cleared the listener, so that an empty one is not
    // called.
    ASSERT_TRUE(script.OnListener);
    script.OnListener();
    EXPECT_EQ(printed, std::vector<std::string>{"listener"});
}

TEST_F(LuaScriptTest, SharedTickRunsAtMostOnceASecondForAllPanels) {
    Write(PackagedLua("Panels/U"), Signed("n = (n or 0) + 1 function update() end"));
    Place("Panels/U");
    Place("Panels/U");
    int ticks = 0;
    // lastGCTime is static, shared by all panels and kept from test to test, so counting starts
    // from its present value and not from zero.
    double last = LuaScript::lastGCTime;
    for (int i = 0; i < 130; ++i) {
        Frames(1);
        if (LuaScript::lastGCTime != last) ++ticks, last = LuaScript::lastGCTime;
    }
    // 130 frames of 1/60 s are about 2.17 s, which leaves room for two ticks. A separate timer for
    // each of the two panels would not keep to that limit.
    EXPECT_EQ(ticks, 2);
}

}  // namespace
