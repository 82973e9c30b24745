/*
 * Turns Box2D contacts into trigger and collision events for pairs of colliders, and answers
 * overlap and layer questions. Box2D calls BeginContact and EndContact for each pair of fixtures;
 * pairs_ counts these per pair of colliders, so that a collider made of many fixtures enters and
 * exits once. SweepTriggers adds the enter and exit of sensors crossed between the poses in
 * starts_ and the present ones, so it belongs after a step. Both only queue into events_; Dispatch
 * later hands the events to components, outside Box2D's callbacks, during which the world is
 * locked and must not be changed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorldDetail.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

using namespace detail;

// ---- triggers that a fast body would skip ----

void PhysicsWorld::SweepTriggers() {
    struct Query : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    };
    // Holds pointers into starts_, so starts_ must not grow or shrink while this runs.
    std::unordered_map<b2Body*, const Start*> startOf;
    std::unordered_set<uint64_t> swept;
    for (const Start& s : starts_) startOf[s.rb->body_] = &s;
    auto sweepOf = [&](b2Body* b) {
        b2Sweep sw;
        sw.localCenter = b->GetLocalCenter();
        sw.c = b->GetWorldCenter();
        sw.a = b->GetAngle();
        auto it = startOf.find(b);
        // A body without a recorded start gets equal start and end poses, so it stands still in
        // the time-of-impact test. One with a start moves from there to its present place as time
        // runs from 0 to 1.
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
        // A discrete body is swept only when its centre moved further than its smallest shape
        // size: with a sweepDistance_ of 0.5, a move of 0.4 is skipped and one of 0.6 is swept. A
        // continuous body is swept after any move of its centre. Turning in place never leads to a
        // sweep.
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
                // The box around the start and end poses only gathers candidates; the
                // time-of-impact test below decides.
                box.Combine(from, to);
                Query q;
                world_.QueryAABB(&q, box);
                for (b2Fixture* fb : q.found) {
                    b2Body* other = fb->GetBody();
                    if (other == body || !(fa->IsSensor() || fb->IsSensor())) continue;
                    Collider2D* cb = ColliderOf(fb);
                    if (!ca || !cb || ca == cb || !ShouldCollide(fa, fb)) continue;
                    uint64_t key = PairKey(*ca, *cb);
                    // The same pair can come up again through another fixture or child, or from
                    // the other body's own entry in starts_. The key keeps it to one enter and one
                    // exit per call.
                    if (swept.count(key)) continue;
                    auto pair = pairs_.find(key);
                    // This pair has already had its enter event, and its exit will come from
                    // EndContact.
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
                        // The solver looks for the first moment in 0 to 1 at which the two moving
                        // shapes meet. Only e_touching counts as a crossing; separated, overlapped
                        // and failed results do not.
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
    // The smaller id goes into the high half, so the order of the arguments does not matter: ids 7
    // and 3 give (3 << 32) | 7 either way. Keys are unique as long as ids fit in 32 bits.
    uint64_t x = std::min(a.id_, b.id_), y = std::max(a.id_, b.id_);
    return (x << 32) | y;
}

// Box2D's own filter comes first, and the layers can only narrow its answer. A fixture without a
// collider skips the layer test.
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
    // The entry is created with the first touching fixture pair. A box resting on two segments of
    // one chain raises touching from 0 to 1, which queues the event, then from 1 to 2, which does
    // not.
    Pair& p = pairs_[PairKey(*a, *b)];
    if (p.touching++ > 0) return;
    // The kind is fixed when the pair begins, so EndContact picks the exit by what was entered and
    // not by what the fixtures are by then.
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    events_.push_back({p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, a, b});
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = pairs_.find(PairKey(*a, *b));
    if (it == pairs_.end()) return;
    // Only the last fixture pair to part ends the collider pair. Its entry is erased in either
    // case, so a later touch counts as a new enter, but only triggers queue an exit event.
    if (--it->second.touching > 0) return;
    bool trigger = it->second.trigger;
    pairs_.erase(it);
    if (trigger) events_.push_back({EventKind::TriggerExit, a, b});
}

// Box2D calls this when a joint dies along with one of its bodies, not on an explicit
// DestroyJoint. Clearing joint_ keeps DestroyHinge from destroying it a second time, and clearing
// pinnedBody_ makes SyncHinge start afresh when there is a body again. The pin is left for
// DestroyHinge.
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
    // Called for fixtures that die with their body. Dropping the pointer keeps Detach and
    // SetLayersMeet from touching a freed fixture. An explicit DestroyFixture does not come here,
    // so Detach can loop over the list while it destroys.
    auto& list = c->fixtures_;
    list.erase(std::remove(list.begin(), list.end(), fixture), list.end());
}

void PhysicsWorld::Deliver(EventKind kind, Collider2D& self, Collider2D& other) {
    // The list is taken before any handler runs, because a handler may add or remove components
    // while the loop is under way.
    std::vector<Ref<Component>> receivers;
    for (auto& c : self.gameObject().Components()) receivers.emplace_back(c.get());
    // A body on an ancestor hears of its child colliders' contacts too. When body and collider
    // share an object, its components are already in the list and must not be told twice.
    if (Rigidbody2D* rb = self.attachedTo_; rb && &rb->gameObject() != &self.gameObject())
        for (auto& c : rb->gameObject().Components()) receivers.emplace_back(c.get());
    Ref<Collider2D> otherRef(&other);
    for (auto& r : receivers) {
        // Checked again for each receiver, since an earlier handler may have destroyed this one or
        // the other collider.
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
    // A handler that leads back here returns at once; the outer loop picks up whatever was queued
    // meanwhile.
    if (dispatching_) return;
    dispatching_ = true;
    // Handlers may add events (a disabled collider leaves its contacts); they run in this round.
    for (size_t i = 0; i < events_.size() && i < kMaxEventsPerDispatch; ++i) {
        // Copied, because a handler that queues events can make the vector reallocate and leave a
        // reference dangling.
        Event e = events_[i];
        // Each side hears of it even when the first side's handler disabled the other's collider.
        if (e.a && e.b && !e.a->IsDestroyed() && !e.b->IsDestroyed()) Deliver(e.kind, *e.a, *e.b);
        if (e.a && e.b && !e.a->IsDestroyed() && !e.b->IsDestroyed()) Deliver(e.kind, *e.b, *e.a);
    }
    // Anything beyond the limit is dropped here, not kept for the next round.
    events_.clear();
    dispatching_ = false;
}

// ---- queries and layers ----

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vec2 point, float radius, int layerMask, bool firstOnly) {
    // Comes before the query, so that the changes it carries into the Box2D world count in the
    // answer.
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
    // A negative radius is treated as zero.
    circle.m_radius = std::max(0.0f, radius);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    // Box2D answers with the enlarged boxes of its broad phase, so fixtures that merely lie near
    // are found too and need the exact test below.
    world_.QueryAABB(&q, box);
    std::vector<Collider2D*> out;
    unsigned mask = static_cast<unsigned>(layerMask);
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        // A collider can own several fixtures but is listed once.
        if (!c || std::find(out.begin(), out.end(), c) != out.end()) continue;
        int layer = c->gameObject().layer;
        // Bit n of the mask stands for layer n: a mask of 9 (binary 1001) lets through layers 0
        // and 3. The range check also keeps the shift valid.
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
    // A layer outside the table meets everything.
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return true;
    return (layersMeet_[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
    // Both rows are written so that the table stays symmetric and LayersMeet gives the same answer
    // in either order. For layers 2 and 5, bit 5 of row 2 and bit 2 of row 5 change together.
    if (meet) {
        layersMeet_[a] |= 1u << b;
        layersMeet_[b] |= 1u << a;
    } else {
        layersMeet_[a] &= ~(1u << b);
        layersMeet_[b] &= ~(1u << a);
    }
    // Box2D does not ask the filter again about existing contacts by itself. Refilter marks them,
    // so the new table takes effect at the next step.
    for (Collider2D* c : colliders_)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}
}  // namespace engine
