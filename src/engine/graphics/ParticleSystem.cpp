/*
 * Runs particles from birth to the screen. While enabled, a system sits in the Live() list, which
 * StepAll walks each step, and in the draw list, which leads to Draw. Simulate first moves and
 * removes the particles alive, then emits new ones through Emit, so a new particle stays at its
 * start until the next step. Positions are kept in world or object space according to
 * simulationSpace, and Emit, Simulate, ParticlePosition and Draw must agree on which.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/SortingLayers.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {
constexpr float kGravity = 9.81f;
constexpr float kDegrees = 3.14159265358979f / 180.0f;

// Holds plain pointers that own nothing, so OnDisable has to take a system out before it goes
// away.
std::vector<ParticleSystem*>& Live() {
    static std::vector<ParticleSystem*> v;
    return v;
}
}  // namespace

void ParticleSystem::OnEnable() {
    Live().push_back(this);
    DrawList::AddWorld(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    DrawList::RemoveWorld(this);
    playing_ = false;
    particles_.clear();
}

// Bursts at time 0 are fired here because Simulate fires only those later than the cycle time it
// starts from.
void ParticleSystem::Play() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    for (const ParticleBurst& b : bursts)
        if (b.time <= 0) Emit(b.count);
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

// The bounds may come in either order; they are sorted because the distribution requires the lower
// one first.
float ParticleSystem::Range(Vec2 mm) {
    if (mm.x == mm.y) return mm.x;
    return std::uniform_real_distribution<float>(std::min(mm.x, mm.y), std::max(mm.x, mm.y))(random_);
}

// Particles beyond maxParticles are dropped, not kept for later, and a count of zero or less adds
// none.
void ParticleSystem::Emit(int count) {
    Affine2 world = Affine2::FromMatrix(transform().LocalToWorld());
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        // The square root spreads starts evenly over the disc's area: a draw of 0.25 gives half
        // the radius, and that inner disc holds a quarter of the area.
        float r = shapeRadius * std::sqrt(std::uniform_real_distribution<float>(0, 1)(random_));
        float at = std::uniform_real_distribution<float>(0, 2 * 3.14159265f)(random_);
        Vec2 start(r * std::cos(at), r * std::sin(at));
        float spread = std::uniform_real_distribution<float>(-shapeAngle, shapeAngle)(random_) * kDegrees;
        // A spread of 0 gives (0, 1), straight up; positive angles lean to the left.
        Vec2 dir(-std::sin(spread), std::cos(spread));
        Vec2 velocity = dir * Range(startSpeed);
        if (simulationSpace == World) {
            p.position = world.Apply(start);
            Vec2 v = world.ApplyVector(velocity);
            // Dividing by the scale keeps startSpeed in world units: at a uniform scale of 2, a
            // speed of 5 becomes 10 and is brought back to 5.
            float scale = world.MeanScale();
            p.velocity = scale > 0 ? v / scale : v;
        } else {
            p.position = start;
            p.velocity = velocity;
        }
        p.age = 0;
        // The lower limit keeps the division by lifetime in Draw defined.
        p.lifetime = std::max(0.001f, Range(startLifetime));
        p.size = Range(startSize);
        p.rotation = Range(startRotation);
        p.spin = Range(angularVelocity);
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    float gravity = gravityModifier * kGravity * dt;
    Vec2 down(0, -1);
    if (simulationSpace == Local) {
        // Gravity pulls down in the world, whatever the object's turn.
        Affine2 toLocal = Affine2::FromMatrix(transform().LocalToWorld()).Inverse();
        Vec2 d = toLocal.ApplyVector(Vec2(0, -1));
        // Only the direction is taken from the transform, so gravity keeps its strength in local
        // units and a scaled object scales the fall too.
        float len = std::hypot(d.x, d.y);
        down = len > 0 ? d / len : Vec2(0, -1);
    }
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += down * gravity;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // The dead go before anything is emitted, which frees their places under maxParticles.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    // After Stop the system still counts as playing until its last particle has died.
    if (!playing_ || !emitting_) {
        if (playing_ && particles_.empty()) playing_ = false;
        return;
    }
    float before = cycleTime_;
    cycleTime_ += dt;
    // The window leaves out its start and takes in its end, so a burst on the border of two steps
    // fires once.
    for (const ParticleBurst& b : bursts)
        if (b.time > before && b.time <= cycleTime_) Emit(b.count);
    // Fractions carry over: at rate 10 and steps of 0.016 the debt grows by 0.16, reaches 1.12 on
    // the seventh step, emits one and keeps 0.12.
    emitDebt_ += rateOverTime * dt;
    int n = int(emitDebt_);
    emitDebt_ -= float(n);
    Emit(n);
    if (cycleTime_ >= duration) {
        if (loop) {
            // The overshoot is kept: with duration 5, a time of 5.02 becomes 0.02, and bursts up
            // to 0.02 fire at once.
            cycleTime_ = std::fmod(cycleTime_, std::max(duration, 0.001f));
            for (const ParticleBurst& b : bursts)
                if (b.time <= cycleTime_) Emit(b.count);
        } else {
            emitting_ = false;
        }
    }
}

// Walks a copy, so a change to Live() during a step cannot upset the loop; entries that are gone
// or disabled by then are skipped.
void ParticleSystem::StepAll(float dt) {
    static std::vector<Ref<ParticleSystem>> batch;
    batch.assign(Live().begin(), Live().end());
    for (auto& p : batch)
        if (p && p->IsActiveAndEnabled()) Guarded("particles", p.Get(), [&] { p->Simulate(dt); });
    batch.clear();
}

Vec2 ParticleSystem::ParticlePosition(int i) const {
    const Vec2& p = particles_.at(size_t(i)).position;
    if (simulationSpace == World) return p;
    return Affine2::FromMatrix(transform().LocalToWorld()).Apply(p);
}

Color ParticleSystem::LifeColor(float t) const {
    const auto& g = colorOverLifetime;
    if (g.empty()) return {};
    if (t <= g.front().time) return g.front().color;
    for (size_t i = 1; i < g.size(); ++i)
        if (t < g[i].time) {
            float span = g[i].time - g[i - 1].time;
            return Color::Lerp(g[i - 1].color, g[i].color, span > 0 ? (t - g[i - 1].time) / span : 1);
        }
    return g.back().color;
}

int ParticleSystem::SortingLayerIndex() const {
    return SortingLayers::IndexOf(sortingLayerName);
}
float ParticleSystem::SortDepth() const {
    return transform().position().z;
}
uint64_t ParticleSystem::SortSerial() const {
    return gameObject().Serial();
}

void ParticleSystem::Draw(const DrawContext& ctx) {
    if (particles_.empty()) return;
    Affine2 toDevice = ctx.worldToDevice;
    if (simulationSpace == Local) toDevice = toDevice * Affine2::FromMatrix(transform().LocalToWorld());
    Rect uv{0, 0, 1, 1};
    SDL_Texture* tex = nullptr;
    if (Sprite* s = sprite.Get()) {
        uv = s->UvRect();
        if (Texture* t = s->texture.Get()) tex = t->Native();
    }
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        float size = p.size * (sizeOverLifetime.keys.empty() ? 1 : sizeOverLifetime.Evaluate(life));
        Color lc = LifeColor(life);
        Color c{p.color.r * lc.r, p.color.g * lc.g, p.color.b * lc.b, p.color.a * lc.a};
        if (c.a <= 0 || size <= 0) continue;
        // cs and sn already include the half size. Size 2 at rotation 0 gives corners (-1, -1),
        // (-1, 1), (1, 1), (1, -1): bottom-left, top-left, top-right, bottom-right.
        float h = size / 2, cs = std::cos(p.rotation * kDegrees) * h, sn = std::sin(p.rotation * kDegrees) * h;
        Vec2 corners[4] = {p.position + Vec2(-cs + sn, -sn - cs), p.position + Vec2(-cs - sn, -sn + cs),
                           p.position + Vec2(cs - sn, sn + cs), p.position + Vec2(cs + sn, sn - cs)};
        float us[4] = {uv.x, uv.x, uv.x + uv.width, uv.x + uv.width};
        float vs[4] = {uv.y + uv.height, uv.y, uv.y, uv.y + uv.height};
        int base = int(vertices_.size());
        uint8_t r = Renderer::ToByte(c.r), g = Renderer::ToByte(c.g), b = Renderer::ToByte(c.b),
                a = Renderer::ToByte(c.a);
        for (int k = 0; k < 4; ++k) {
            Vec2 d = toDevice.Apply(corners[k]);
            vertices_.push_back({d.x, d.y, r, g, b, a, us[k], vs[k]});
        }
        // Renderer recognises quads by exactly this index order, so changing it would lose its
        // quad handling.
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    Renderer::DrawTriangles(tex, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::ParticleBurst)
DEFINE_DESCRIPTION(engine::GradientKey)
DEFINE_DESCRIPTION(engine::ParticleSystem)
