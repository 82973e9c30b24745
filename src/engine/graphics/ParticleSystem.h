#pragma once
// A particle system: emits particles by rate and by bursts from a point or disc, in a cone around
// the object's up direction; each particle flies with its speed and gravity, turns, and changes
// colour and size over its life. Drawn as sprites in the world, sorted like sprite renderers.
#include <random>
#include <string>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/AnimationCurve.h"

namespace engine {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

struct GradientKey {
    float time = 0;  // 0..1 of the particle's life
    Color color;
};

class ParticleSystem : public Component, public Drawable {
    DESCRIBED(ParticleSystem, Component)
public:
    enum Space { Local = 0, World = 1 };

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    Vec2 startLifetime{5, 5};  // min, max seconds
    Vec2 startSpeed{5, 5};     // min, max units per second
    Vec2 startSize{1, 1};      // min, max units
    Vec2 startRotation{0, 0};  // min, max degrees
    Vec2 angularVelocity{0, 0};
    Color startColor;
    float gravityModifier = 0;  // times 9.81 units per second squared, downwards
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    float shapeRadius = 0;  // particles start within this disc
    float shapeAngle = 25;  // half-angle of the cone of directions, degrees
    int maxParticles = 1000;
    int simulationSpace = Local;
    std::vector<GradientKey> colorOverLifetime;  // multiplies the start colour; empty: none
    AnimationCurve sizeOverLifetime;             // multiplies the size; empty: none
    Ref<Sprite> sprite;                          // none: plain squares
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Starts a cycle afresh (particles alive go on). Stop ends emission and lets particles die.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return int(particles_.size()); }
    // Where particle i is, in world units (tests).
    Vec2 ParticlePosition(int i) const;

    void Simulate(float dt);
    static void StepAll(float dt);

    int SortingLayerIndex() const override;
    int SortingOrder() const override { return sortingOrder; }
    float SortDepth() const override;
    uint64_t SortSerial() const override;
    void Draw(const DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age, lifetime, size, rotation, spin;
        Color color;
    };
    float Range(Vec2 minMax);
    Color LifeColor(float t) const;

    std::vector<Particle> particles_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::mt19937 random_{5489u};
    float cycleTime_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace engine

DESCRIBE_SHARED(engine::ParticleBurst, time, count)
DESCRIBE_SHARED(engine::GradientKey, time, color)
DESCRIBE_SHARED(engine::ParticleSystem, duration, loop, playOnAwake, startLifetime, startSpeed, startSize,
                startRotation, angularVelocity, startColor, gravityModifier, rateOverTime, bursts, shapeRadius,
                shapeAngle, maxParticles, simulationSpace, colorOverLifetime, sizeOverLifetime, sprite,
                sortingLayerName, sortingOrder, Play, Stop, Clear, Emit, isPlaying, isEmitting, particleCount)
