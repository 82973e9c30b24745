#pragma once
// The Box2D world behind the physics components: keeps bodies, outlines and pins in step with the
// scene, steps in fixed steps, and turns Box2D's contacts into the components' contact calls.
// Used inside the physics facility only; nothing outside it includes Box2D.
#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class PhysicsWorld : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
public:
    static constexpr float kStep = 0.02f;

    static PhysicsWorld& Get();

    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void Add(HingeJoint2D* h);
    void Remove(HingeJoint2D* h);

    // The physics phase of a frame of `dt` seconds of game time.
    void Frame(float dt);
    // Brings Box2D up to date with the scene: new bodies and outlines, moved transforms, changed
    // fields, forces. Queries call it first too.
    void Sync();

    std::vector<Collider2D*> OverlapCircle(Vec2 point, float radius, int layerMask, bool firstOnly);
    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const;

    b2World& World() { return world_; }
    int64_t Steps() const { return steps_; }

private:
    PhysicsWorld();

    // b2ContactListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // b2ContactFilter
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // b2DestructionListener
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    void Step();
    void CreateBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void ApplySettings(Rigidbody2D& rb);
    void ApplyMass(Rigidbody2D& rb);
    void Attach(Collider2D& c);
    void Detach(Collider2D& c);
    void Build(Collider2D& c, b2Body* body);
    bool NeedsRebuild(Collider2D& c);
    void SyncHinge(HingeJoint2D& h);
    void DestroyHinge(HingeJoint2D& h);
    void SweepTriggers();
    void WriteBack();
    void Dispatch();

    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Event {
        EventKind kind;
        Ref<Collider2D> a, b;
    };
    struct Pair {
        int touching = 0;  // fixture contacts between the two colliders
        bool trigger = false;
    };
    struct Start {
        Rigidbody2D* rb;
        b2Vec2 center;
        float angle;
    };
    static uint64_t PairKey(const Collider2D& a, const Collider2D& b);
    void Deliver(EventKind kind, Collider2D& self, Collider2D& other);

    b2World world_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<HingeJoint2D*> hinges_;
    bool pendingBodies_ = false;
    std::unordered_map<uint64_t, Pair> pairs_;
    std::vector<Event> events_;
    std::vector<Start> starts_;
    uint32_t layersMeet_[LayerMask::kLayerCount];
    double accumulator_ = 0;
    int64_t steps_ = 0;
    uint32_t nextColliderId_ = 1;
    bool dispatching_ = false;
};

}  // namespace engine
