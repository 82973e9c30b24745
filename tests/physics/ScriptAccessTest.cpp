// Templates and scripts reach the physics components through their class descriptions.
#include "PhysicsFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/Describe.h"

using namespace engine;
using reflect::Registry;
using reflect::Value;

// The body is set up, pushed and read back through descriptions, with the typed references kept
// for the receiver pointers and one direct check of the radius.
TEST_F(PhysicsTest, FieldsAndMethodsByDescription) {
    SceneObject& o = SceneObject::Create("O");
    const reflect::ClassInfo* rbInfo = Registry::Find("Rigidbody2D");
    const reflect::ClassInfo* circleInfo = Registry::Find("CircleCollider2D");
    const reflect::ClassInfo* hingeInfo = Registry::Find("HingeJoint2D");
    // A fatal assert, since the three descriptions are dereferenced below and a null one would
    // crash the run instead of failing this test.
    ASSERT_TRUE(rbInfo && circleInfo && hingeInfo);
    auto& rb = static_cast<Rigidbody2D&>(o.AddComponent(*rbInfo));
    auto& circle = static_cast<CircleCollider2D&>(o.AddComponent(*circleInfo));
    rbInfo->FindField("gravityScale")->set(&rb, Value(0.0));
    rbInfo->FindField("mass")->set(&rb, Value(4.0));
    circleInfo->FindField("radius")->set(&circle, Value(0.25));
    const reflect::ClassInfo* owner = nullptr;
    // isTrigger belongs to the base class, so the lookup has to climb from the circle's
    // description, and owner reports where it was found.
    EXPECT_NE(circleInfo->FindField("isTrigger", &owner), nullptr);
    EXPECT_EQ(owner->name, "Collider2D");

    Value force = reflect::ToValue(Vec2(8, 0));
    Value args[] = {force, Value(static_cast<int>(ForceMode2D::Force))};
    rbInfo->FindMethods("AddForce")[0]->invoke(&rb, std::span<const Value>(args));
    Steps(1);
    reflect::ValueList v = rbInfo->FindMethods("velocity")[0]->invoke(&rb, {});
    // A force of 8 on a mass of 4 accelerates by 2, so one step leaves a speed of 2 times
    // kFixedStep.
    EXPECT_NEAR(reflect::FromValue<Vec2>(v[0]).x, 8 / 4.0f * Physics2D::kFixedStep, 1e-6);
    EXPECT_FLOAT_EQ(circle.radius, 0.25f);
    EXPECT_NE(Registry::Find("Physics2D")->FindMethods("OverlapCircleAll").size(), 0u);
    EXPECT_NE(hingeInfo->FindField("motor"), nullptr);
}
