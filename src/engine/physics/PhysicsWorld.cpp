/*
 * Keeps the Box2D world and the scene's components in step. Components register themselves in
 * plain lists, and their Box2D objects are made later, in Sync. Frame cuts game time into fixed
 * steps; each Step runs Sync, lets Box2D move the bodies, writes the results back to the
 * transforms and then dispatches the contact events. Version stamps and last written places tell
 * the game's own transform changes from those made here, while the applied copies of fields show
 * which settings need passing on.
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
    // All bits set: every layer meets every other until SetLayersMeet says otherwise.
    std::fill(std::begin(layersMeet_), std::end(layersMeet_), ~0u);
}

// ---- registration ----

void PhysicsWorld::Add(Rigidbody2D* rb) {
    // An index of -1 means not listed, so adding twice or removing twice does nothing.
    if (rb->worldIndex_ >= 0) return;
    InstallPhysics();
    rb->worldIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(rb);
    // The Box2D body is made at the next Sync; until then body_ stays null.
    pendingBodies_ = true;
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    if (rb->worldIndex_ < 0) return;
    DestroyBody(*rb);
    int i = rb->worldIndex_;
    // The last entry fills the gap, so removal takes no search but changes the list's order.
    bodies_[i] = bodies_.back();
    bodies_[i]->worldIndex_ = i;
    bodies_.pop_back();
    // Must come last: when rb is itself the last entry, the lines above have just written its old
    // index back.
    rb->worldIndex_ = -1;
}

void PhysicsWorld::Add(Collider2D* c) {
    if (c->worldIndex_ >= 0) return;
    InstallPhysics();
    // The id is given once and kept, so a collider that is disabled and enabled again has the same
    // one.
    if (c->id_ == 0) c->id_ = nextColliderId_++;
    c->worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
    c->needsAttach_ = true;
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
    // Velocity set before the body existed, or saved by DestroyBody, takes effect from the start.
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
    // Records the place the body was made at, so that the next Sync doesn't take it for a move by
    // the game.
    rb.syncedVersion_ = t.Version();
    rb.writtenPosition_ = Vec2(p);
    rb.writtenAngle_ = def.angle;
    rb.sweepDistance_ = std::numeric_limits<float>::infinity();
    // Colliders here and below now belong to this body unless a nearer body holds them.
    rb.gameObject().VisitTree(false, [](const SceneObject& o) {
        for (Collider2D* c : o.GetComponents<Collider2D>())
            if (c->worldIndex_ >= 0) c->needsAttach_ = true;
        return true;
    });
}

void PhysicsWorld::DestroyBody(Rigidbody2D& rb) {
    // Box2D destroys a body's joints along with it, so hinges pinned to this body are taken down
    // first.
    for (HingeJoint2D* h : hinges_)
        if (h->pinnedBody_ && h->pinnedBody_ == rb.body_) DestroyHinge(*h);
    // A copy, so the loop stays valid if detaching edits the body's own list.
    auto attached = rb.attached_;
    for (Collider2D* c : attached) {
        Detach(*c);
        c->needsAttach_ = true;
    }
    rb.attached_.clear();
    if (rb.body_) {
        b2Vec2 v = rb.body_->GetLinearVelocity();
        // Saved for CreateBody, so a body that is disabled and enabled again carries on at its old
        // speed. Pending forces are dropped instead.
        rb.pendingVelocity_ = Vec2(v.x, v.y);
        rb.pendingAngularVelocity_ = rb.body_->GetAngularVelocity();
        rb.hasPendingVelocity_ = rb.hasPendingAngularVelocity_ = true;
        world_.DestroyBody(rb.body_);
        rb.body_ = nullptr;
    }
    rb.pendingForce_ = Vec2(0);
    rb.pendingTorque_ = 0;
}

// Passes on only the fields that differ from their applied copies, so an unchanged body is not
// touched or woken.
void PhysicsWorld::ApplySettings(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (rb.bodyType != rb.appliedType_) {
        b->SetType(ToB2(rb.bodyType));
        rb.appliedType_ = rb.bodyType;
        // SetType makes Box2D recompute the mass from the fixtures, so the body's own mass has to
        // be set again. SetFixedRotation below does the same.
        rb.massDirty_ = true;
        b->SetAwake(true);
    }
    if (rb.gravityScale != rb.appliedGravityScale_) {
        b->SetGravityScale(rb.gravityScale);
        rb.appliedGravityScale_ = rb.gravityScale;
        // A sleeping body is not simulated and would not respond to the new gravity.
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
    // Static and kinematic bodies have no mass in Box2D. A later change to dynamic marks the mass
    // dirty again.
    if (b->GetType() != b2_dynamicBody) return;
    // Box2D would take the mass from the area of the outlines; the body's own mass counts, and
    // the outlines give only the centre and the spread of that mass.
    float area = 0, inertia = 0;
    b2Vec2 centre(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData md;
        // With density 1 the mass of a shape equals its area; chains have none.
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
        // Scales the inertia from density 1 to the real mass: area 2, inertia 0.8 and mass 6 give
        // 0.8 * 3 = 2.4. Both values are about the body's origin, as SetMassData expects.
        data.I = inertia * (mass / area);
    } else {
        // No area, as with no outlines or only chains: the division above would fail, so the mass
        // sits at the origin with a stand-alone inertia.
        data.center.SetZero();
        data.I = mass * kBareInertiaPerMass;
    }
    b->SetMassData(&data);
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
        // The version can change while place and angle stay the same; the body is then neither
        // moved nor woken.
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
            // Makes Box2D ask the contact filter again for contacts that already exist.
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
        Transform& t = c->transform();
        // Only a collider with its own static body is moved here; the others travel with the body
        // that carries them.
        if (c->ownBody_ && t.Version() != c->seenVersion_) {
            Vec3 p = t.position();
            c->ownBody_->SetTransform(b2Vec2(p.x, p.y), t.rotationZ() * kRadiansPerDegree);
        }
        c->seenVersion_ = t.Version();
    }
    // Outlines come before settings, because ApplyMass reads the fixtures, and hinges last, when
    // the bodies are in place.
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
        // Cleared once handed over, so a Sync made by a query and the one in the next Step don't
        // add the same force twice. Forces on bodies that are not dynamic are dropped.
        rb->pendingForce_ = Vec2(0);
        rb->pendingTorque_ = 0;
    }
}

void PhysicsWorld::Frame(float dt) {
    accumulator_ += dt;
    int steps = 0;
    // Time left over waits for the next frame: 0.05 s gives two steps and leaves 0.01 s. The
    // epsilon lets a sum that rounding left just short of a step still count as one.
    while (accumulator_ + kStepEpsilon >= kStep) {
        if (steps == kMaxStepsPerFrame) {
            // At the cap the backlog is discarded, so after a long frame physics falls behind game
            // time instead of making the next frames slower still.
            accumulator_ = 0;
            break;
        }
        accumulator_ -= kStep;
        Step();
        ++steps;
    }
}

void PhysicsWorld::Step() {
    // Run before every step, not once a frame, so changes made by contact handlers after the
    // previous step are picked up.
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
        // Where the body's move begins; it has to be noted before Box2D moves it.
        starts_.push_back({rb, b->GetWorldCenter(), b->GetAngle()});
        int axes = rb->constraints & (kFreezePositionX | kFreezePositionY);
        if (axes) {
            b2Vec2 v = b->GetLinearVelocity();
            if (axes & kFreezePositionX) v.x = 0;
            if (axes & kFreezePositionY) v.y = 0;
            // Stops motion along frozen axes before the step. Contacts can still push the body
            // during it, so place and speed are restored afterwards: a body frozen at x = 3 and
            // pushed to 3.01 goes back to 3.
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
    // Last, so that handlers find the transforms already at their new places.
    Dispatch();
}

void PhysicsWorld::WriteBack() {
    std::vector<std::pair<float, Rigidbody2D*>> moved;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody) continue;
        b2Vec2 p = b->GetPosition();
        float angle = b->GetAngle();
        // Bodies that did not move are skipped, which leaves their transforms and versions alone.
        if (Vec2(p.x, p.y) == rb->writtenPosition_ && angle == rb->writtenAngle_) continue;
        moved.emplace_back(Depth(rb->transform()), rb);
    }
    // Parents first, so that a child's place is written last.
    std::stable_sort(moved.begin(), moved.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& [depth, rb] : moved) {
        b2Vec2 p = rb->body_->GetPosition();
        float angle = rb->body_->GetAngle();
        Transform& t = rb->transform();
        // Physics has no depth, so the transform keeps its own z.
        t.SetPosition(Vec3(p.x, p.y, t.position().z));
        t.SetRotationZ(angle * kDegreesPerRadian);
        // Sync compares against these exact values to tell whether the game has moved the body
        // since.
        rb->writtenPosition_ = Vec2(p.x, p.y);
        rb->writtenAngle_ = angle;
    }
    if (moved.empty()) return;
    // Stamped only after all writes, since moving a parent may also change the versions of its
    // children. Without this the next Sync would take these writes for moves by the game.
    for (Rigidbody2D* rb : bodies_) rb->syncedVersion_ = rb->transform().Version();
    for (Collider2D* c : colliders_) c->seenVersion_ = c->transform().Version();
}

}  // namespace engine
