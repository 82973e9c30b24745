// The host applies the signed hot-fix module, runs GameMain, and runs scripts by name or as text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameScriptFixture.h"
#include "engine/graphics/Texture.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Time.h"
#include "game/content/LuaBindingConfig.h"
#include "game/content/LuaHost.h"
#include "game/core/Modules.h"
#include "game/core/Util.h"

namespace {

// PATCHABLE without a listing of its own; the tests read Total to see which patch, if any, is in
// force.
class Till : public engine::Object {
    PATCHABLE(Till)
public:
    std::string Total() {
        HOTFIX(Total);
        return "own";
    }
};

// Holds a script's callbacks of the kinds that scripts may hand over, for the test to call.
class Hands : public engine::Object {
    PATCHABLE(Hands)
public:
    // Static fields, so a script can assign them through the class without being given an object.
    static inline std::function<void(engine::Ref<engine::Texture>)> onTexture;
    static inline std::function<void(const Util::Json&)> onJson;
    static inline engine::Ref<engine::Texture> kept;
};

}  // namespace

DESCRIBE(Till, Total)
DESCRIBE(Hands, onTexture, onJson, kept)

namespace {

class LuaHostTest : public GameScriptFixture {
protected:
    void SetUp() override {
        GameScriptFixture::SetUp();
        host = &engine::SceneObject::Create("GameApplication").AddComponent<LuaHost>();
    }
    void TearDown() override {
        // The filled slot belongs to the class and would carry a patch into the next test. Index 0
        // is Total, the only method that DESCRIBE names for Till; adding another before it would
        // clear the wrong slot.
        engine::reflect::InfoOf<Till>().methods[0].slot->Clear();
        GameScriptFixture::TearDown();
    }
    std::vector<uint8_t> Patch(const std::string& result) {
        // The result is pasted between single quotes unescaped, so it must contain no quote,
        // backslash or line break.
        return Signed("hotfix(Classes.Till, 'Total', function(self) return '" + result + "' end)");
    }
    LuaHost* host = nullptr;
    Till till;
};

TEST_F(LuaHostTest, WritableHotfixWinsOverThePackagedOne) {
    Write(WritableLua("Hotfix/myHotfix"), Patch("writable"));
    Write(PackagedLua("Hotfix/myHotfix"), Patch("packaged"));
    host->Fixing();
    EXPECT_EQ(till.Total(), "writable");
    // The host reports success through the error level too, which is why the fixture's sink sees
    // this line.
    EXPECT_TRUE(Logged("Fixing = True-->file://" + WritableLua("Hotfix/myHotfix").string())) << errors[0];
    ASSERT_TRUE(host->hotfixEnv);
    EXPECT_TRUE(host->scriptEnv.Get("self").AsObject() == engine::Ref<engine::Object>(host));

    // With the writable file gone, the second run finds the packaged one, and its patch takes the
    // place of the one already in the slot.
    std::filesystem::remove(WritableLua("Hotfix/myHotfix"));
    host->Fixing();
    EXPECT_EQ(till.Total(), "packaged");
}

TEST_F(LuaHostTest, MissingHotfixLeavesTheGameUnpatchedAndKeepsEarlierPatches) {
    host->Fixing();
    // The whole list is compared, so exactly one line may be logged. It names the packaged
    // address, the last place tried.
    EXPECT_EQ(errors, std::vector<std::string>{"Fixing = False-->" + engine::WebRequest::PackageAssetsAddress() +
                                               "Lua_1/Hotfix/myHotfix.lua"});
    EXPECT_FALSE(host->hotfixEnv);
    EXPECT_EQ(till.Total(), "own");

    Write(PackagedLua("Hotfix/myHotfix"), Patch("patched"));
    host->Fixing();
    // Kept to show that a run which finds no file leaves the existing environment alone rather
    // than building a new one.
    auto* first = host->hotfixEnv.get();
    std::filesystem::remove(PackagedLua("Hotfix/myHotfix"));
    host->Fixing();
    EXPECT_EQ(host->hotfixEnv.get(), first);
    EXPECT_EQ(till.Total(), "patched");
}

TEST_F(LuaHostTest, TamperedShortOrBareFilesRunNothing) {
    std::string address = engine::WebRequest::PackageAssetsAddress() + "Lua_1/Hotfix/myHotfix.lua";
    auto file = Patch("tampered");
    // Flips a single bit beyond the first 128 bytes, so the length check passes and only the
    // signature check can refuse the file.
    file[140] ^= 0x20;
    Write(PackagedLua("Hotfix/myHotfix"), file);
    host->Fixing();
    EXPECT_TRUE(Logged(address + " has invalid signature!"));
    EXPECT_EQ(till.Total(), "own");

    auto shortFile = Patch("short");
    // One byte under the limit, which is enough for the length message.
    shortFile.resize(127);
    Write(PackagedLua("Hotfix/myHotfix"), shortFile);
    host->Fixing();
    EXPECT_TRUE(Logged(address + " length less than 128!"));
    EXPECT_EQ(till.Total(), "own");

    // Drops the lines of the two refusals, so the count below covers this run alone.
    errors.clear();
    Write(PackagedLua("Hotfix/myHotfix"), Signed(""));
    host->Fixing();
    EXPECT_EQ(errors.size(), 1u) << "only the probe's line";
    EXPECT_EQ(till.Total(), "own");
}

TEST_F(LuaHostTest, ErrorInTheModuleIsLoggedAndEarlierPatchesStay) {
    Write(PackagedLua("Hotfix/myHotfix"),
          Signed("hotfix(Classes.Till, 'Total', function() return 'early' end)\nerror('stop here')"));
    host->Fixing();
    EXPECT_TRUE(Logged("Lua_1/Hotfix/myHotfix.lua:2: stop here"));
    EXPECT_EQ(till.Total(), "early");
}

TEST_F(LuaHostTest, ScriptsByTextOrNameNeedAnEnvironmentAndOnlyLogFailures) {
    // Before Fixing there is no environment, and both calls return without logging anything.
    host->SafeDoString("error('x')");
    host->LoadScript("anything");
    EXPECT_TRUE(errors.empty());

    Write(PackagedLua("Hotfix/myHotfix"), Signed("loaded = (loaded or 0) + 1"));
    host->Fixing();
    errors.clear();
    host->SafeDoString("error('bad move')");
    ASSERT_EQ(errors.size(), 1u);
    // rfind from position 0 tests for a prefix; the rest of the traceback is left open because it
    // depends on the call stack.
    EXPECT_EQ(errors[0].rfind("msg == Lua exception : [string \"chunk\"]:1: bad move\n stack traceback", 0), 0u)
        << errors[0];

    // The name stays a name: text that looks like code is never run.
    errors.clear();
    host->LoadScript("x') marker = true --");
    EXPECT_TRUE(host->hotfixEnv->Globals().Get("marker").IsNone());
    // The complete text appears as the module name, so it was passed on as data and not pasted
    // into a chunk.
    EXPECT_TRUE(Logged("no module 'x') marker = true --'"));
    host->LoadScript("myHotfix");
    // Fixing already ran the module once; a second run of its text would have made this 2.
    EXPECT_EQ(host->hotfixEnv->Globals().Get("loaded").AsInt(), 1);
}

// Every type offered to scripts is a class that they reach; a signed script reads game time,
// writes the log and picks an easing through them.
TEST_F(LuaHostTest, ASignedScriptReadsGameTimeWritesTheLogAndPicksAnEasing) {
    // Catches a misspelt or unregistered entry in the list, which would otherwise go unnoticed
    // until a script needed it.
    for (const auto& name : LuaBindingConfig::ScriptCallableTypes)
        EXPECT_NE(engine::reflect::Registry::Find(name), nullptr) << name << " names no class";
    engine::Time::Advance(0.5f);
    // The signed hot-fix module, as a content update would ship it.
    Write(PackagedLua("Hotfix/myHotfix"),
          Signed("Classes.Log.Error(string.format('time %.2f', Classes.Time.time()))\n"
                 "Classes.Log.Error(string.format('eased %.2f', Classes.Ease.Evaluate(Classes.Ease.OutQuad, 0.5)))\n"
                 "Classes.Log.Error('loops ' .. Classes.LoopType.Yoyo)"));
    host->Fixing();
    // errors[0] is the line about finding the file, so a failure of the script itself would be in
    // errors[1].
    EXPECT_TRUE(Logged("time 0.50")) << (errors.size() > 1 ? errors[1] : "");
    EXPECT_TRUE(Logged("eased 0.75"));  // out-quad: 1 - (1 - t)^2
    EXPECT_TRUE(Logged("loops 1"));
}

// A signed script hands over a function for a picture to draw with and one for a JSON object; both
// kinds are listed callbacks, and the script sees what they receive.
TEST_F(LuaHostTest, ASignedScriptTakesAPictureAndAJsonObjectThroughItsCallbacks) {
    // Checks the listing first, so a missing callback type is reported by field name and not as a
    // failed assignment inside the script.
    for (const char* field : {"onTexture", "onJson"}) {
        const auto* info = engine::reflect::InfoOf<Hands>().FindField(field);
        ASSERT_TRUE(info);
        EXPECT_TRUE(LuaBindingConfig::Make().BindsCallback(info->type)) << field;
    }
    Write(PackagedLua("Hotfix/myHotfix"),
          Signed("Classes.Hands.onTexture = function(t) Classes.Hands.kept = t end\n"
                 "Classes.Hands.onJson = function(o)\n"
                 "  Classes.Log.Error('json ' .. o[1][1] .. '=' .. o[1][2] .. ' ' .. o[2][1] .. '=' .. #o[2][2])\n"
                 "end"));
    host->Fixing();
    ASSERT_TRUE(Hands::onTexture && Hands::onJson) << (errors.size() > 1 ? errors[1] : "");
    engine::Texture texture(3, 2);
    Hands::onTexture(engine::Ref<engine::Texture>(&texture));
    Hands::onJson(Util::Json::parse(R"({"status":200,"list":[1,2,3]})"));
    EXPECT_EQ(Hands::kept.Get(), &texture);
    // These statics outlive the test. Emptying them drops the Lua functions before the fixture is
    // torn down and the reference before the local texture ends.
    Hands::onTexture = nullptr;
    Hands::onJson = nullptr;
    Hands::kept = nullptr;
    EXPECT_TRUE(Logged("json status=200 list=3"));
}

TEST_F(LuaHostTest, StartGameRunsTheSignedMainModule) {
    Write(WritableLua("GameMain"), Signed("return { Init = function() started = true end }"));
    host->StartGame();  // no environment yet: nothing happens
    // GameMain runs inside the environment that Fixing creates, so even a game with nothing to
    // patch needs a hot-fix module first.
    Write(PackagedLua("Hotfix/myHotfix"), Signed(""));
    host->Fixing();
    host->StartGame();
    EXPECT_TRUE(host->hotfixEnv->Globals().Get("started").AsBool());
}

TEST_F(LuaHostTest, StartGameRaisesAFailedCheck) {
    Write(PackagedLua("Hotfix/myHotfix"), Signed(""));
    host->Fixing();
    auto file = Signed("return { Init = function() started = true end }");
    // Overwrites the last letter of the final 'end', so the content no longer fits its signature.
    file.back() = ' ';
    Write(WritableLua("GameMain"), file);
    // Fixing logs a refused file and carries on, but here the error reaches the caller, and Init
    // never runs.
    EXPECT_THROW(host->StartGame(), engine::script::ScriptError);
    EXPECT_TRUE(host->hotfixEnv->Globals().Get("started").IsNone());
}

}  // namespace

namespace {

TEST(GameBinding, ScriptsSeeTheListedClassesOfTheGameAndEngineOnly) {
    engine::script::LuaEnv env(LuaBindingConfig::Make());
    // The assignment goes through to the C++ static, which is read back after the loop. Of the
    // names looked up, the first four must be open and the last three must read as nil.
    auto r = env.DoString(R"(
        Classes.Modules._gameIsCanStart = true
        return Classes.Modules ~= nil, Classes.LuaScript ~= nil, Classes.SceneObject ~= nil, Classes.Till ~= nil,
               Classes.Event == nil, Classes.PersistentCall == nil, Classes.LuaBindingConfig == nil)",
                          "chunk");
    for (size_t i = 0; i < r.size(); ++i) EXPECT_TRUE(r[i].AsBool()) << "result " << i;
    EXPECT_TRUE(Modules::_gameIsCanStart);
}

}  // namespace
