/*
 * Exercises the reflection layer on one small class whose constructor and methods can be replaced
 * at run time. DESCRIBE publishes fields and methods by name, the HOTFIX macros at the head of
 * each body consult the matching slot, and arguments and results cross as lists of Value. Slots
 * belong to the class rather than to an object, so a test that fills one must clear it before it
 * ends, or later Counters would run the replacement.
 */
#include <gtest/gtest.h>

#include "engine/reflect/Describe.h"
#include "engine/script/Hotfix.h"

namespace {

struct Point {
    float x = 0, y = 0;
};

class Counter {
    PATCHABLE(Counter)
public:
    // The hook sits in the body, after the member initialisers, so a patch finds total already set
    // to 0.
    Counter() { HOTFIX_CTOR(); }
    int Add(int by) {
        HOTFIX_OVERLOAD(Add, int(int), by);
        total += by;
        return total;
    }
    void Add(int by, int times) {
        HOTFIX_OVERLOAD(Add, void(int, int), by, times);
        total += by * times;
    }
    // The reference is an out parameter: through reflection it comes back as a second result,
    // after the bool.
    bool Split(int value, std::string& text) {
        HOTFIX(Split, value, text);
        text = std::to_string(value);
        return true;
    }
    static int Twice(int v) {
        HOTFIX_STATIC(Counter, Twice, v);
        return 2 * v;
    }
    int total = 0;

private:
    std::string secret = "hidden";
    Point where;
};

}  // namespace

DESCRIBE(Point, x, y)
DESCRIBE(Counter, total, secret, where, (Add, int(int)), (Add, void(int, int)), Split, Twice)

using engine::reflect::InfoOf;
using engine::reflect::Value;

TEST(Reflect, FieldsIncludingPrivateCrossAsValues) {
    Counter c;
    const auto& info = InfoOf<Counter>();
    EXPECT_EQ(info.name, "Counter");
    EXPECT_TRUE(info.patchable);
    EXPECT_EQ(info.FindField("secret")->get(&c).AsText(), "hidden");
    info.FindField("total")->set(&c, Value(41));
    EXPECT_EQ(c.total, 41);
    // A described struct crosses boxed, together with its class.
    Value where = info.FindField("where")->get(&c);
    ASSERT_EQ(where.GetKind(), Value::Kind::Boxed);
    EXPECT_EQ(where.AsBoxed().cls->name, "Point");
    EXPECT_EQ(engine::reflect::Registry::Find("Point"), &InfoOf<Point>());
}

TEST(Reflect, MethodsByValueWithOverloadsAndOutParameters) {
    Counter c;
    auto adds = InfoOf<Counter>().FindMethods("Add");
    ASSERT_EQ(adds.size(), 2u);
    // The number in a slot's name counts the overloads from 0 in the order DESCRIBE lists them.
    EXPECT_EQ(adds[0]->SlotName(), "__Hotfix0_Add");
    EXPECT_EQ(adds[1]->SlotName(), "__Hotfix1_Add");
    Value args[] = {Value(3), Value(4)};
    EXPECT_EQ(adds[0]->invoke(&c, std::span(args, 1))[0].AsInt(), 3);
    // The call above left total at 3, and 3 * 4 is added to it, giving 15.
    adds[1]->invoke(&c, std::span(args));
    EXPECT_EQ(c.total, 15);
    auto results = InfoOf<Counter>().FindMethods("Split")[0]->invoke(&c, std::span(args, 1));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].AsBool());
    EXPECT_EQ(results[1].AsText(), "3");
}

TEST(Reflect, FilledSlotReplacesTheBodyAndEmptyingRestoresIt) {
    Counter c;
    auto& slot = *InfoOf<Counter>().FindMethods("Add")[0]->slot;
    // For a method the object itself is a[0], so the first argument is a[1]: 2 * 100 gives 200.
    // The body is skipped, which is why total stays 0 and the call after Clear returns 2.
    slot.Set([](std::span<const Value> a) -> engine::reflect::ValueList { return {Value(a[1].AsInt() * 100)}; });
    EXPECT_EQ(c.Add(2), 200);
    EXPECT_EQ(c.total, 0);
    slot.Clear();
    EXPECT_EQ(c.Add(2), 2);

    auto& split = *InfoOf<Counter>().FindMethods("Split")[0]->slot;
    split.Set([](std::span<const Value>) -> engine::reflect::ValueList { return {Value(false), Value("patched")}; });
    std::string text;
    EXPECT_FALSE(c.Split(5, text));
    EXPECT_EQ(text, "patched");
    split.Clear();

    auto& twice = *InfoOf<Counter>().FindMethods("Twice")[0]->slot;
    // A static method has no object in front, so its argument is a[0].
    twice.Set([](std::span<const Value> a) -> engine::reflect::ValueList { return {Value(a[0].AsInt() + 1)}; });
    EXPECT_EQ(Counter::Twice(4), 5);
    twice.Clear();
}

TEST(Reflect, ConstructorPatchRunsAfterOwnSetUp) {
    engine::reflect::CtorSlotOf<Counter>.Set([](std::span<const Value> a) -> engine::reflect::ValueList {
        auto& box = a[0].AsBoxed();
        auto* self = static_cast<Counter*>(box.ptr.get());
        self->total += 7;
        return {};
    });
    Counter c;
    EXPECT_EQ(c.total, 7);
    engine::reflect::CtorSlotOf<Counter>.Clear();
}
