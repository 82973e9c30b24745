#pragma once
// The play field's catch: side walls, a smooth chute and the cup with its trigger, and fruit
// halves flung out as a cut does it. Shared by the cup test and its benchmark.
#include <cmath>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"

namespace cupscene {

constexpr int kHalfLayer = 12;
constexpr float kFieldHalfWidth = 2.8f;
constexpr float kHalfRadius = 0.3f;
// What a cut gives each half: a push up and one to its side for one step, and a spin.
constexpr float kUpForce = 200;
constexpr float kSideForce = 500;
constexpr int kMaxTorque = 500;

// When a half was cut.
struct Flight : engine::Component {
    double cutAt = 0;
};

// Counts the halves that fall into the cup and takes them away, as the cup does.
class Cup : public engine::Component {
public:
    int arrived = 0;
    double slowest = 0;  // the longest flight from the cut to the cup, in seconds
    void OnTriggerEnter(engine::Component& other) override {
        engine::SceneObject& half = other.gameObject();
        if (half.tag != "Cutted" || half.IsDestroyPending()) return;
        ++arrived;
        if (auto* f = half.GetComponent<Flight>()) slowest = std::max(slowest, engine::Time::time() - f->cutAt);
        engine::Scene::Current().Destroy(&half);
    }
};

inline engine::SceneObject& Edge(const char* name, std::vector<engine::Vec2> points, float friction = 0) {
    engine::SceneObject& o = engine::SceneObject::Create(name);
    auto& e = o.AddComponent<engine::EdgeCollider2D>();
    e.points = std::move(points);
    e.friction = friction;
    return o;
}

// Builds the catch and returns its cup.
inline Cup& Build() {
    engine::Physics2D::IgnoreLayerCollision(kHalfLayer, kHalfLayer);  // halves pass each other
    Edge("LeftWall", {{-kFieldHalfWidth, -6}, {-kFieldHalfWidth, 6}});
    Edge("RightWall", {{kFieldHalfWidth, -6}, {kFieldHalfWidth, 6}});
    Edge("Chute", {{kFieldHalfWidth, -0.6f}, {0.8f, -1.65f}, {-1.0f, -2.6f}});
    Edge("Jar", {{-kFieldHalfWidth, -3.6f}, {-0.9f, -3.6f}, {-0.9f, -2.75f}});
    engine::SceneObject& cup = engine::SceneObject::Create("Cup");
    cup.transform().SetPosition(engine::Vec3(-1.85f, -3.2f, 0));
    auto& zone = cup.AddComponent<engine::PolygonCollider2D>();
    zone.points = {{-0.95f, -0.4f}, {0.95f, -0.4f}, {0.95f, 0.4f}, {-0.95f, 0.4f}};
    zone.isTrigger = true;
    return cup.AddComponent<Cup>();
}

// Cuts one fruit somewhere in the targets' area above the chute: two halves fly apart.
inline void CutFruit() {
    using engine::Random;
    using engine::Vec2;
    static const std::vector<Vec2> outline = [] {
        std::vector<Vec2> o;
        constexpr int kArcPoints = 7;
        for (int i = 0; i < kArcPoints; ++i) {
            float a = 3.14159265f * static_cast<float>(i) / (kArcPoints - 1);
            o.emplace_back(kHalfRadius * std::cos(a), kHalfRadius * std::sin(a));
        }
        return o;
    }();
    Vec2 at = Vec2(0, 1.8f) + Random::InsideUnitCircle() * 1.2f;
    float turn = Random::Range(0.0f, 360.0f);
    for (float side : {kSideForce, -kSideForce}) {
        engine::SceneObject& half = engine::SceneObject::Create("Half");
        half.tag = "Cutted";
        half.layer = kHalfLayer;
        half.transform().SetPosition(engine::Vec3(at, 0));
        half.transform().SetRotationZ(turn);
        auto& rb = half.AddComponent<engine::Rigidbody2D>();
        half.AddComponent<engine::PolygonCollider2D>().points = outline;
        half.AddComponent<Flight>().cutAt = engine::Time::time();
        rb.AddForce(Vec2(side, kUpForce));
        rb.AddTorque(static_cast<float>(Random::Range(-kMaxTorque, kMaxTorque)));
    }
}

}  // namespace cupscene
