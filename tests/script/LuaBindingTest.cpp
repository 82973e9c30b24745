// The binding configuration decides which classes, members and callback types scripts see.
#include <gtest/gtest.h>

#include "engine/reflect/Describe.h"
#include "engine/script/Hotfix.h"
#include "engine/script/LuaEnv.h"

namespace {

// Declared with DESCRIBED rather than PATCHABLE, so scripts reach it only where a BindingConfig
// lists it, and may patch it only where hotfixTypes names it.
class Gadget : public engine::Object {
    DESCRIBED(Gadget)
public:
    int level = 1;
    // Static, so a value written by one test is still there for the next; a test that reads it
    // sets it first.
    static inline int made = 0;
    int Tune(int by) {
        HOTFIX(Tune, by);
        return level += by;
    }
    static int Made() { return made; }
    void Listen(std::function<void(int)> f) { f(level); }
    // Takes a callback type that GadgetConfig leaves out, as the counterpart of Listen, whose type
    // is listed.
    void Watch(std::function<void(double)> f) { f(level); }
    int Hidden() { return 1; }
    int Filtered() { return 2; }
};

// Derives from a listed class without being listed itself, which separates inherited members from
// its own.
class Widget : public Gadget {
    DESCRIBED(Widget, Gadget)
public:
    int extra = 7;
};

class Sealed : public engine::Object {
    DESCRIBED(Sealed)
public:
    int value = 3;
};

}  // namespace

DESCRIBE(Gadget, level, made, Tune, Made, Listen, Watch, Hidden, Filtered)
DESCRIBE(Widget, extra)
DESCRIBE(Sealed, value)

namespace {

using engine::reflect::Value;
using engine::script::BindingConfig;
using engine::script::LuaEnv;

BindingConfig GadgetConfig() {
    BindingConfig config;
    config.callableTypes = {"Gadget"};
    config.callbackTypes = {typeid(std::function<void(int)>)};
    config.hiddenMembers = {{"Gadget", "Hidden"}};
    // Returning true shuts a method out, so this filter removes Filtered and lets the others
    // through.
    config.methodFilter = [](const engine::reflect::ClassInfo&, const engine::reflect::MethodInfo& m) {
        return m.name == "Filtered";
    };
    return config;
}

// pcall(code) in env with the objects set: ok flag and message or result.
std::pair<bool, std::string> Try(LuaEnv& env, const std::string& code) {
    // The inner pcall turns a runtime error into false plus its message. A syntax error in code
    // still throws from DoString, because the whole chunk is compiled before pcall runs. tostring
    // makes the result comparable as text, so the number 6 arrives as "6" and a missing result as
    // "nil".
    auto r = env.DoString("local ok, v = pcall(function() " + code + " end) return ok, tostring(v)", "chunk");
    return {r[0].AsBool(), r[1].AsText()};
}

class BindingTest : public ::testing::Test {
protected:
    void Place(LuaEnv& env) {
        env.Globals().Set("gadget", Value(engine::Ref<engine::Object>(&gadget)));
        env.Globals().Set("widget", Value(engine::Ref<engine::Object>(&widget)));
        env.Globals().Set("sealed", Value(engine::Ref<engine::Object>(&sealed)));
    }
    Gadget gadget;
    Widget widget;
    Sealed sealed;
};

TEST_F(BindingTest, ClassesAreOpenOnlyWhenDescribedAndListed) {
    LuaEnv open(GadgetConfig());
    LuaEnv closed;
    Place(open);
    Place(closed);
    Gadget::made = 4;
    // Results are checked by position: classes that are unlisted or unknown read as nil instead of
    // raising an error. Tune called through the class takes the object as its first argument, and
    // 1 + 2 gives the 3 in r[7].
    auto r = open.DoString(
        "return Classes.Gadget ~= nil, Classes.Gadget == Classes.Gadget, Classes.Sealed, Classes.Widget, "
        "Classes.NoSuchClass, Classes.Gadget.made, Classes.Gadget.Made(), Classes.Gadget.Tune(gadget, 2), "
        "tostring(Classes.Gadget)",
        "chunk");
    EXPECT_TRUE(r[0].AsBool());
    EXPECT_TRUE(r[1].AsBool());
    EXPECT_TRUE(r[2].IsNone());
    EXPECT_TRUE(r[3].IsNone());
    EXPECT_TRUE(r[4].IsNone());
    EXPECT_EQ(r[5].AsInt(), 4);
    EXPECT_EQ(r[6].AsInt(), 4);
    EXPECT_EQ(r[7].AsInt(), 3);
    EXPECT_EQ(r[8].AsText(), "class Gadget");
    open.DoString("Classes.Gadget.made = 9", "chunk");
    EXPECT_EQ(Gadget::made, 9);

    EXPECT_TRUE(closed.DoString("return Classes.Gadget == nil", "chunk")[0].AsBool());
    // An object handed in through the globals does not open its class: with the default
    // configuration even a described field is refused.
    auto [ok, message] = Try(closed, "return gadget.level");
    EXPECT_FALSE(ok);
    EXPECT_NE(message.find("Gadget has no member 'level' open to scripts"), std::string::npos) << message;
}

TEST_F(BindingTest, AnObjectShowsOnlyTheMembersOfClassesThatAreOpen) {
    LuaEnv env(GadgetConfig());
    Place(env);
    // Tune belongs to the listed Gadget, so it works on a Widget: 1 + 5 is 6. The field extra
    // belongs to Widget and is refused on the very same object.
    EXPECT_EQ(Try(env, "return widget:Tune(5)"), std::make_pair(true, std::string("6")));
    EXPECT_FALSE(Try(env, "return widget.extra").first);
    EXPECT_FALSE(Try(env, "return sealed.value").first);
    EXPECT_FALSE(Try(env, "sealed.value = 1").first);
    EXPECT_EQ(sealed.value, 3);
}

TEST_F(BindingTest, HiddenAndFilteredMembersStayOut) {
    LuaEnv env(GadgetConfig());
    Place(env);
    EXPECT_FALSE(Try(env, "return gadget:Hidden()").first);
    EXPECT_FALSE(Try(env, "return gadget:Filtered()").first);
    EXPECT_TRUE(Try(env, "return gadget:Tune(0)").first);
}

TEST_F(BindingTest, ScriptFunctionsBecomeOnlyListedCallbackTypes) {
    LuaEnv env(GadgetConfig());
    Place(env);
    // Listen calls its argument before it returns, so got already holds the level, 1, when the
    // chunk reads it.
    auto [ok, seen] = Try(env, "local got gadget:Listen(function(v) got = v end) return got");
    EXPECT_TRUE(ok);
    EXPECT_EQ(seen, "1");
    auto [watchOk, message] = Try(env, "gadget:Watch(function(v) end)");
    EXPECT_FALSE(watchOk);
    EXPECT_NE(message.find("cannot become a std::function<void (double)>"), std::string::npos) << message;
}

TEST_F(BindingTest, HotfixListDecidesWhatMayBePatchedBeyondPatchableClasses) {
    LuaEnv plain(GadgetConfig());
    // The class is open here, yet patching needs a permission of its own, and the refused call
    // leaves the C++ body in place: 1 + 1 is 2.
    auto [ok, message] = Try(plain, "hotfix(Classes.Gadget, 'Tune', function() return 0 end)");
    EXPECT_FALSE(ok);
    EXPECT_NE(message.find("Gadget is not patchable"), std::string::npos) << message;
    EXPECT_EQ(gadget.Tune(1), 2);

    BindingConfig config = GadgetConfig();
    config.hotfixTypes = {"Gadget"};
    LuaEnv listed(config);
    listed.DoString("hotfix(Classes.Gadget, 'Tune', function(self, by) return -by end)", "chunk");
    // The patch runs in place of the body, so level stays at 2 while the call returns -1. Once nil
    // empties the slot, the body runs again and gives 2 + 1 = 3.
    EXPECT_EQ(gadget.Tune(1), -1);
    listed.DoString("hotfix(Classes.Gadget, 'Tune', nil)", "chunk");
    EXPECT_EQ(gadget.Tune(1), 3);
}

TEST_F(BindingTest, MethodCallsCheckTheirObjectAndArguments) {
    LuaEnv env(GadgetConfig());
    Place(env);
    // With a dot instead of a colon, 1 lands in the place of the object and is refused.
    EXPECT_FALSE(Try(env, "return gadget.Tune(1)").first);
    EXPECT_FALSE(Try(env, "return Classes.Gadget.Tune(sealed, 1)").first);
    EXPECT_FALSE(Try(env, "return gadget.nothing").first);
    EXPECT_FALSE(Try(env, "gadget.Tune = 1").first);
    EXPECT_FALSE(Try(env, "return gadget[1]").first);
    // A float with a whole value is accepted for an int field and reads back as an integer, hence
    // "12" and not "12.0".
    EXPECT_EQ(Try(env, "gadget.level = 12.0 return gadget.level").second, "12");
    EXPECT_EQ(Try(env, "gadget.level = 'high'"), std::make_pair(false, std::string("expected int, got text")));
}

}  // namespace
