// The walk over patchable classes finds each kind of forgotten or misplaced hook.
#include <gtest/gtest.h>

#include "PatchWalk.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Hotfix.h"
#include "engine/time/Routine.h"

namespace {

// Shows the right hook for each kind of member: constructor, output parameter, overloads, static
// method, routine, and references returned and received. The walk must find no problem in it.
class WalkGood : public engine::Component {
    PATCHABLE(WalkGood, engine::Component)
public:
    WalkGood() { HOTFIX_CTOR(); }
    int Score(int a, std::string& out) {
        HOTFIX(Score, a, out);
        return a;
    }
    // Both overloads share a name, so each hook also gives its signature to pick its own slot.
    void Pick(int a) { HOTFIX_OVERLOAD(Pick, void(int), a); }
    void Pick(int a, int b) { HOTFIX_OVERLOAD(Pick, void(int, int), a, b); }
    static int Count() {
        HOTFIX_STATIC(WalkGood, Count);
        return 0;
    }
    engine::Routine Play() {
        HOTFIX_ROUTINE(Play);
        co_return;
    }
    // The walk's recorder returns nothing, which may not convert to a reference. The walk catches
    // that exception and still counts the call, so the method passes.
    engine::SceneObject& Holder() {
        HOTFIX(Holder);
        return gameObject();
    }
    void Touch(engine::Component& other) { HOTFIX(Touch, other); }
};

// Has no default constructor and no description, so the walk cannot supply one as an argument.
struct Token {
    explicit Token(int) {}
};

// Not an engine::Object, so the walk makes it as a boxed value. It has no described methods, which
// leaves the constructor's slot as its only one.
struct WalkRecord {
    PATCHABLE(WalkRecord)
public:
    WalkRecord() { HOTFIX_CTOR(); }
    int points = 0;
};

class WalkBroken : public engine::Object {
    PATCHABLE(WalkBroken)
public:
    WalkBroken() = default;  // no constructor hook
    int Forgot(int a) { return a; }
    // Calling this raises the count of the two-argument slot and leaves its own at 0, so it is
    // reported. The other overload is then measured from 1 to 2, a rise of one, and passes.
    void Pick(int a) { HOTFIX_OVERLOAD(Pick, void(int, int), a, 0); }  // the other overload's slot
    void Pick(int a, int b) { HOTFIX_OVERLOAD(Pick, void(int, int), a, b); }
    static int Count() { return 1; }
    engine::Routine Play() { co_return; }
    void Unreachable(Token t) { HOTFIX(Unreachable, t); }
};

// Described but not patchable: it has no slots to walk and is reported only because the list in
// Walk names it.
class WalkListedOnly : public engine::Object {
    DESCRIBED(WalkListedOnly)
public:
    void Run() {}
};

}  // namespace

DESCRIBE(WalkGood, Score, (Pick, void(int)), (Pick, void(int, int)), Count, Play, Holder, Touch)
DESCRIBE(WalkRecord, points)
DESCRIBE(WalkBroken, Forgot, (Pick, void(int)), (Pick, void(int, int)), Count, Play, Unreachable)
DESCRIBE(WalkListedOnly, Run)

namespace {

PatchWalkReport Walk() {
    engine::script::BindingConfig config;
    config.hotfixTypes = {"WalkListedOnly", "WalkNotBuiltYet"};
    // The name filter keeps the program's other patchable classes out of the counts below.
    return WalkPatchable(config, [](const engine::reflect::ClassInfo& c) { return c.name.starts_with("Walk"); });
}

TEST(PatchWalk, HookedClassesPassAndEveryKindOfMissingHookIsFound) {
    PatchWalkReport report = Walk();
    EXPECT_EQ(report.classes, 3);
    // WalkGood has seven methods and a constructor, WalkRecord a constructor only, and WalkBroken
    // six methods and a constructor.
    EXPECT_EQ(report.slots, 8 + 1 + 7);
    std::vector<std::string> expected = {
        "WalkListedOnly: on the hot-fix list, but not PATCHABLE: its methods carry no hook",
        "WalkBroken.ctor: the constructor does not end with HOTFIX_CTOR()",
        "WalkBroken.__Hotfix0_Forgot: the method does not reach its slot: its hook is missing or names another",
        "WalkBroken.__Hotfix0_Pick: the method does not reach its slot: its hook is missing or names another",
        "WalkBroken.__Hotfix0_Count: the method does not reach its slot: its hook is missing or names another",
        "WalkBroken.__Hotfix0_Play: the method does not reach its slot: its hook is missing or names another",
        "WalkBroken.Unreachable: cannot be called through its description (its parameters need defaults)",
    };
    // Problems come in the order of the registry, so both lists are sorted before they are
    // compared.
    std::sort(expected.begin(), expected.end());
    std::sort(report.problems.begin(), report.problems.end());
    EXPECT_EQ(report.problems, expected);
    EXPECT_EQ(report.notDescribed, std::vector<std::string>{"WalkNotBuiltYet"});
}

}  // namespace
