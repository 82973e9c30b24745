/*
 * Keeps a short motion history for each target and extrapolates it. Observe has to run once a
 * frame, because the samples are taken to be 1/60 s apart. History follows the object from frame
 * to frame, so a target that is missed in one frame starts again from nothing. Predict reads only
 * what the last Observe stored.
 */
#include "TargetTracker.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/Modules.h"
#include "game/gameplay/GameManager.h"

namespace {

// Must stay above 2 * kStride: the derivatives read index 6, so with fewer than seven samples
// Predict could never do more than return the present position.
constexpr size_t kHistory = 8;
constexpr int kStride = 3;  // frames between the samples of a derivative
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSteadyRadius = 0.02f;  // a target this close to a fixed distance turns with its shape

const char* const kTargetTags[] = {"Fruits", "Boom", "BoomGold", "GuideBoom"};  // fruit first, then bombs

bool Whole(engine::SceneObject& o) {
    auto* collider = o.GetComponent<engine::Collider2D>();
    return collider && collider->enabled();
}

// atan2 jumps at half a turn: going from 3.1 to -3.1 would look like a fast spin backwards. Adding
// a full turn gives 3.18, a step of 0.08.
float Unwrap(float angle, float previous) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    while (angle - previous > kTurn / 2) angle -= kTurn;
    while (angle - previous < -kTurn / 2) angle += kTurn;
    return angle;
}

// Value, speed and acceleration from samples kStride frames apart, newest first.
template <class T>
void Derive(const std::deque<T>& s, T* v, T* a) {
    // h is 0.05 s. Samples 1.0, 0.9, 0.8 give a speed of (3.0 - 3.6 + 0.8) / 0.1 = 2 and an
    // acceleration of 0.
    float h = kStride * kFrame;
    const T& p0 = s[0];
    const T& p1 = s[kStride];
    const T& p2 = s[2 * kStride];
    *v = (p0 * 3.0f - p1 * 4.0f + p2) / (2 * h);
    *a = (p0 - p1 * 2.0f + p2) / (h * h);
}

}  // namespace

Fruit::GameManager* TargetTracker::Observe() {
    // The bot looks every frame: one walk serves the search by type and the four by tag.
    Fruit::GameManager* gm = nullptr;
    // Starts at the maximum so that the first manager met is taken; after that only a lower serial
    // replaces it, whatever the order of the walk.
    uint64_t gmSerial = UINT64_MAX;
    std::vector<engine::SceneObject*> tagged[std::size(kTargetTags)];
    for (const auto& root : engine::Scene::Current().Roots()) {
        root->VisitTree(false, [&](const engine::SceneObject& seen) {
            auto& o = const_cast<engine::SceneObject&>(seen);
            if (o.Serial() < gmSerial)
                if (auto* found = o.GetComponent<Fruit::GameManager>()) gm = found, gmSerial = o.Serial();
            for (size_t i = 0; i < std::size(kTargetTags); ++i)
                if (o.tag == kTargetTags[i]) tagged[i].push_back(&o);
            return true;
        });
    }
    // Without a shape centre_ keeps its last value and angles are still recorded about it, but
    // Predict ignores them while this is false.
    haveCentre_ = false;
    if (gm && gm->activeFruitCont) {
        engine::Vec3 c = gm->activeFruitCont->transform().position();
        centre_ = {c.x, c.y};
        haveCentre_ = true;
    }
    std::vector<Target> next;
    for (size_t i = 0; i < std::size(kTargetTags); ++i) {
        std::sort(tagged[i].begin(), tagged[i].end(), [](auto* a, auto* b) { return a->Serial() < b->Serial(); });
        for (engine::SceneObject* o : tagged[i]) {
            if (!Whole(*o)) continue;
            Target t;
            for (Target& old : targets_)
                if (old.object.Get() == o) t = std::move(old);
            t.object = o;
            // Relies on the fruit tag standing first in kTargetTags.
            t.bomb = i != 0;
            engine::Vec3 p = o->transform().position();
            t.position = {p.x, p.y};
            // Path, angles and radii each gain one sample per pass, so the three stay equally long
            // and the trim below need test only one of them.
            t.path.push_front(t.position);
            engine::Vec2 d = t.position - centre_;
            float angle = std::atan2(d.y, d.x);
            if (!t.angles.empty()) angle = Unwrap(angle, t.angles.front());
            t.angles.push_front(angle);
            t.radii.push_front(std::hypot(d.x, d.y));
            while (t.path.size() > kHistory) t.path.pop_back(), t.angles.pop_back(), t.radii.pop_back();
            next.push_back(std::move(t));
        }
    }
    targets_ = std::move(next);
    return gm;
}

engine::Vec2 TargetTracker::Predict(const Target& t, float seconds) const {
    if (t.path.size() <= 2 * kStride) return t.position;
    // Compares samples six frames apart. A target that stands still fails the angle test and takes
    // the path branch, which also leaves it in place.
    bool turning = haveCentre_ && std::fabs(t.radii[0] - t.radii[2 * kStride]) < kSteadyRadius &&
                   std::fabs(t.angles[0] - t.angles[2 * kStride]) > 1e-4f;
    if (turning) {
        float w = 0, alpha = 0;
        Derive(t.angles, &w, &alpha);
        // Extrapolating the angle keeps the target on its circle. From angle 0 at 2 rad/s, 0.25 s
        // ahead is 0.5 rad; a straight line would drift outwards.
        float angle = t.angles[0] + w * seconds + alpha * seconds * seconds / 2;
        return centre_ + engine::Vec2(std::cos(angle), std::sin(angle)) * t.radii[0];
    }
    engine::Vec2 v, a;
    Derive(t.path, &v, &a);
    return t.position + v * seconds + a * (seconds * seconds / 2);
}

size_t TargetTracker::FruitCount() const {
    size_t n = 0;
    for (const Target& t : targets_) n += !t.bomb;
    return n;
}
