// Scripts reach tweens and delayed calls only through the class descriptions: what they see.
#include "TimeFixture.h"
#include "engine/reflect/Describe.h"
#include "engine/time/Tweens.h"

using namespace engine;
using reflect::Registry;
using reflect::Value;
using reflect::ValueList;

namespace {

// Calls a described method as a script would, with a null self for static ones. An unknown class
// or method throws, which fails the test with the name in the message.
ValueList Call(const char* cls, const char* method, void* self, ValueList args) {
    const reflect::ClassInfo* info = Registry::Find(cls);
    if (!info) throw std::runtime_error(std::string("no class ") + cls);
    // Overloads are told apart by argument count alone; the first match runs, and argument types
    // are not compared here.
    for (const reflect::MethodInfo* m : info->FindMethods(method))
        if (m->arity == static_cast<int>(args.size())) return m->invoke(self, args);
    throw std::runtime_error(std::string("no method ") + method);
}

struct Holder : Component {
    float value = 0;
};

}  // namespace

TEST_F(TimeTest, ScriptsStartChainAndKillTweensByDescription) {
    Holder& h = SceneObject::Create("H").AddComponent<Holder>();
    float seen = -1;
    bool done = false;
    reflect::Function onValue = [&](std::span<const Value> a) -> ValueList {
        seen = static_cast<float>(a[0].AsNumber());
        return {};
    };
    // The arguments are owner, start, end, seconds and setter. The handle comes back as the single
    // result, boxed with its class.
    ValueList made = Call("Tweens", "Value", nullptr, {Value(Ref<Object>(&h)), 0.0, 10.0, 1.0, Value(onValue)});
    ASSERT_EQ(made.size(), 1u);
    const reflect::Boxed& tween = made[0].AsBoxed();
    EXPECT_EQ(tween.cls->name, "Tween");
    reflect::Function onDone = [&](std::span<const Value>) -> ValueList {
        done = true;
        return {};
    };
    // Without this the default ease would give 7.5 after half a second, not the 5 expected below.
    Call("Tween", "SetEase", tween.ptr.get(), {static_cast<int>(Ease::Linear)});
    Call("Tween", "OnComplete", tween.ptr.get(), {Value(onDone)});
    Frames(30);
    EXPECT_NEAR(seen, 5, 1e-3);
    // `true` asks for the end first: the setter gets 10 and the completion callback runs before
    // the call returns.
    Call("Tween", "Kill", tween.ptr.get(), {true});
    EXPECT_FLOAT_EQ(seen, 10);
    EXPECT_TRUE(done);
    // The boxed handle can still be asked after its tween has ended.
    EXPECT_FALSE(Call("Tween", "IsActive", tween.ptr.get(), {})[0].AsBool());
    // The upper bound is excluded, so 3 is the single possible result and no seed is needed.
    EXPECT_EQ(Call("Random", "RangeInt", nullptr, {3, 4})[0].AsInt(), 3);
    ASSERT_NE(Registry::Find("Timers"), nullptr);
    ASSERT_NE(Registry::Find("AnimationCurve"), nullptr);
    ASSERT_NE(Registry::Find("Clock"), nullptr);
}
