// The Lua environment: values both ways, environment tables, errors, and what scripts cannot do.
#include <gtest/gtest.h>

#include <fstream>

#include "SignedScriptFixture.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Log.h"
#include "engine/script/LuaError.h"

namespace {

// Stall holds this record both through a shared pointer and by value, and the two cross into Lua
// differently.
struct Tally {
    int points = 0;
    std::string who;
};

int trackersAlive = 0;
// Counts live instances, so a test can tell whether a C++ frame was properly unwound when a Lua
// error passed through it.
struct Tracker {
    Tracker() { ++trackersAlive; }
    ~Tracker() { --trackersAlive; }
};

class Stall : public engine::Object {
    DESCRIBED(Stall)
public:
    std::vector<int> prices;
    std::shared_ptr<Tally> best = std::make_shared<Tally>();
    Tally copy;
    engine::Ref<Stall> neighbour;
    std::function<void(std::string)> onSold;
    void Sell(const std::string& what) {
        if (onSold) onSold(what);
    }
    // Calls back into a script with a C++ object alive on this frame.
    void Run(std::function<void()> f) {
        Tracker t;
        f();
    }
    void Fail() { throw std::runtime_error("stall is closed"); }
};

}  // namespace

DESCRIBE(Tally, points, who)
DESCRIBE(Stall, prices, best, copy, neighbour, onSold, Sell, Run, Fail)

namespace {

using engine::reflect::Function;
using engine::reflect::Value;
using engine::reflect::ValueList;
using engine::script::BindingConfig;
using engine::script::LuaEnv;
using engine::script::LuaError;
using engine::script::ScriptError;

// Both callback types are needed: the first for assigning onSold, the second for passing a
// function to Run.
BindingConfig StallConfig() {
    BindingConfig config;
    config.callableTypes = {"Stall", "Tally"};
    config.callbackTypes = {typeid(std::function<void(std::string)>), typeid(std::function<void()>)};
    return config;
}

class LuaEnvTest : public SignedScriptFixture {
protected:
    void SetUp() override {
        SignedScriptFixture::SetUp();
        env.Globals().Set("stall", Value(engine::Ref<engine::Object>(&stall)));
    }
    ValueList Run(std::string_view code) { return env.DoString(code, "chunk"); }
    Stall stall;
    // Declared after stall and so destroyed before it, while the object that its globals refer to
    // still exists.
    LuaEnv env{StallConfig()};
};

TEST_F(LuaEnvTest, PlainValuesAndListsCrossBothWays) {
    // The vector reaches the chunk as its varargs. 41 + 1 stays an integer, the list is indexed
    // from 1 so d[2] is 2, and the trailing nil still counts, which makes seven results.
    auto r = env.DoString("local a, b, c, d = ... return a + 1, b .. '!', not c, #d, d[2], 1.5, nil", "chunk", nullptr,
                          std::vector<Value>{Value(41), Value("hi"), Value(false), Value(ValueList{1, 2, 3})});
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].GetKind(), Value::Kind::Int);
    EXPECT_EQ(r[0].AsInt(), 42);
    EXPECT_EQ(r[1].AsText(), "hi!");
    EXPECT_TRUE(r[2].AsBool());
    EXPECT_EQ(r[3].AsInt(), 3);
    EXPECT_EQ(r[4].AsInt(), 2);
    EXPECT_EQ(r[5].AsNumber(), 1.5);
    EXPECT_TRUE(r[6].IsNone());

    Run("stall.prices = {4, 5, 6}");
    EXPECT_EQ(stall.prices, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(Run("return #stall.prices")[0].AsInt(), 3);
}

TEST_F(LuaEnvTest, SharedRecordsCrossByReferenceAndValueRecordsAsCopies) {
    Run("local b = stall.best b.points = 9 b.who = 'ann'");
    EXPECT_EQ(stall.best->points, 9);
    EXPECT_EQ(stall.best->who, "ann");
    // Reading a record held by value yields a copy, so this write lands in a temporary and the C++
    // field stays 0. To change the field, a script edits its copy and assigns it back whole, as
    // the next chunk does.
    Run("stall.copy.points = 9");
    EXPECT_EQ(stall.copy.points, 0);
    Run("local c = stall.copy c.points = 4 stall.copy = c");
    EXPECT_EQ(stall.copy.points, 4);
}

TEST_F(LuaEnvTest, ObjectsKeepTheirIdentityAndADestroyedOneFailsCleanly) {
    auto other = std::make_unique<Stall>();
    stall.neighbour = other.get();
    env.Globals().Set("other", Value(engine::Ref<engine::Object>(other.get())));
    // rawequal bypasses metamethods, so the same object must come back as the very same Lua value
    // and not merely as one that compares equal.
    EXPECT_TRUE(Run("return stall.neighbour == other and rawequal(stall.neighbour, other)")[0].AsBool());
    other.reset();
    // After the object is gone, a field that pointed to it reads as nil, while a value the script
    // already held raises an error on use. The error names the cause, so it can be told from an
    // ordinary nil access.
    auto r = Run("return stall.neighbour, pcall(function() return other.prices end)");
    EXPECT_TRUE(r[0].IsNone());
    EXPECT_FALSE(r[1].AsBool());
    EXPECT_NE(r[2].AsText().find("destroyed"), std::string::npos) << r[2].AsText();
    env.Tick();
}

TEST_F(LuaEnvTest, FunctionsCrossBothWaysAndComeBackAsThemselves) {
    env.Globals().Set("twice", Value(Function([](std::span<const Value> a) -> ValueList {
                          return {Value(a[0].AsInt() * 2), Value("more")};
                      })));
    env.Globals().Set("same", Value(Function([](std::span<const Value> a) -> ValueList { return {a[0]}; })));
    // The call to same sits inside a comparison and yields one value; twice comes last in the
    // list, so both of its results are returned. The equality holds only if a Lua function that
    // passed through a C++ Value comes back unwrapped.
    auto r = Run("local f = function() end return same(f) == f, twice(21)");
    EXPECT_TRUE(r[0].AsBool());
    EXPECT_EQ(r[1].AsInt(), 42);
    EXPECT_EQ(r[2].AsText(), "more");

    // Taken out of an environment that ends with the inner block. The function must stay callable
    // afterwards with its captured k: 2 + 3 + 10 is 15, and the second result is 2 * 3 = 6.
    Value add;
    {
        LuaEnv scratch;
        add = scratch.DoString("local k = 10 return function(a, b) return a + b + k, a * b end", "chunk")[0];
    }
    Value args[] = {Value(2), Value(3)};
    auto sums = add.AsFunction()(args);
    EXPECT_EQ(sums[0].AsInt(), 15);
    EXPECT_EQ(sums[1].AsInt(), 6);

    Run("sold = {} stall.onSold = function(what) sold[#sold + 1] = what end");
    stall.Sell("melon");
    EXPECT_EQ(Run("return sold[1]")[0].AsText(), "melon");
}

TEST_F(LuaEnvTest, ErrorsCarryMessageAndTraceAndUnwindCppFrames) {
    try {
        Run("local function inner() error('boom') end\ninner()");
        FAIL();
    } catch (const LuaError& e) {
        // The message carries the chunk name and line, while the call stack is kept apart in
        // Trace.
        EXPECT_STREQ(e.what(), "[string \"chunk\"]:1: boom");
        EXPECT_NE(e.Trace().find("stack traceback"), std::string::npos);
        EXPECT_NE(e.Trace().find("inner"), std::string::npos);
    }
    EXPECT_THROW(Run("return +"), LuaError);

    // A C++ exception thrown by a bound method turns into a Lua error that pcall can catch, with
    // the text of what() as its value.
    auto r = Run("return pcall(function() stall:Fail() end)");
    EXPECT_FALSE(r[0].AsBool());
    EXPECT_EQ(r[1].AsText(), "stall is closed");

    // The error starts in Lua, crosses the C++ frame of Run and is caught in Lua again. Level 0
    // keeps a position from being put before the text, and a count of zero shows that the Tracker
    // on that frame was destroyed on the way.
    r = Run("return pcall(function() stall:Run(function() error('inside', 0) end) end)");
    EXPECT_EQ(r[1].AsText(), "inside");
    EXPECT_EQ(trackersAlive, 0);
}

TEST_F(LuaEnvTest, EnvironmentTableReadsThroughAndKeepsItsWrites) {
    Run("shared = 5");
    auto table = env.NewEnvTable();
    table.Set("self", Value(engine::Ref<engine::Object>(&stall)));
    // The name shared is not in the table, so the read falls through to the globals: 5 + 1 is 6.
    // The assignment to mine stays in the table, which is why the global of that name is still
    // nil.
    auto r = env.DoString("mine = shared + 1 return self == stall", "chunk", &table);
    EXPECT_TRUE(r[0].AsBool());
    EXPECT_EQ(table.Get("mine").AsInt(), 6);
    EXPECT_TRUE(env.Globals().Get("mine").IsNone());
    // A disposed table throws on access rather than answering with an empty value.
    table.Dispose();
    EXPECT_THROW(table.Get("mine"), engine::NullRef);
}

TEST_F(LuaEnvTest, ScriptsCannotReachFilesCModulesOrTheProcess) {
    // Harmless parts such as os.time stay, so the test also guards against removing a library as a
    // whole. Standard Lua has four package.searchers; a count of one leaves no room for the usual
    // file and C library searchers.
    auto r = Run(R"(
        return dofile == nil and loadfile == nil and io == nil and debug == nil
           and package.loadlib == nil and package.searchpath == nil and #package.searchers == 1
           and os.execute == nil and os.exit == nil and os.remove == nil and os.getenv == nil
           and type(os.time()) == 'number')");
    EXPECT_TRUE(r[0].AsBool());

    // A Lua file beside the process and a C library on the system are both out of reach.
    std::ofstream(folder / "evil.lua") << "evil = true";
    // Makes './?.lua' match the file just written, so a failing require is due to the environment
    // and not to a wrong path.
    std::filesystem::current_path(folder);
    r = Run(R"(
        package.path = './?.lua'
        package.cpath = '/usr/lib/x86_64-linux-gnu/?.so'
        local a, errA = pcall(require, 'evil')
        local b = pcall(require, 'liblua5.4')
        return a or b or evil ~= nil, errA)");
    EXPECT_FALSE(r[0].AsBool());
    EXPECT_NE(r[1].AsText().find("no module 'evil'"), std::string::npos) << r[1].AsText();
}

TEST_F(LuaEnvTest, PrecompiledChunksAreRefusedEverywhere) {
    // string.dump still works for scripts; it is loading the result that must fail, even when mode
    // 'b' asks for a binary chunk outright.
    auto r = Run(R"(
        local bin = string.dump(function() ran = true end)
        local f, err = load(bin, 'b', 'b')
        return f == nil and err:find('binary') ~= nil, bin)");
    EXPECT_TRUE(r[0].AsBool());
    std::string binary = r[1].AsText();
    // Makes sure that the bytes came through the conversion to text as a real precompiled chunk,
    // as the refusals below would prove nothing otherwise.
    ASSERT_EQ(binary.substr(0, 4), "\x1bLua");

    EXPECT_THROW(env.DoString(binary, "chunk"), LuaError);

    // Even a correctly signed precompiled module does not load.
    files["bin"] = Signed(binary);
    Serve(env);
    r = Run("return pcall(require, 'bin')");
    EXPECT_FALSE(r[0].AsBool());
    EXPECT_NE(r[1].AsText().find("binary"), std::string::npos) << r[1].AsText();
    EXPECT_TRUE(env.Globals().Get("ran").IsNone());
}

TEST_F(LuaEnvTest, SignedModulesLoadInOrderOfSearchersAndNameTheirFile) {
    // The module receives its name and its file as varargs and returns them, so the test can see
    // what the loader passed. The second require must give back the same table instead of running
    // the module again.
    files["util"] = Signed("return { name = ..., file = select(2, ...) }");
    Serve(env);
    auto r = Run("local m = require 'util' return m.name, m.file, require('util') == m");
    EXPECT_EQ(r[0].AsText(), "util");
    EXPECT_EQ(r[1].AsText(), "Lua_1/util.lua");
    EXPECT_TRUE(r[2].AsBool());
}

TEST_F(LuaEnvTest, TickLetsGoOfWhatDroppedHoldersKept) {
    Value held = Run(R"(
        collected = false
        local guard = setmetatable({}, {__gc = function() collected = true end})
        return function() return guard end)")[0];
    // Dropping the last C++ holder does not free the Lua function at once. A collection straight
    // after still finds guard reachable, and only after Tick has let go of the reference can its
    // finalizer run.
    held = Value();
    Run("collectgarbage() collectgarbage()");
    EXPECT_FALSE(env.Globals().Get("collected").AsBool());
    env.Tick();
    Run("collectgarbage() collectgarbage()");
    EXPECT_TRUE(env.Globals().Get("collected").AsBool());
}

TEST_F(LuaEnvTest, PrintGoesToTheLog) {
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    Run("print('a', 1, true, nil)");
    // Removed before the assertion, which may leave the test early: the sink writes to a local
    // vector.
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "a\t1\ttrue\tnil");
}

}  // namespace
