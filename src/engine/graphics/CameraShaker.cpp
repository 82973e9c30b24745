/*
 * Adds up the running shakes once per step and leaves the result as an offset and a turn, which
 * Camera::WorldToScreen reads when it builds its map. StepAll drives the enabled shakers;
 * ShakeOnce only queues a shake, so nothing moves until the next step.
 */
#include "engine/graphics/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

std::vector<CameraShaker*>& Live() {
    static std::vector<CameraShaker*> v;
    return v;
}

// Smooth noise in -1..1 from summed sines of unrelated frequencies.
float Noise(float t, float seed) {
    // The weights 0.5, 0.3 and 0.2 add up to 1, which keeps the sum within -1..1.
    return (std::sin(t * 1.0f + seed) * 0.5f + std::sin(t * 2.31f + seed * 1.7f) * 0.3f +
            std::sin(t * 4.77f + seed * 2.9f) * 0.2f);
}

}  // namespace

void CameraShaker::OnEnable() {
    Live().push_back(this);
}

void CameraShaker::OnDisable() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Running shakes are dropped, so a shaker that is enabled again starts at rest.
    shakes_.clear();
    offset_ = {0, 0};
    turn_ = 0;
}

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
    // A new seed for each shake keeps shakes started together from moving in step.
    seedNext_ += 12.9898f;
    shakes_.push_back({magnitude, roughness, std::max(0.0f, fadeIn), std::max(0.0f, fadeOut), 0, seedNext_});
}

CameraShaker* CameraShaker::Main() {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    if (auto* s = cam->gameObject().GetComponent<CameraShaker>()) return s;
    return &cam->gameObject().AddComponent<CameraShaker>();
}

void CameraShaker::StepAll(float dt) {
    // Steps run over a copy, so a change to the live list cannot upset the loop, and each Ref is
    // tested before use. The vector is static to reuse its memory.
    static std::vector<Ref<CameraShaker>> batch;
    batch.assign(Live().begin(), Live().end());
    for (auto& s : batch)
        if (s && s->IsActiveAndEnabled()) s->Step(dt);
    batch.clear();
}

void CameraShaker::Step(float dt) {
    if (shakes_.empty()) return;
    Vec3 sum(0);
    for (Shake& s : shakes_) {
        s.age += dt;
        float fade;
        // With fadeIn 0.5 and fadeOut 1, age 0.25 gives 0.5, age 0.5 gives 1 and age 1 gives 0.5.
        // A fadeIn of 0 goes to the other branch, so it is never divided by.
        if (s.age < s.fadeIn) {
            fade = s.age / s.fadeIn;
        } else {
            float out = s.age - s.fadeIn;
            fade = s.fadeOut > 0 ? 1 - out / s.fadeOut : 0;
        }
        // A long step can overshoot the end of the fade and make it negative; the clamp turns that
        // into 0.
        fade = std::clamp(fade, 0.0f, 1.0f);
        float t = s.age * s.roughness;
        // Shifted seeds give x, y and z separate noise; z drives the turn.
        sum += Vec3(Noise(t, s.seed), Noise(t, s.seed + 31.4f), Noise(t, s.seed + 62.8f)) * (s.magnitude * fade);
    }
    shakes_.erase(
        std::remove_if(shakes_.begin(), shakes_.end(), [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; }),
        shakes_.end());
    // Set outright rather than left to the sums, so that the last shake leaves no remainder in the
    // view.
    if (shakes_.empty()) {
        offset_ = {0, 0};
        turn_ = 0;
        return;
    }
    offset_ = Vec2(sum.x * positionInfluence.x, sum.y * positionInfluence.y);
    turn_ = sum.z * rotationInfluence.z;
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::CameraShaker)
