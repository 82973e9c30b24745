/*
 * Runs the animator, the particle system and the camera shaker through the shared scene with fixed
 * frame steps, so each expected value can be worked out by hand. The animator test parses a state
 * machine from text, instantiates it and reads the result off the components that its tracks and
 * events drive. The other two tests build their objects in code and have no fixture, so they
 * install the graphics and clear the scene themselves.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Animator.h"
#include "engine/graphics/AssetCatalog.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CameraShaker.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/time/AnimationCurve.h"

using namespace engine;

namespace {

// Stands at the receiving end of the machine: a track writes `level` and an event calls `Hit`,
// which keeps each argument in order, so a repeated event would show as a second entry.
class Listener : public Component {
    DESCRIBED(Listener, Component)
public:
    std::vector<std::string> heard;
    float level = 0;
    void Hit(std::string what) { heard.push_back(what); }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Graphics::Install();
        AssetCatalog::Add("Sprite/a", std::make_unique<Sprite>());
        AssetCatalog::Add("Sprite/b", std::make_unique<Sprite>());
    }
    // The scene goes first, so that no renderer is left referring to a sprite that the catalogue
    // has dropped.
    void TearDown() override {
        Scene::Current().Clear();
        AssetCatalog::Clear();
    }
    // Steps of 0.1 s put the machine's key times on frame ends: the event at 0.2 s is two frames
    // into Hit, the clip's end at 0.4 s four.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Scene::Current().Frame(0.1f);
    }
};

// Hit can only be left by its exit time or by the Any transition, and Play has no way out of its
// own. Scale x, scale y and level have different end values, so a mixed-up channel would show.
const char* kMachine = R"(
name: Cup
components:
  - type: SpriteRenderer
  - type: Listener
  - type: Animator
    parameters:
      - {name: Playable}
      - {name: FruitHit, type: 1}
    states:
      - name: Idle
        loop: true
        length: 1
        tracks:
          - {property: sprite, keys: [{time: 0, sprite: Sprite/a}]}
      - name: Hit
        length: 0.4
        tracks:
          - {property: scale, keys: [{time: 0, value: [1, 1, 1]}, {time: 0.4, value: [2, 3, 1]}]}
          - {property: sprite, keys: [{time: 0, sprite: Sprite/b}]}
          - {property: Listener.level, keys: [{time: 0, value: [0]}, {time: 0.4, value: [8]}]}
        events:
          - {time: 0.2, method: Hit, argument: half}
      - name: Play
        length: 1
    transitions:
      - {from: Idle, to: Hit, conditions: [{parameter: FruitHit}]}
      - {from: Hit, to: Idle, hasExitTime: true, exitTime: 1}
      - {from: Any, to: Play, conditions: [{parameter: Playable, mode: 1, threshold: 1}]}
)";

}  // namespace

// Makes the members reachable by name, which the text above relies on for `Listener.level` and the
// method `Hit`.
DESCRIBE(Listener, heard, level, Hit)

TEST_F(AnimatorTest, TriggersIntegersExitTimesKeysAndEvents) {
    auto t = Template::Parse(kMachine, "Cup.yaml");
    SceneObject& cup = Scene::Current().Instantiate(t->Root());
    auto* anim = cup.GetComponent<Animator>();
    auto* sprite = cup.GetComponent<SpriteRenderer>();
    auto* listener = cup.GetComponent<Listener>();
    Frames(1);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_EQ(sprite->sprite.Get(), AssetCatalog::Find<Sprite>("Sprite/a"));

    anim->SetTrigger("FruitHit");
    Frames(1);  // the trigger is taken at once
    EXPECT_EQ(anim->currentStateName(), "Hit");
    EXPECT_EQ(sprite->sprite.Get(), AssetCatalog::Find<Sprite>("Sprite/b"));
    Frames(2);  // 0.2 s into the state: half way, the event fires
    // Half of the 0.4 s clip has passed, since the frame that entered Hit added no time to it: x
    // is 1 + (2 - 1) * 0.5, y is 1 + (3 - 1) * 0.5 and level is 8 * 0.5.
    EXPECT_NEAR(cup.transform().localScale().x, 1.5f, 1e-4);
    EXPECT_NEAR(cup.transform().localScale().y, 2.0f, 1e-4);
    EXPECT_NEAR(listener->level, 4.0f, 1e-4);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"half"}));
    Frames(2);  // the clip ends: back to Idle by its exit time, the trigger was used up
    EXPECT_EQ(anim->currentStateName(), "Idle");
    // A trigger still set would lead from Idle into Hit again within these frames.
    Frames(3);
    EXPECT_EQ(anim->currentStateName(), "Idle");

    // An integer condition from any state; values survive the animator being switched off.
    anim->SetEnabled(false);
    anim->SetInteger("Playable", 1);
    anim->SetEnabled(true);
    EXPECT_EQ(anim->GetInteger("Playable"), 1);
    Frames(1);
    EXPECT_EQ(anim->currentStateName(), "Play");
    // Play jumps at once, by name.
    anim->SetInteger("Playable", 0);
    anim->PlayAt("Hit", 0, 0.5f);
    // No frame has run since the call, so both the state and its time must change inside PlayAt.
    EXPECT_EQ(anim->currentStateName(), "Hit");
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-5);
}

TEST(ParticleSystem, BurstsRateLifetimeGravityAndStop) {
    Graphics::Install();
    SceneObject& o = SceneObject::Create("Juice");
    // Kept inactive while the settings are made, because activation starts the play and the burst
    // at time 0 would otherwise come out with the defaults.
    o.SetActive(false);
    auto& p = o.AddComponent<ParticleSystem>();
    p.duration = 1;
    p.loop = false;
    p.startLifetime = {0.5f, 0.5f};
    p.startSpeed = {0, 0};
    p.rateOverTime = 10;
    p.bursts = {{0, 5}};
    p.gravityModifier = 1;
    p.sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);  // shrinks away
    p.simulationSpace = ParticleSystem::World;
    o.SetActive(true);  // plays on awake: the burst at time 0
    EXPECT_TRUE(p.isPlaying());
    EXPECT_EQ(p.particleCount(), 5);
    Scene::Current().Frame(0.1f);
    EXPECT_EQ(p.particleCount(), 6);                                   // one by rate
    // Speed is updated before position: after one step it is -0.981, which moves the particle by
    // -0.0981. The closed formula g t^2 / 2 would give only half of that.
    EXPECT_NEAR(p.ParticlePosition(0).y, -9.81f * 0.1f * 0.1f, 1e-4);  // gravity pulls it down
    for (int i = 0; i < 4; ++i) Scene::Current().Frame(0.1f);
    EXPECT_EQ(p.particleCount(), 5);  // the burst has died at 0.5 s; the rate made 5 since
    p.Stop();
    // 0.6 s outlasts the 0.5 s lifetime, so even a particle born just before the stop is gone.
    for (int i = 0; i < 6; ++i) Scene::Current().Frame(0.1f);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
    p.Emit(3);
    EXPECT_EQ(p.particleCount(), 3);
    Scene::Current().Clear();
}

TEST(CameraShaker, ShakesTheViewAroundItsRestAndSettlesBackExactlyWhileCanvasesStandStill) {
    Graphics::Install();
    SceneObject& cam = SceneObject::Create("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    auto& shaker = cam.AddComponent<CameraShaker>();
    // Taken before the shake starts, as the reference for both the mapping at rest and the settled
    // view.
    Affine2 rest = camera.WorldToScreen();
    shaker.ShakeOnce(2, 30, 0, 0.5f);
    float furthest = 0;
    for (int i = 0; i < 10; ++i) {
        Scene::Current().Frame(1.0f / 60);
        Vec2 offset = shaker.viewOffset();
        furthest = std::max(furthest, std::hypot(offset.x, offset.y));
        // The bound comes to 0.45 and is checked on every frame, not just at the peak.
        EXPECT_LE(std::hypot(offset.x, offset.y), 2 * 0.15f * 1.5f);
        // The camera's object, and so whatever stands in front of it, never moves.
        EXPECT_EQ(cam.transform().localPosition(), Vec3(0, 0, -10));
        EXPECT_EQ(cam.transform().localEulerAngles().z, 0);
        EXPECT_EQ(CameraShaker::WorldToScreenAtRest(camera).Apply({1, 2}), rest.Apply({1, 2}));
    }
    // Without this a shaker that did nothing would pass all the checks in the loop.
    EXPECT_GT(furthest, 0.01f);
    // With the 10 frames above this makes 50/60 s, well past the 0.5 s given to ShakeOnce. The
    // comparisons below are exact, so a small leftover offset would fail them.
    for (int i = 0; i < 40; ++i) Scene::Current().Frame(1.0f / 60);
    EXPECT_EQ(shaker.activeShakes(), 0);
    EXPECT_EQ(shaker.viewOffset(), Vec2(0, 0));
    EXPECT_EQ(shaker.viewTurn(), 0);
    EXPECT_EQ(camera.WorldToScreen().Apply({1, 2}), rest.Apply({1, 2}));
    Scene::Current().Clear();
}
