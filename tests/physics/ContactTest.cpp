/*
 * Runs small scenes through the 2D physics and checks which contacts are reported, what overlap
 * queries find and where bodies come to rest. Most scenes place objects with Thing, give them
 * colliders and bodies, let frames or steps pass, then compare a Listener's record or a final
 * position. Records are compared whole, so a missing, repeated or misordered event fails a test.
 * Speeds and distances are chosen against the 0.02 s physics step, above all where a fast body
 * could jump over a thin shape between two steps.
 */
#include <map>

#include "PhysicsFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Records what it hears, and may disable the other side's collider on entering.
struct Listener : Component {
    // Events in the order they arrived, each named after the object on the other side.
    std::vector<std::string> heard;
    bool disableOther = false;
    // The entry is written down before the other side is disabled, so an exit caused by the
    // disabling can't come ahead of it in the record.
    void OnTriggerEnter(Component& other) override {
        heard.push_back("enter " + other.GetName());
        if (disableOther) other.SetEnabled(false);
    }
    void OnTriggerExit(Component& other) override { heard.push_back("exit " + other.GetName()); }
    void OnCollisionEnter(Component& other) override { heard.push_back("hit " + other.GetName()); }
};

SceneObject& Thing(const char* name, Vec2 at) {
    SceneObject& o = SceneObject::Create(name);
    o.transform().SetPosition(Vec3(at, 0));
    return o;
}

// Without gravity the given velocity stays constant until something is hit, which makes positions
// easy to work out. The caller adds the collider afterwards.
Rigidbody2D& Mover(SceneObject& o, Vec2 velocity) {
    Rigidbody2D& rb = o.AddComponent<Rigidbody2D>();
    rb.gravityScale = 0;
    rb.SetVelocity(velocity);
    return rb;
}

}  // namespace

TEST_F(PhysicsTest, BothSidesHearATriggerEvenWhenTheFirstDisablesTheOther) {
    SceneObject& knife = Thing("Knife", {0, -2});
    // The default radius is 0.5, so the two circles meet when the knife is 1 unit away, after
    // about 0.1 s of the half second played.
    Mover(knife, {0, 10});
    knife.AddComponent<CircleCollider2D>().isTrigger = true;
    Listener& knifeEars = knife.AddComponent<Listener>();
    knifeEars.disableOther = true;

    SceneObject& fruit = Thing("Fruit", {0, 0});
    fruit.AddComponent<CircleCollider2D>().isTrigger = true;
    Listener& fruitEars = fruit.AddComponent<Listener>();
    fruitEars.disableOther = true;

    Frames(30);
    // Whichever side hears first disables the other's collider; the other still hears the
    // entry, and each hears the exit that a disabled collider leaves behind.
    EXPECT_EQ(knifeEars.heard, (std::vector<std::string>{"enter Fruit", "exit Fruit"}));
    EXPECT_EQ(fruitEars.heard, (std::vector<std::string>{"enter Knife", "exit Knife"}));
    // Each collider can only have been disabled by the other side's entry handler, so finding both
    // disabled shows that both handlers ran.
    EXPECT_FALSE(knife.GetComponent<CircleCollider2D>()->enabled());
    EXPECT_FALSE(fruit.GetComponent<CircleCollider2D>()->enabled());
}

TEST_F(PhysicsTest, SolidBodiesHitAndTriggersReportEntryAndExit) {
    SceneObject& ground = Thing("Ground", {0, 0});
    // The ground and the zone have no rigidbody; they stay put, and still hear the ball.
    ground.AddComponent<BoxCollider2D>().size = Vec2(10, 1);
    Listener& groundEars = ground.AddComponent<Listener>();
    SceneObject& zone = Thing("Zone", {0, 3});
    zone.AddComponent<BoxCollider2D>().isTrigger = true;
    Listener& zoneEars = zone.AddComponent<Listener>();

    SceneObject& ball = Thing("Ball", {0, 5});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>().radius = 0.25f;
    Listener& ballEars = ball.AddComponent<Listener>();
    // The fall of 4.25 units takes about 0.93 s, so two seconds leave time to settle. A bounce
    // that broke contact and hit again would add a second "hit".
    Frames(120);
    EXPECT_EQ(ballEars.heard, (std::vector<std::string>{"enter Zone", "exit Zone", "hit Ground"}));
    EXPECT_EQ(zoneEars.heard, (std::vector<std::string>{"enter Ball", "exit Ball"}));
    EXPECT_EQ(groundEars.heard, (std::vector<std::string>{"hit Ball"}));
    // The ground's top is at 0.5 and the ball's radius is 0.25, which puts its centre at 0.75.
    EXPECT_NEAR(ball.transform().position().y, 0.75f, 0.02f);  // resting on the ground
}

TEST_F(PhysicsTest, OverlapCircleByLayerMask) {
    // The numbers match the layers in the rows below; a mask has one bit for each layer, so layer
    // 8 alone is 1 << 8.
    LayerMask::SetLayerName(8, "Fruit");
    LayerMask::SetLayerName(9, "Knife");
    int fruitMask = LayerMask::GetMask({"Fruit"});
    EXPECT_EQ(fruitMask, 1 << 8);
    EXPECT_EQ(LayerMask::NameToLayer("Knife"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);

    std::map<std::string, SceneObject*> at;
    struct Row {
        const char* name;
        Vec2 place;
        int layer;
        bool trigger;
    };
    // Against a query of radius 2, Edge at 2.4 reaches in to 1.9, while Far at 3 only reaches 2.5.
    // Edge is also the one solid collider, so queries have to find solids and triggers alike.
    const Row rows[] = {
        {"Near", {1, 0}, 8, true}, {"Edge", {2.4f, 0}, 8, false},  // reaches in with its radius
        {"Far", {3, 0}, 8, true},  {"OtherLayer", {0.5f, 0}, 9, true}, {"Hidden", {0, 1}, 8, true},
    };
    for (const Row& r : rows) {
        SceneObject& o = Thing(r.name, r.place);
        o.layer = r.layer;
        o.AddComponent<CircleCollider2D>().isTrigger = r.trigger;
        at[r.name] = &o;
    }
    // Hidden lies within the circle and on the right layer, so only its being inactive keeps it
    // out.
    at["Hidden"]->SetActive(false);
    // Seen at once, before any physics step.
    std::vector<std::string> names;
    for (Collider2D* c : Physics2D::OverlapCircleAll(Vec2(0), 2, fruitMask)) names.push_back(c->GetName());
    // Sorted so that the check doesn't depend on the order in which the query returns its hits.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Edge", "Near"}));
    // Without a mask OtherLayer joins Edge and Near, which makes three.
    EXPECT_EQ(Physics2D::OverlapCircleAll(Vec2(0), 2).size(), 3u);
    // Far spans 2.5 to 3.5 and Edge ends at 2.9, so this small circle can meet Far alone and the
    // single result is unambiguous.
    ASSERT_NE(Physics2D::OverlapCircle(Vec2(3.2f, 0), 0.1f, fruitMask), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2(3.2f, 0), 0.1f, fruitMask)->GetName(), "Far");
    EXPECT_EQ(Physics2D::OverlapCircle(Vec2(10, 10), 1, fruitMask), nullptr);

    // A moved or disabled collider is seen where it is now.
    at["Far"]->transform().SetPosition(Vec3(0, -1, 0));
    at["Near"]->GetComponent<CircleCollider2D>()->SetEnabled(false);
    names.clear();
    // Far now reaches into the circle from below. Near would still overlap it if enabled, and
    // Edge, starting at 1.9, is out of reach of the smaller radius.
    for (Collider2D* c : Physics2D::OverlapCircleAll(Vec2(0), 1, fruitMask)) names.push_back(c->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Far"}));
}

TEST_F(PhysicsTest, LayersThatIgnoreEachOtherNeitherHitNorTrigger) {
    Physics2D::IgnoreLayerCollision(10, 11);
    // Asked with the layers swapped, because the rule holds for the pair in either order.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(11, 10));
    SceneObject& floor = Thing("Floor", {0, 0});
    floor.layer = 11;
    floor.AddComponent<BoxCollider2D>().size = Vec2(10, 1);
    SceneObject& zone = Thing("Zone", {0, -3});
    zone.layer = 11;
    zone.AddComponent<BoxCollider2D>().isTrigger = true;
    Listener& zoneEars = zone.AddComponent<Listener>();
    SceneObject& ball = Thing("Ball", {0, 2});
    ball.layer = 10;
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();
    Frames(90);
    // The zone ends at -3.5 and the ball's radius is 0.5, so below -4 the ball has passed the
    // floor and the whole zone, and the zone's empty record means something.
    EXPECT_LT(ball.transform().position().y, -4);
    EXPECT_TRUE(zoneEars.heard.empty());
    Physics2D::IgnoreLayerCollision(10, 11, false);
    ball.transform().SetPosition(Vec3(0, 2, 0));
    // Moving the transform keeps the velocity, so the speed gained in 1.5 s of falling has to be
    // cleared before the second drop.
    ball.GetComponent<Rigidbody2D>()->SetVelocity(Vec2(0));
    Frames(60);
    // With the pair colliding again the ball rests at 0.5 for the floor's top plus 0.5 for its
    // radius.
    EXPECT_NEAR(ball.transform().position().y, 1, 0.02f);
}

TEST_F(PhysicsTest, FastBodyDoesNotSkipAThinTrigger) {
    // A knife-sized trigger at 60 m/s moves 1.2 units a step, far more than its own size or the
    // thickness of what it passes.
    enum class Kind { Edge, ThinBox, SmallHingedFruit, Polygon };
    for (Kind kind : {Kind::Edge, Kind::ThinBox, Kind::SmallHingedFruit, Kind::Polygon}) {
        SceneObject& target = Thing("Target", {0, 0});
        switch (kind) {
            case Kind::Edge: {
                auto& e = target.AddComponent<EdgeCollider2D>();
                e.points = {{-1, 0}, {1, 0}};
                e.isTrigger = true;
                break;
            }
            case Kind::ThinBox: {
                auto& b = target.AddComponent<BoxCollider2D>();
                b.size = Vec2(2, 0.02f);
                b.isTrigger = true;
                break;
            }
            case Kind::SmallHingedFruit: {
                // Here the target is a moving body itself; the hinge pins it in place against
                // gravity.
                target.AddComponent<Rigidbody2D>();
                auto& c = target.AddComponent<CircleCollider2D>();
                c.radius = 0.1f;
                c.isTrigger = true;
                target.AddComponent<HingeJoint2D>();
                break;
            }
            case Kind::Polygon: {
                auto& p = target.AddComponent<PolygonCollider2D>();
                // The point at (0, -0.01) dents the lower side, leaving a shape 0.03 thick in the
                // middle and 0.04 at the ends.
                p.points = {{-1, -0.02f}, {0, -0.01f}, {1, -0.02f}, {1, 0.02f}, {-1, 0.02f}};  // not convex
                p.isTrigger = true;
                break;
            }
        }
        Listener& targetEars = target.AddComponent<Listener>();
        // The start is chosen so that no step ends on the target: y goes -3.05, -1.85, -0.65,
        // 0.55. With a radius of 0.05 the knife touches nothing at those places, so only a check
        // along the path can find the contact.
        SceneObject& knife = Thing("Knife", {0.05f, -3.05f});
        Mover(knife, {0, 60});
        knife.AddComponent<CircleCollider2D>().radius = 0.05f;
        knife.GetComponent<CircleCollider2D>()->isTrigger = true;
        Listener& knifeEars = knife.AddComponent<Listener>();
        Frames(12);
        EXPECT_GT(knife.transform().position().y, 3);
        EXPECT_EQ(knifeEars.heard, (std::vector<std::string>{"enter Target", "exit Target"}))
            << "kind " << static_cast<int>(kind);
        EXPECT_EQ(targetEars.heard, (std::vector<std::string>{"enter Knife", "exit Knife"}))
            << "kind " << static_cast<int>(kind);
        // Empties the scene so that the next kind doesn't meet this round's target or knife.
        Scene::Current().Clear();
    }
}

TEST_F(PhysicsTest, FastSolidBodyStopsAtAThinWall) {
    SceneObject& wall = Thing("Wall", {0, 0});
    wall.AddComponent<EdgeCollider2D>().points = {{0, -2}, {0, 2}};
    // At 80 units a second a step covers 1.6, so from -3 the ball would go to -1.4 and then 0.2,
    // past the wall. It has to stop in both modes, Discrete included.
    for (auto mode : {CollisionDetectionMode2D::Discrete, CollisionDetectionMode2D::Continuous}) {
        SceneObject& ball = Thing("Ball", {-3, 0});
        Rigidbody2D& rb = Mover(ball, {80, 0});
        rb.collisionDetection = mode;
        ball.AddComponent<CircleCollider2D>().radius = 0.05f;
        Frames(10);
        EXPECT_LT(ball.transform().position().x, 0) << static_cast<int>(mode);
        // Only the ball goes; the wall serves both rounds, and a ball left behind could stand in
        // the next one's way.
        Scene::Current().Destroy(&ball);
    }
}

TEST_F(PhysicsTest, ChildColliderBelongsToTheBodyAbove) {
    SceneObject& body = Thing("Body", {0, 5});
    Rigidbody2D& rb = body.AddComponent<Rigidbody2D>();
    SceneObject& part = SceneObject::Create("Part");
    part.transform().SetParent(&body.transform(), false);
    part.transform().SetLocalPosition(Vec3(1, 0, 0));
    CircleCollider2D& c = part.AddComponent<CircleCollider2D>();
    // The listener sits on the child that holds the collider, not on the object with the
    // rigidbody, and has to hear the hit there.
    Listener& partEars = part.AddComponent<Listener>();
    SceneObject& floor = Thing("Floor", {0, 0});
    floor.AddComponent<BoxCollider2D>().size = Vec2(10, 1);
    Frames(120);
    EXPECT_EQ(c.attachedRigidbody(), &rb);
    EXPECT_EQ(partEars.heard, (std::vector<std::string>{"hit Floor"}));
    EXPECT_NEAR(part.transform().position().y, 1, 0.05f);  // the body rests on its child's collider

    part.transform().SetParent(nullptr);  // taken out, it stands alone where it is
    Frames(2);
    // With no body above it the collider has none attached, yet the query below must still find
    // it, so it has to stay in the world on its own.
    EXPECT_EQ(c.attachedRigidbody(), nullptr);
    ASSERT_NE(Physics2D::OverlapCircle(Vec2(part.transform().position()), 0.1f), nullptr);
}

TEST_F(PhysicsTest, EdgeIsSmoothAlongItsJointsAndSolidOnBothSides) {
    SceneObject& floor = Thing("Floor", {0, 0});
    auto& edge = floor.AddComponent<EdgeCollider2D>();
    // Any points the collider starts with would otherwise come before the 21 added here, which run
    // from -5 to 5 with a joint every half unit.
    edge.points.clear();
    for (int i = -10; i <= 10; ++i) edge.points.push_back(Vec2(static_cast<float>(i) * 0.5f, 0));
    edge.friction = 0;
    SceneObject& box = Thing("Box", {-4, 0.25f});
    Rigidbody2D& rb = box.AddComponent<Rigidbody2D>();
    auto& shape = box.AddComponent<BoxCollider2D>();
    shape.size = Vec2(0.5f, 0.5f);
    // Friction is 0 on both shapes, so a loss of speed can only come from catching on a joint.
    shape.friction = 0;
    rb.SetVelocity(Vec2(5, 0));
    float slowest = 5;
    float spin = 0;
    for (int i = 0; i < 75; ++i) {
        Steps(1);
        // Keeps the worst values over the whole slide, since a brief catch or tilt might no longer
        // show at the end.
        slowest = std::min(slowest, rb.velocity().x);
        spin = std::max(spin, std::abs(rb.angularVelocity()));
    }
    // 75 steps are 1.5 s, and at 5 units a second the box gets from -4 to about 3.5, still on the
    // floor.
    EXPECT_GT(box.transform().position().x, 3);
    EXPECT_NEAR(slowest, 5, 0.01f);  // no joint caught it
    EXPECT_LT(spin, 1);
    EXPECT_NEAR(box.transform().position().y, 0.25f, 0.02f);

    SceneObject& ball = Thing("Ball", {0, -1});
    Rigidbody2D& up = Mover(ball, {0, 8});
    ball.AddComponent<CircleCollider2D>().radius = 0.2f;
    // Unhindered, 15 steps at 8 units a second would lift the ball 2.4 units, from -1 to 1.4, well
    // above the edge.
    Steps(15);
    EXPECT_LT(ball.transform().position().y, 0);  // stopped from below too
    EXPECT_LE(up.velocity().y, 0.01f);
}
