#pragma once
// The physics world as game code sees it: gravity, the layers that collide, and queries. The
// world steps in fixed steps of 0.02 s in the frame's physics phase, as often as the frame's game
// time asks, and reports contacts after each step.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Math.h"

namespace engine {

class Physics2D {
    DESCRIBED(Physics2D)
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr float kDefaultGravity = -9.81f;

    static Vec2 gravity();
    static void SetGravity(Vec2 g);

    // The first collider (triggers too) that overlaps the circle and sits on a layer of the mask.
    static Collider2D* OverlapCircle(Vec2 point, float radius, int layerMask = LayerMask::kEverything);
    // All of them, in the order found.
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius, int layerMask = LayerMask::kEverything);

    // Whether colliders on these two layers meet at all (triggers included). All layers meet at first.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Bodies in the world, the standalone outlines of colliders and the pins of hinges included.
    static int BodyCount();
    // Physics steps since the start.
    static int64_t StepCount();
};

// Adds the physics step to the frame's physics phase. Safe to call more than once; the first
// body or collider does it too.
void InstallPhysics();

}  // namespace engine

DESCRIBE_SHARED(engine::Physics2D, gravity, SetGravity, OverlapCircle, OverlapCircleAll, IgnoreLayerCollision,
                GetIgnoreLayerCollision, BodyCount, StepCount)
