#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = 0.0174532925f;
constexpr float kDegreesPerRadian = 57.2957795f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A slow frame runs at most this many steps; the rest of its time is dropped.
constexpr int kMaxStepsPerFrame = 8;
// Frame times are floats added up in doubles.
constexpr double kStepEpsilon = 1e-7;
// Inertia per unit of mass of a body without area: that of a disc half a unit across.
constexpr float kBareInertiaPerMass = 0.125f;
// The smallest mass a dynamic body can have.
constexpr float kMinMass = 1e-4f;
// The open ends of an edge collider are round caps of this radius.
constexpr float kEdgeCapRadius = b2_polygonRadius;
// Handlers that disable colliders make more contact events; a round of dispatch ends somewhere.
constexpr size_t kMaxEventsPerDispatch = 1000000;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

b2Vec2 B2(Vec2 v) {
    return b2Vec2(v.x, v.y);
}

float Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return static_cast<float>(d);
}

// A world matrix reduced to the plane: columns x axis, y axis, translation.
glm::mat3 Plane(const glm::mat4& m) {
    return glm::mat3(Vec3(m[0][0], m[0][1], 0), Vec3(m[1][0], m[1][1], 0), Vec3(m[3][0], m[3][1], 1));
}

glm::mat3 Plane(const b2Transform& x) {
    return glm::mat3(Vec3(x.q.c, x.q.s, 0), Vec3(-x.q.s, x.q.c, 0), Vec3(x.p.x, x.p.y, 1));
}

bool Near(const glm::mat3& a, const glm::mat3& b) {
    constexpr float kTolerance = 1e-5f;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            if (std::abs(a[c][r] - b[c][r]) > kTolerance) return false;
    return true;
}

// Twice the area of a convex outline, counter-clockwise positive.
float TwiceArea(const std::vector<b2Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const b2Vec2& u = p[i];
        const b2Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may outlive ordinary statics at exit.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() : world_(b2Vec2(0, Physics2D::kDefaultGravity)) {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    world_.SetDestructionListener(this);
    world_.SetContinuousPhysics(true);
    std::fill(std::begin(layersMeet_), std::end(layersMeet_), ~0u);
}

// ---- registration ----

void PhysicsWorld::Add(Rigidbody2D* rb) {
    if (rb->worldIndex_ >= 0) return;
    InstallPhysics();
    rb->worldIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(rb);
    pendingBodies_ = true;
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    if (rb->worldIndex_ < 0) return;
    DestroyBody(*rb);
    int i = rb->worldIndex_;
    bodies_[i] = bodies_.back();
    bodies_[i]->worldIndex_ = i;
    bodies_.pop_back();
    rb->worldIndex_ = -1;
}

void PhysicsWorld::Add(Collider2D* c) {
    if (c->worldIndex_ >= 0) return;
    InstallPhysics();
    if (c->id_ == 0) c->id_ = nextColliderId_++;
    c->worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
    c->needsAttach_ = true;
    pendingColliders_ = true;
}

void PhysicsWorld::Remove(Collider2D* c) {
    if (c->worldIndex_ < 0) return;
    Detach(*c);
    int i = c->worldIndex_;
    colliders_[i] = colliders_.back();
    colliders_[i]->worldIndex_ = i;
    colliders_.pop_back();
    c->worldIndex_ = -1;
}

void PhysicsWorld::Add(HingeJoint2D* h) {
    if (h->worldIndex_ >= 0) return;
    InstallPhysics();
    h->worldIndex_ = static_cast<int>(hinges_.size());
    hinges_.push_back(h);
}

void PhysicsWorld::Remove(HingeJoint2D* h) {
    if (h->worldIndex_ < 0) return;
    DestroyHinge(*h);
    int i = h->worldIndex_;
    hinges_[i] = hinges_.back();
    hinges_[i]->worldIndex_ = i;
    hinges_.pop_back();
    h->worldIndex_ = -1;
}

// ---- bodies ----

void PhysicsWorld::CreateBody(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    Vec3 p = t.position();
    b2BodyDef def;
    def.type = ToB2(rb.bodyType);
    def.position.Set(p.x, p.y);
    def.angle = t.rotationZ() * kRadiansPerDegree;
    def.linearDamping = rb.drag;
    def.angularDamping = rb.angularDrag;
    def.gravityScale = rb.gravityScale;
    def.fixedRotation = (rb.constraints & kFreezeRotation) != 0;
    def.bullet = rb.collisionDetection == CollisionDetectionMode2D::Continuous;
    if (rb.hasPendingVelocity_) def.linearVelocity = B2(rb.pendingVelocity_);
    if (rb.hasPendingAngularVelocity_) def.angularVelocity = rb.pendingAngularVelocity_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world_.CreateBody(&def);
    rb.hasPendingVelocity_ = rb.hasPendingAngularVelocity_ = false;
    rb.pendingVelocity_ = Vec2(0);
    rb.pendingAngularVelocity_ = 0;
    rb.appliedType_ = rb.bodyType;
    rb.appliedGravityScale_ = rb.gravityScale;
    rb.appliedDrag_ = rb.drag;
    rb.appliedAngularDrag_ = rb.angularDrag;
    rb.appliedConstraints_ = rb.constraints;
    rb.appliedDetection_ = rb.collisionDetection;
    rb.massDirty_ = true;
    rb.syncedVersion_ = t.Version();
    rb.writtenPosition_ = Vec2(p);
    rb.writtenAngle_ = def.angle;
    rb.sweepDistance_ = std::numeric_limits<float>::infinity();
    // Colliders here and below now belong to this body unless a nearer body holds them.
    rb.gameObject().VisitTree(false, [this](const SceneObject& o) {
        for (Collider2D* c : o.GetComponents<Collider2D>())
            if (c->worldIndex_ >= 0) {
                c->needsAttach_ = true;
                pendingColliders_ = true;
            }
        return true;
    });
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    for (HingeJoint2D* h : hinges_)
        if (h->pinnedBody_ && h->pinnedBody_ == rb.body_) DestroyHinge(*h);
    auto attached = rb.attached_;
    for (Collider2D* c : attached) {
        Detach(*c);
        c->needsAttach_ = true;
        pendingColliders_ = true;
    }
    rb.attached_.clear();
    if (rb.body_) {
        b2Vec2 v = rb.body_->GetLinearVelocity();
        rb.pendingVelocity_ = Vec2(v.x, v.y);
        rb.pendingAngularVelocity_ = rb.body_->GetAngularVelocity();
        rb.hasPendingVelocity_ = rb.hasPendingAngularVelocity_ = true;
        world_.DestroyBody(rb.body_);
        rb.body_ = nullptr;
    }
    rb.pendingForce_ = Vec2(0);
    rb.pendingTorque_ = 0;
}

void PhysicsWorld::ApplySettings(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (rb.bodyType != rb.appliedType_) {
        b->SetType(ToB2(rb.bodyType));
        rb.appliedType_ = rb.bodyType;
        rb.massDirty_ = true;
        b->SetAwake(true);
    }
    if (rb.gravityScale != rb.appliedGravityScale_) {
        b->SetGravityScale(rb.gravityScale);
        rb.appliedGravityScale_ = rb.gravityScale;
        b->SetAwake(true);
    }
    if (rb.drag != rb.appliedDrag_) {
        b->SetLinearDamping(rb.drag);
        rb.appliedDrag_ = rb.drag;
    }
    if (rb.angularDrag != rb.appliedAngularDrag_) {
        b->SetAngularDamping(rb.angularDrag);
        rb.appliedAngularDrag_ = rb.angularDrag;
    }
    if (rb.constraints != rb.appliedConstraints_) {
        b->SetFixedRotation((rb.constraints & kFreezeRotation) != 0);
        rb.appliedConstraints_ = rb.constraints;
        rb.massDirty_ = true;
    }
    if (rb.collisionDetection != rb.appliedDetection_) {
        b->SetBullet(rb.collisionDetection == CollisionDetectionMode2D::Continuous);
        rb.appliedDetection_ = rb.collisionDetection;
    }
    if (rb.mass != rb.appliedMass_) rb.massDirty_ = true;
    if (rb.massDirty_) ApplyMass(rb);
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    rb.massDirty_ = false;
    rb.appliedMass_ = rb.mass;
    b2Body* b = rb.body_;
    if (b->GetType() != b2_dynamicBody) return;
    // Box2D would take the mass from the area of the outlines; the body's own mass counts, and
    // the outlines give only the centre and the spread of that mass.
    float area = 0, inertia = 0;
    b2Vec2 centre(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
        centre += md.mass * md.center;
        inertia += md.I;
    }
    float mass = std::max(kMinMass, rb.mass);
    b2MassData data;
    data.mass = mass;
    if (area > 0) {
        data.center = (1.0f / area) * centre;
        data.I = inertia * (mass / area);
    } else {
        data.center.SetZero();
        data.I = mass * kBareInertiaPerMass;
    }
    b->SetMassData(&data);
}

// ---- colliders ----

void PhysicsWorld::Detach(Collider2D& c) {
    b2Body* body = c.ownBody_ ? c.ownBody_ : (c.attachedTo_ ? c.attachedTo_->body_ : nullptr);
    if (body) {
        for (b2Fixture* f : c.fixtures_) body->DestroyFixture(f);
    }
    c.fixtures_.clear();
    if (c.ownBody_) {
        world_.DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    if (c.attachedTo_) {
        auto& list = c.attachedTo_->attached_;
        list.erase(std::remove(list.begin(), list.end(), &c), list.end());
        c.attachedTo_->massDirty_ = true;
        c.attachedTo_ = nullptr;
    }
}

void PhysicsWorld::Attach(Collider2D& c) {
    Detach(c);
    c.needsAttach_ = false;
    Rigidbody2D* owner = nullptr;
    for (Transform* t = &c.transform(); t && !owner; t = t->parent()) {
        Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->worldIndex_ >= 0 && rb->body_) owner = rb;
    }
    b2Body* body = nullptr;
    if (owner) {
        body = owner->body_;
        c.attachedTo_ = owner;
        owner->attached_.push_back(&c);
        owner->massDirty_ = true;
    } else {
        Transform& t = c.transform();
        Vec3 p = t.position();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(p.x, p.y);
        def.angle = t.rotationZ() * kRadiansPerDegree;
        c.ownBody_ = world_.CreateBody(&def);
        body = c.ownBody_;
    }
    Build(c, body);
}

void PhysicsWorld::Build(Collider2D& c, b2Body* body) {
    std::vector<ColliderShape> shapes;
    c.GetShapes(shapes);
    Transform& t = c.transform();
    glm::mat3 toBody = glm::inverse(Plane(body->GetTransform())) * Plane(t.LocalToWorld());
    auto place = [&](Vec2 p) {
        Vec3 q = toBody * Vec3(p, 1);
        return b2Vec2(q.x, q.y);
    };
    Vec3 scale = t.lossyScale();
    float radiusScale = std::max(std::abs(scale.x), std::abs(scale.y));
    float smallest = std::numeric_limits<float>::infinity();

    b2FixtureDef def;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    def.density = 1;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        def.shape = &shape;
        c.fixtures_.push_back(body->CreateFixture(&def));
    };
    auto addCap = [&](b2Vec2 at) {
        b2CircleShape cap;
        cap.m_p = at;
        cap.m_radius = kEdgeCapRadius;
        add(cap);
    };
    for (const ColliderShape& s : shapes) {
        switch (s.kind) {
            case ColliderShape::Kind::Circle: {
                float r = s.radius * radiusScale;
                if (s.points.empty() || !(r > 0)) break;
                b2CircleShape circle;
                circle.m_p = place(s.points[0]);
                circle.m_radius = r;
                add(circle);
                smallest = std::min(smallest, r);
                break;
            }
            case ColliderShape::Kind::Polygon: {
                std::vector<b2Vec2> v;
                for (Vec2 p : s.points) v.push_back(place(p));
                if (v.size() < 3 || v.size() > b2_maxPolygonVertices) break;
                float area = std::abs(TwiceArea(v)) / 2;
                // Box2D turns an outline it cannot use into a unit box; leave out slivers instead.
                if (area < b2_linearSlop * b2_linearSlop) break;
                b2PolygonShape polygon;
                polygon.Set(v.data(), static_cast<int32>(v.size()));
                add(polygon);
                b2AABB box;
                polygon.ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
                b2Vec2 ext = box.GetExtents();
                smallest = std::min(smallest, std::min(ext.x, ext.y));
                break;
            }
            case ColliderShape::Kind::Chain: {
                std::vector<b2Vec2> v;
                for (Vec2 p : s.points) {
                    b2Vec2 q = place(p);
                    if (v.empty() || b2DistanceSquared(v.back(), q) > 4 * b2_linearSlop * b2_linearSlop) v.push_back(q);
                }
                if (v.size() < 2) break;
                // One-sided chains are smooth at their joints; one each way makes the edge solid
                // on both sides, and round caps close its ends.
                for (int pass = 0; pass < 2; ++pass) {
                    size_t n = v.size();
                    b2Vec2 prev = v[0] + (v[0] - v[1]);
                    b2Vec2 next = v[n - 1] + (v[n - 1] - v[n - 2]);
                    b2ChainShape chain;
                    chain.CreateChain(v.data(), static_cast<int32>(n), prev, next);
                    add(chain);
                    std::reverse(v.begin(), v.end());
                }
                addCap(v.front());
                addCap(v.back());
                smallest = std::min(smallest, kEdgeCapRadius);
                break;
            }
        }
    }
    c.builtKey_ = c.GeometryKey() ^ (c.isTrigger ? 0x5bd1e995u : 0u);
    c.builtKey_ = Collider2D::Fold(Collider2D::Fold(c.builtKey_, c.friction), c.bounciness);
    c.builtLayer_ = c.gameObject().layer;
    c.builtScale_ = scale;
    c.builtRelative_ = toBody;
    c.seenVersion_ = t.Version();
    if (c.attachedTo_) c.attachedTo_->sweepDistance_ = std::min(c.attachedTo_->sweepDistance_, smallest);
}

bool PhysicsWorld::NeedsRebuild(Collider2D& c) {
    size_t key = c.GeometryKey() ^ (c.isTrigger ? 0x5bd1e995u : 0u);
    key = Collider2D::Fold(Collider2D::Fold(key, c.friction), c.bounciness);
    if (key != c.builtKey_) return true;
    Transform& t = c.transform();
    if (t.Version() == c.seenVersion_) return false;
    if (t.lossyScale() != c.builtScale_) return true;
    if (c.attachedTo_ && &c.attachedTo_->gameObject() != &c.gameObject()) {
        // A collider on a child of its body: moved within the body, or taken out from under it.
        if (!t.IsChildOf(&c.attachedTo_->transform())) return true;
        glm::mat3 rel = glm::inverse(Plane(c.attachedTo_->body_->GetTransform())) * Plane(t.LocalToWorld());
        if (!Near(rel, c.builtRelative_)) return true;
    }
    return false;
}

// ---- hinges ----

void PhysicsWorld::DestroyHinge(HingeJoint2D& h) {
    if (h.joint_) world_.DestroyJoint(h.joint_);
    h.joint_ = nullptr;
    if (h.pin_) world_.DestroyBody(h.pin_);
    h.pin_ = nullptr;
    h.pinnedBody_ = nullptr;
}

void PhysicsWorld::SyncHinge(HingeJoint2D& h) {
    Rigidbody2D* rb = h.gameObject().GetComponent<Rigidbody2D>();
    b2Body* body = rb && rb->worldIndex_ >= 0 ? rb->body_ : nullptr;
    if (h.pinnedBody_ != body) DestroyHinge(h);
    if (!body) return;
    Transform* parent = h.transform().parent();
    if (!h.joint_) {
        Vec3 w = h.transform().TransformPoint(Vec3(h.anchor, 0));
        h.pinParent_ = parent;
        h.pinInParent_ = parent ? parent->InverseTransformPoint(w) : w;
        b2BodyDef pinDef;
        pinDef.type = b2_kinematicBody;
        pinDef.position.Set(w.x, w.y);
        h.pin_ = world_.CreateBody(&pinDef);
        b2RevoluteJointDef def;
        def.bodyA = h.pin_;
        def.bodyB = body;
        def.localAnchorA.SetZero();
        def.localAnchorB = body->GetLocalPoint(b2Vec2(w.x, w.y));
        def.referenceAngle = body->GetAngle();
        def.enableMotor = h.useMotor;
        def.motorSpeed = h.motor.motorSpeed * kRadiansPerDegree;
        def.maxMotorTorque = h.motor.maxMotorTorque;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&h);
        h.joint_ = world_.CreateJoint(&def);
        h.pinnedBody_ = body;
        h.appliedUseMotor_ = h.useMotor;
        h.appliedMotor_ = h.motor;
        return;
    }
    if (parent != h.pinParent_) {
        // Moved under another parent: the pin stays where it is in the world.
        b2Vec2 w = h.pin_->GetPosition();
        h.pinInParent_ = parent ? parent->InverseTransformPoint(Vec3(w.x, w.y, 0)) : Vec3(w.x, w.y, 0);
        h.pinParent_ = parent;
    }
    Vec3 w = parent ? parent->TransformPoint(h.pinInParent_) : h.pinInParent_;
    b2Vec2 at(w.x, w.y);
    if (b2DistanceSquared(at, h.pin_->GetPosition()) > 0) {
        h.pin_->SetTransform(at, 0);
        body->SetAwake(true);
    }
    if (h.useMotor != h.appliedUseMotor_ || !(h.motor == h.appliedMotor_)) {
        auto* joint = static_cast<b2RevoluteJoint*>(h.joint_);
        joint->EnableMotor(h.useMotor);
        joint->SetMotorSpeed(h.motor.motorSpeed * kRadiansPerDegree);
        joint->SetMaxMotorTorque(h.motor.maxMotorTorque);
        h.appliedUseMotor_ = h.useMotor;
        h.appliedMotor_ = h.motor;
        body->SetAwake(true);
    }
}

// ---- the step ----

void PhysicsWorld::Sync() {
    // New bodies at their transforms' places.
    if (pendingBodies_) {
        pendingBodies_ = false;
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (!bodies_[i]->body_) CreateBody(*bodies_[i]);
    }
    // Transforms moved or turned since the last step move their bodies.
    for (Rigidbody2D* rb : bodies_) {
        Transform& t = rb->transform();
        if (t.Version() == rb->syncedVersion_) continue;
        rb->syncedVersion_ = t.Version();
        Vec3 p = t.position();
        float angle = t.rotationZ() * kRadiansPerDegree;
        if (Vec2(p) == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
        rb->body_->SetTransform(b2Vec2(p.x, p.y), angle);
        rb->body_->SetAwake(true);
        rb->writtenPosition_ = Vec2(p);
        rb->writtenAngle_ = angle;
    }
    // Colliders: new, changed, moved or relayered.
    std::vector<Collider2D*> attach;
    for (Collider2D* c : colliders_) {
        if (c->needsAttach_ || NeedsRebuild(*c)) {
            attach.push_back(c);
            continue;
        }
        if (c->gameObject().layer != c->builtLayer_) {
            c->builtLayer_ = c->gameObject().layer;
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
        Transform& t = c->transform();
        if (c->ownBody_ && t.Version() != c->seenVersion_) {
            Vec3 p = t.position();
            c->ownBody_->SetTransform(b2Vec2(p.x, p.y), t.rotationZ() * kRadiansPerDegree);
        }
        c->seenVersion_ = t.Version();
    }
    pendingColliders_ = false;
    for (Collider2D* c : attach) Attach(*c);
    for (Rigidbody2D* rb : bodies_) ApplySettings(*rb);
    for (HingeJoint2D* h : hinges_) SyncHinge(*h);
    // Forces act through the coming step; Box2D clears them after it.
    for (Rigidbody2D* rb : bodies_) {
        if (rb->pendingForce_ == Vec2(0) && rb->pendingTorque_ == 0) continue;
        if (rb->body_->GetType() == b2_dynamicBody) {
            if (rb->pendingForce_ != Vec2(0)) rb->body_->ApplyForceToCenter(B2(rb->pendingForce_), true);
            if (rb->pendingTorque_ != 0) rb->body_->ApplyTorque(rb->pendingTorque_, true);
        }
        rb->pendingForce_ = Vec2(0);
        rb->pendingTorque_ = 0;
    }
}

void PhysicsWorld::Frame(float dt) {
    accumulator_ += dt;
    int steps = 0;
    while (accumulator_ + kStepEpsilon >= kStep) {
        if (steps == kMaxStepsPerFrame) {
            accumulator_ = 0;
            break;
        }
        accumulator_ -= kStep;
        Step();
        ++steps;
    }
}

void PhysicsWorld::Step() {
    Sync();
    starts_.clear();
    struct Frozen {
        b2Body* body;
        b2Vec2 at;
        int axes;
    };
    std::vector<Frozen> frozen;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (b->GetType() != b2_dynamicBody || !b->IsAwake()) continue;
        starts_.push_back({rb, b->GetWorldCenter(), b->GetAngle()});
        int axes = rb->constraints & (kFreezePositionX | kFreezePositionY);
        if (axes) {
            b2Vec2 v = b->GetLinearVelocity();
            if (axes & kFreezePositionX) v.x = 0;
            if (axes & kFreezePositionY) v.y = 0;
            b->SetLinearVelocity(v);
            frozen.push_back({b, b->GetPosition(), axes});
        }
    }
    world_.Step(kStep, kVelocityIterations, kPositionIterations);
    ++steps_;
    for (const Frozen& f : frozen) {
        b2Vec2 p = f.body->GetPosition();
        b2Vec2 v = f.body->GetLinearVelocity();
        if (f.axes & kFreezePositionX) p.x = f.at.x, v.x = 0;
        if (f.axes & kFreezePositionY) p.y = f.at.y, v.y = 0;
        f.body->SetTransform(p, f.body->GetAngle());
        f.body->SetLinearVelocity(v);
    }
    SweepTriggers();
    WriteBack();
    Dispatch();
}

void PhysicsWorld::WriteBack() {
    std::vector<std::pair<float, Rigidbody2D*>> moved;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody) continue;
        b2Vec2 p = b->GetPosition();
        float angle = b->GetAngle();
        if (Vec2(p.x, p.y) == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
        moved.emplace_back(Depth(rb->transform()), rb);
    }
    // Parents first, so that a child's place is written last.
    std::stable_sort(moved.begin(), moved.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, rb] : moved) {
        b2Vec2 p = rb->body_->GetPosition();
        float angle = rb->body_->GetAngle();
        Transform& t = rb->transform();
        t.SetPosition(Vec3(p.x, p.y, t.position().z));
        t.SetRotationZ(angle * kDegreesPerRadian);
        rb->writtenPosition_ = Vec2(p.x, p.y);
        rb->writtenAngle_ = angle;
    }
    if (moved.empty()) return;
    for (Rigidbody2D* rb : bodies_) rb->syncedVersion_ = rb->transform().Version();
    for (Collider2D* c : colliders_) c->seenVersion_ = c->transform().Version();
}

// ---- triggers that a fast body would skip ----

void PhysicsWorld::SweepTriggers() {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    std::unordered_map<b2Body*, const Start*> startOf;
    std::unordered_set<uint64_t> swept;
    for (const Start& s : starts_) startOf[s.rb->body_] = &s;
    auto sweepOf = [&](b2Body* b) {
        b2Sweep sw;
        sw.localCenter = b->GetLocalCenter();
        sw.c = b->GetWorldCenter();
        sw.a = b->GetAngle();
        auto it = startOf.find(b);
        sw.c0 = it != startOf.end() ? it->second->center : sw.c;
        sw.a0 = it != startOf.end() ? it->second->angle : sw.a;
        sw.alpha0 = 0;
        return sw;
    };
    for (const Start& s : starts_) {
        Rigidbody2D* rb = s.rb;
        b2Body* body = rb->body_;
        float travel = (body->GetWorldCenter() - s.center).Length();
        bool continuous = rb->collisionDetection == CollisionDetectionMode2D::Continuous;
        if (travel <= 0 || (!continuous && travel <= rb->sweepDistance_)) continue;
        b2Sweep sweepA = sweepOf(body);
        b2Transform startXf;
        sweepA.GetTransform(&startXf, 0);
        for (b2Fixture* fa = body->GetFixtureList(); fa; fa = fa->GetNext()) {
            Collider2D* ca = ColliderOf(fa);
            const b2Shape* shapeA = fa->GetShape();
            for (int32 childA = 0; childA < shapeA->GetChildCount(); ++childA) {
                b2AABB from, to;
                shapeA->ComputeAABB(&from, startXf, childA);
                shapeA->ComputeAABB(&to, body->GetTransform(), childA);
                b2AABB box;
                box.Combine(from, to);
                Query q;
                world_.QueryAABB(&q, box);
                for (b2Fixture* fb : q.found) {
                    b2Body* other = fb->GetBody();
                    if (other == body || !(fa->IsSensor() || fb->IsSensor())) continue;
                    Collider2D* cb = ColliderOf(fb);
                    if (!ca || !cb || ca == cb || !ShouldCollide(fa, fb)) continue;
                    uint64_t key = PairKey(*ca, *cb);
                    if (swept.count(key)) continue;
                    auto pair = pairs_.find(key);
                    if (pair != pairs_.end() && pair->second.touching > 0) continue;
                    const b2Shape* shapeB = fb->GetShape();
                    bool touchesAtEnd = false;
                    for (int32 childB = 0; childB < shapeB->GetChildCount() && !touchesAtEnd; ++childB)
                        touchesAtEnd =
                            b2TestOverlap(shapeA, childA, shapeB, childB, body->GetTransform(), other->GetTransform());
                    if (touchesAtEnd) continue;  // Box2D reports it at the next step
                    b2Sweep sweepB = sweepOf(other);
                    bool crossed = false;
                    for (int32 childB = 0; childB < shapeB->GetChildCount() && !crossed; ++childB) {
                        b2TOIInput in;
                        in.proxyA.Set(shapeA, childA);
                        in.proxyB.Set(shapeB, childB);
                        in.sweepA = sweepA;
                        in.sweepB = sweepB;
                        in.tMax = 1;
                        b2TOIOutput out;
                        b2TimeOfImpact(&out, &in);
                        crossed = out.state == b2TOIOutput::e_touching;
                    }
                    if (!crossed) continue;
                    // Passed through within the step: it entered and left.
                    swept.insert(key);
                    events_.push_back({EventKind::TriggerEnter, ca, cb});
                    events_.push_back({EventKind::TriggerExit, ca, cb});
                }
            }
        }
    }
}

// ---- contacts ----

uint64_t PhysicsWorld::PairKey(const Collider2D& a, const Collider2D& b) {
    uint64_t x = std::min(a.id_, b.id_), y = std::max(a.id_, b.id_);
    return (x << 32) | y;
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (!b2ContactFilter::ShouldCollide(a, b)) return false;
    Collider2D* ca = ColliderOf(a);
    Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    // The layers as the outlines were last filtered: Sync refilters when an object changes layer.
    return LayersMeet(ca->builtLayer_, cb->builtLayer_);
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    Pair& p = pairs_[PairKey(*a, *b)];
    if (p.touching++ > 0) return;
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    events_.push_back({p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, a, b});
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = pairs_.find(PairKey(*a, *b));
    if (it == pairs_.end()) return;
    if (--it->second.touching > 0) return;
    bool trigger = it->second.trigger;
    pairs_.erase(it);
    if (trigger) events_.push_back({EventKind::TriggerExit, a, b});
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
    auto* h = reinterpret_cast<HingeJoint2D*>(joint->GetUserData().pointer);
    if (h && h->joint_ == joint) {
        h->joint_ = nullptr;
        h->pinnedBody_ = nullptr;
    }
}

void PhysicsWorld::SayGoodbye(b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if (!c) return;
    auto& list = c->fixtures_;
    list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
}

void PhysicsWorld::Deliver(EventKind kind, Collider2D& self, Collider2D& other) {
    std::vector<Ref<Component>> receivers;
    for (auto& c : self.gameObject().Components()) receivers.emplace_back(c.get());
    if (Rigidbody2D* rb = self.attachedTo_; rb && &rb->gameObject() != &self.gameObject())
        for (auto& c : rb->gameObject().Components()) receivers.emplace_back(c.get());
    Ref<Collider2D> otherRef(&other);
    for (auto& r : receivers) {
        if (!r || r->IsDestroyed() || !otherRef) continue;
        Component* c = r.Get();
        switch (kind) {
            case EventKind::TriggerEnter:
                Guarded("OnTriggerEnter", c, [&] { c->OnTriggerEnter(other); });
                break;
            case EventKind::TriggerExit:
                Guarded("OnTriggerExit", c, [&] { c->OnTriggerExit(other); });
                break;
            case EventKind::CollisionEnter:
                Guarded("OnCollisionEnter", c, [&] { c->OnCollisionEnter(other); });
                break;
        }
    }
}

void PhysicsWorld::Dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    // Handlers may add events (a disabled collider leaves its contacts); they run in this round.
    for (size_t i = 0; i < events_.size() && i < kMaxEventsPerDispatch; ++i) {
        Event e = events_[i];
        // Each side hears of it even when the first side's handler disabled the other's collider.
        if (e.a && e.b && !e.a->IsDestroyed() && !e.b->IsDestroyed()) Deliver(e.kind, *e.a, *e.b);
        if (e.a && e.b && !e.a->IsDestroyed() && !e.b->IsDestroyed()) Deliver(e.kind, *e.b, *e.a);
    }
    events_.clear();
    dispatching_ = false;
}

// ---- queries and layers ----

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 point, float radius, int layerMask, bool firstOnly) {
    Sync();
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } q;
    b2CircleShape circle;
    circle.m_p = B2(point);
    circle.m_radius = std::max(0.0f, radius);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    world_.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    unsigned mask = static_cast<unsigned>(layerMask);
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        if (!c || std::find(out.begin(), out.end(), c) != out.end()) continue;
        int layer = c->gameObject().layer;
        if (layer < 0 || layer >= LayerMask::kLayerCount || !(mask & (1u << layer))) continue;
        const b2Shape* shape = f->GetShape();
        bool hit = false;
        for (int32 child = 0; child < shape->GetChildCount() && !hit; ++child)
            hit = b2TestOverlap(&circle, 0, shape, child, identity, f->GetBody()->GetTransform());
        if (!hit) continue;
        out.push_back(c);
        if (firstOnly) break;
    }
    return out;
}

bool PhysicsWorld::LayersMeet(int a, int b) const {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return true;
    return (layersMeet_[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
    if (meet) {
        layersMeet_[a] |= 1u << b;
        layersMeet_[b] |= 1u << a;
    } else {
        layersMeet_[a] &= ~(1u << b);
        layersMeet_[b] &= ~(1u << a);
    }
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

}  // namespace engine
