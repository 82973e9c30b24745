/*
 * Builds and removes the Box2D fixtures of colliders and the joints of hinges. Attach first
 * detaches the collider, then finds the body it belongs to, or makes a static one, and lets Build
 * turn its shapes into fixtures in that body's frame. Build also records what it built from, and
 * NeedsRebuild compares the present state with that record. SyncHinge keeps a kinematic pin body
 * and a revolute joint in step with a hinge, and replaces them when the hinge's body changes.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

using namespace detail;

// ---- colliders ----

void PhysicsWorld::Detach(Collider2D& c) {
    // The fixtures sit either on the collider's own static body or on the rigidbody it is attached
    // to. If neither has a body, only the lists are cleaned up.
    b2Body* body = c.ownBody_ ? c.ownBody_ : (c.attachedTo_ ? c.attachedTo_->body_ : nullptr);
    if (body) {
        // Destroying a fixture ends its touching contacts, so EndContact may queue exit events
        // from here.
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
        // The body's set of colliders has changed, so its mass data is marked for renewal.
        c.attachedTo_->massDirty_ = true;
        c.attachedTo_ = nullptr;
    }
}

void PhysicsWorld::Attach(Collider2D& c) {
    Detach(c);
    c.needsAttach_ = false;
    Rigidbody2D* owner = nullptr;
    // The search starts at the collider's own object, and the nearest rigidbody wins. One that is
    // not in the world, or has no body yet, is passed over and the search goes on upwards.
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
    // Takes points from the collider's local space to the world and then into the body's frame.
    // With an unturned body at (5, 0), a corner at world (6, 0) becomes (1, 0). Scale and
    // mirroring end up in the points, since a Box2D body has no scale.
    glm::mat3 toBody = glm::inverse(Plane(body->GetTransform())) * Plane(t.LocalToWorld());
    auto place = [&](Vec2 p) {
        Vec3 q = toBody * Vec3(p, 1);
        return b2Vec2(q.x, q.y);
    };
    Vec3 scale = t.lossyScale();
    // A circle cannot become an ellipse, so the larger axis counts: scale (2, -3) turns a radius
    // of 0.5 into 1.5.
    float radiusScale = std::max(std::abs(scale.x), std::abs(scale.y));
    float smallest = std::numeric_limits<float>::infinity();

    b2FixtureDef def;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    def.density = 1;
    // ColliderOf reads this pointer back in the contact callbacks and queries, so the fixture must
    // not outlive the collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto add = [&](const b2Shape& shape) {
        // CreateFixture clones the shape, so the callers may pass locals.
        def.shape = &shape;
        c.fixtures_.push_back(body->CreateFixture(&def));
    };
    for (const ColliderShape& s : shapes) {
        switch (s.kind) {
            case ColliderShape::Kind::Circle: {
                float r = s.radius * radiusScale;
                // Written as a negation so that a NaN radius is left out along with zero and
                // negative ones.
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
                // A mirroring scale reverses the corner order and makes the area negative, hence
                // the absolute value.
                float area = std::abs(TwiceArea(v)) / 2;
                // Box2D turns an outline it cannot use into a unit box; leave out slivers instead.
                if (area < b2_linearSlop * b2_linearSlop) break;
                b2PolygonShape polygon;
                polygon.Set(v.data(), static_cast<int32>(v.size()));
                add(polygon);
                b2AABB box;
                polygon.ComputeAABB(&box, b2Transform(b2Vec2(0, 0), b2Rot(0)), 0);
                // Extents are half sizes: a box of 1 by 0.2 counts as about 0.1, the distance
                // after which a discrete body is swept for triggers.
                b2Vec2 ext = box.GetExtents();
                smallest = std::min(smallest, std::min(ext.x, ext.y));
                break;
            }
            case ColliderShape::Kind::Chain: {
                std::vector<b2Vec2> v;
                for (Vec2 p : s.points) {
                    b2Vec2 q = place(p);
                    // A point within twice b2_linearSlop of the last one kept is dropped, because
                    // Box2D cannot work with edges of almost no length. Both sides are squared,
                    // hence the 4.
                    if (v.empty() || b2DistanceSquared(v.back(), q) > 4 * b2_linearSlop * b2_linearSlop) v.push_back(q);
                }
                if (v.size() < 2) break;
                // Each neighbouring pair becomes its own two-sided edge, so 4 points give 3
                // fixtures. The chain is not closed unless its points return to the start.
                for (size_t k = 0; k + 1 < v.size(); ++k) {
                    b2EdgeShape segment;
                    segment.SetTwoSided(v[k], v[k + 1]);
                    add(segment);
                }
                // An edge has no thickness of its own, so the skin Box2D puts around shapes stands
                // in for its size.
                smallest = std::min(smallest, b2_polygonRadius);
                break;
            }
        }
    }
    // NeedsRebuild computes the same key, so the two formulas must change together; otherwise
    // every check would ask for a rebuild.
    c.builtKey_ = c.GeometryKey() ^ (c.isTrigger ? 0x5bd1e995u : 0u);
    c.builtKey_ = Collider2D::Fold(Collider2D::Fold(c.builtKey_, c.friction), c.bounciness);
    c.builtLayer_ = c.gameObject().layer;
    c.builtScale_ = scale;
    c.builtRelative_ = toBody;
    c.seenVersion_ = t.Version();
    // This only ever lowers the body's value, so the smallest shape among its colliders decides.
    // If no shape was usable, smallest is still infinite and changes nothing.
    if (c.attachedTo_) c.attachedTo_->sweepDistance_ = std::min(c.attachedTo_->sweepDistance_, smallest);
}

bool PhysicsWorld::NeedsRebuild(Collider2D& c) {
    size_t key = c.GeometryKey() ^ (c.isTrigger ? 0x5bd1e995u : 0u);
    key = Collider2D::Fold(Collider2D::Fold(key, c.friction), c.bounciness);
    if (key != c.builtKey_) return true;
    Transform& t = c.transform();
    // Fields are compared before this point because editing them need not touch the transform.
    // With an unchanged version the matrix work below is spared.
    if (t.Version() == c.seenVersion_) return false;
    if (t.lossyScale() != c.builtScale_) return true;
    // A collider on the body's own object moves together with it, so only a change of scale
    // matters there.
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
    // The joint goes before the pin, since destroying the pin's body would take the joint with it.
    // The null checks let this run on a hinge that is partly built or already gone.
    if (h.joint_) world_.DestroyJoint(h.joint_);
    h.joint_ = nullptr;
    if (h.pin_) world_.DestroyBody(h.pin_);
    h.pin_ = nullptr;
    h.pinnedBody_ = nullptr;
}

void PhysicsWorld::SyncHinge(HingeJoint2D& h) {
    Rigidbody2D* rb = h.gameObject().GetComponent<Rigidbody2D>();
    b2Body* body = rb && rb->worldIndex_ >= 0 ? rb->body_ : nullptr;
    // Covers a body that was removed, replaced or has just appeared. With no body now, the old
    // joint and pin are cleared and nothing new is made.
    if (h.pinnedBody_ != body) DestroyHinge(h);
    if (!body) return;
    Transform* parent = h.transform().parent();
    if (!h.joint_) {
        Vec3 w = h.transform().TransformPoint(Vec3(h.anchor, 0));
        h.pinParent_ = parent;
        // The anchor is remembered in the parent's space, so the pin follows the parent and not
        // the swinging object itself.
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
        // The pin has angle 0, so taking the body's present angle as reference makes the joint
        // angle start at 0, however the body is turned.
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
    // The pin is moved only when its place really changed. Waking the body on every call would
    // keep it from ever falling asleep.
    if (b2DistanceSquared(at, h.pin_->GetPosition()) > 0) {
        h.pin_->SetTransform(at, 0);
        body->SetAwake(true);
    }
    // Motor changes go to the existing joint, which keeps its reference angle; the body is woken
    // because a sleeping one would not react.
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

}  // namespace engine
