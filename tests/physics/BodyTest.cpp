#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

Rigidbody2D& Body(const char* name, Vec2 at, bool trigger = false) {
    SceneObject& o = SceneObject::Create(name);
    o.transform().SetPosition(Vec3(at, 0));
    Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
    o.AddComponent<CircleCollider2D>().isTrigger = trigger;
    return rb;
}

constexpr float kStep = Physics2D::kFixedStep;
constexpr float kG = 9.81f;

}  // namespace

TEST_F(PhysicsTest, BodyFallsUnderGravityAndWritesItsPlaceBack) {
    Rigidbody2D& solid = Body("Solid", {0, 0});
    Rigidbody2D& trigger = Body("Trigger", {5, 0}, true);  // a trigger alone still has its mass
    EXPECT_EQ(Physics2D::gravity(), Vec2(0, -kG));
    Steps(50);  // one second
    // Semi-implicit Euler: after n steps the fall is g dt^2 n(n+1)/2.
    float fall = kG * kStep * kStep * 50 * 51 / 2;
    for (Rigidbody2D* rb : {&solid, &trigger}) {
        EXPECT_NEAR(rb->transform().position().y, -fall, 1e-3) << rb->GetName();
        EXPECT_NEAR(rb->velocity().y, -kG, 1e-3);
        EXPECT_FLOAT_EQ(rb->position().y, rb->transform().position().y);
    }
    EXPECT_FLOAT_EQ(trigger.transform().position().x, 5);

    Rigidbody2D& floating = Body("Floating", {0, 0});
    floating.gravityScale = 0;  // a field change reaches the body at the next step
    Rigidbody2D& fixed = Body("Fixed", {0, 0});
    fixed.bodyType = RigidbodyType2D::Static;
    Steps(10);
    EXPECT_FLOAT_EQ(floating.transform().position().y, 0);
    EXPECT_FLOAT_EQ(fixed.transform().position().y, 0);
}

TEST_F(PhysicsTest, ForceActsForOneStepAndImpulseAtOnce) {
    Rigidbody2D& rb = Body("Pushed", {0, 0});
    rb.gravityScale = 0;
    rb.mass = 2;
    Steps(1);
    rb.AddForce(Vec2(100, 0));
    EXPECT_FLOAT_EQ(rb.velocity().x, 0);
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, 100 / 2.0f * kStep, 1e-5);  // 1 m/s
    Steps(20);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-5);
    rb.AddForce(Vec2(0, 4), ForceMode2D::Impulse);
    EXPECT_NEAR(rb.velocity().y, 2, 1e-5);

    // The knife: mass 1, a throw of 1300 for one step, gravity on; it crosses the field
    // (from the bottom edge to the top, 10 units) in about 0.4 s.
    Rigidbody2D& knife = Body("Knife", {0, -5}, true);
    knife.bodyType = RigidbodyType2D::Kinematic;
    Steps(3);
    knife.bodyType = RigidbodyType2D::Dynamic;
    knife.AddForce(Vec2(0, 1300));
    int steps = 0;
    while (knife.transform().position().y < 5 && steps < 100) {
        Steps(1);
        ++steps;
    }
    EXPECT_NEAR(steps * kStep, 0.4f, 0.021f);
}

TEST_F(PhysicsTest, TorqueTurnsAndFreezeRotationHolds) {
    SceneObject& o = SceneObject::Create("Spun");
    Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>();
    rb.gravityScale = 0;
    rb.angularDrag = 0;
    rb.AddTorque(10);
    Steps(1);
    // A unit box of mass 1 has inertia 1/6: 10 * 0.02 * 6 = 1.2 rad/s.
    EXPECT_NEAR(rb.angularVelocity(), 1.2f * 57.29578f, 0.05f);
    Steps(10);
    EXPECT_NEAR(o.transform().rotationZ(), rb.angularVelocity() * 11 * kStep, 0.5f);
    rb.constraints = kFreezeRotation | kFreezePositionX;
    rb.SetVelocity(Vec2(3, 1));
    float angle = o.transform().rotationZ();
    float x = o.transform().position().x;
    rb.AddTorque(50);
    Steps(10);
    EXPECT_NEAR(o.transform().rotationZ(), angle, 1e-3);
    EXPECT_FLOAT_EQ(o.transform().position().x, x);
    EXPECT_NEAR(o.transform().position().y, 10 * kStep, 1e-4);
}

TEST_F(PhysicsTest, MovingOrTurningTheTransformMovesTheBody) {
    Rigidbody2D& rb = Body("Moved", {0, 0});
    rb.gravityScale = 0;
    rb.SetVelocity(Vec2(1, 0));
    Steps(5);
    rb.transform().SetPosition(Vec3(10, 3, 0));
    rb.transform().SetRotationZ(90);
    Steps(1);
    EXPECT_NEAR(rb.position().x, 10 + kStep, 1e-5);
    EXPECT_NEAR(rb.position().y, 3, 1e-5);
    EXPECT_NEAR(rb.rotation(), 90, 1e-3);
    EXPECT_NEAR(rb.velocity().x, 1, 1e-5);  // a move keeps the velocity

    // Hidden, the body leaves the world; shown again, it starts where the transform is.
    int bodies = Physics2D::BodyCount();
    rb.gameObject().SetActive(false);
    Steps(1);
    EXPECT_EQ(Physics2D::BodyCount(), bodies - 1);
    rb.transform().SetPosition(Vec3(-4, 0, 0));
    rb.gameObject().SetActive(true);
    Steps(1);
    EXPECT_NEAR(rb.position().x, -4 + kStep, 1e-5);
}

TEST_F(PhysicsTest, HingeRidesATurningAndMovingParent) {
    SceneObject& shape = SceneObject::Create("Shape");
    shape.transform().SetPosition(Vec3(0, 1.8f, 0));
    SceneObject& point = SceneObject::Create("Point");
    point.transform().SetParent(&shape.transform(), false);
    point.transform().SetLocalPosition(Vec3(1, 0, 0));
    SceneObject& target = SceneObject::Create("Target");
    target.transform().SetParent(&point.transform(), false);
    Rigidbody2D& rb = target.AddComponent<Rigidbody2D>();
    target.AddComponent<CircleCollider2D>().isTrigger = true;
    HingeJoint2D& hinge = target.AddComponent<HingeJoint2D>();
    JointMotor2D m = hinge.motor;
    m.motorSpeed = 90;
    hinge.motor = m;
    hinge.useMotor = true;

    // The shape turns 45 degrees a second and the target spins on its own at 90.
    for (int frame = 1; frame <= 120; ++frame) {
        shape.transform().SetRotationZ(45.0f * frame / 60);
        Frames(1);
    }
    Vec3 at = target.transform().position();
    EXPECT_NEAR(at.x, std::cos(glm::radians(90.0f)), 0.01f);
    EXPECT_NEAR(at.y, 1.8f + std::sin(glm::radians(90.0f)), 0.01f);
    // Two seconds of motor against the parent, less the first step's start.
    float spin = target.transform().rotationZ() - shape.transform().rotationZ();
    EXPECT_NEAR(spin, 180, 4);
    EXPECT_NEAR(rb.angularVelocity(), 90, 1);

    shape.transform().SetPosition(Vec3(-1, 0, 0));
    Frames(2);
    EXPECT_NEAR(target.transform().position().x, -1, 0.01f);
    EXPECT_NEAR(target.transform().position().y, 1, 0.01f);

    m.motorSpeed = -30;
    hinge.motor = m;
    Steps(3);
    EXPECT_NEAR(rb.angularVelocity(), -30, 1);
    hinge.SetEnabled(false);  // without the pin it falls
    Steps(25);
    EXPECT_LT(target.transform().position().y, 0.5f);
}
