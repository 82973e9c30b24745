/*
 * Passes the game's physics calls on to the single PhysicsWorld, converting vectors on the way,
 * and hooks that world's Frame into the scene's physics phase.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace engine {

Vec2 Physics2D::gravity() {
    b2Vec2 g = PhysicsWorld::Get().World().GetGravity();
    return Vec2(g.x, g.y);
}

void Physics2D::SetGravity(Vec2 g) {
    PhysicsWorld::Get().World().SetGravity(b2Vec2(g.x, g.y));
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, int layerMask) {
    // The last argument stops the search at the first hit.
    auto found = PhysicsWorld::Get().OverlapCircle(point, radius, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, int layerMask) {
    return PhysicsWorld::Get().OverlapCircle(point, radius, layerMask, false);
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The world stores which layers meet, the opposite of ignoring, so the flag is flipped here
    // and again when read.
    PhysicsWorld::Get().SetLayersMeet(layer1, layer2, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsWorld::Get().LayersMeet(layer1, layer2);
}

int Physics2D::BodyCount() {
    return PhysicsWorld::Get().World().GetBodyCount();
}

int64_t Physics2D::StepCount() {
    return PhysicsWorld::Get().Steps();
}

void InstallPhysics() {
    static bool installed = false;
    // A second system would run Frame twice per frame and make physics time pass at double speed.
    if (installed) return;
    installed = true;
    Scene::Current().AddSystem(Phase::Physics, [](float dt) { PhysicsWorld::Get().Frame(dt); });
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Physics2D)
