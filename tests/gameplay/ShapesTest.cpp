// The target shapes against the field: every target can be hit from the knife's lane, and every
// counted half reaches the cup from every point of every shape.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "PlayField.h"
#include "engine/graphics/Animator.h"
#include "engine/scene/Log.h"
#include "game/core/Modules.h"
#include "game/gameplay/FruitBlastScript.h"
#include "game/gameplay/KnifeScript.h"
#include "game/gameplay/MixerScript.h"
#include "game/gameplay/TossController.h"
#include "game/gameplay/TrignometricMovement.h"

namespace {

constexpr float kShapeY = 1.8f;  // where the cup places a shape
constexpr float kFieldHalfWidth = 2.8125f;
constexpr float kTargetRadius = 0.6f;
constexpr float kTopY = 5;
constexpr float kKnifeY = -3.9f;
constexpr int kTurnSamples = 8;  // places of each point along a turn

struct Spot {
    std::string shape;
    int point;
    engine::Vec3 at;
};

std::vector<std::string> ShapeNames() {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(PULPSTRIKE_SOURCE_DIR) / "assets" /
                                                             "templates" / "Shapes"))
        out.push_back("Shapes/" + e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

const engine::AnimationTrack* Track(const engine::SceneObject& o, const std::string& property) {
    auto* anim = o.GetComponent<engine::Animator>();
    if (!anim || anim->states.empty()) return nullptr;
    for (const auto& t : anim->states[0].tracks)
        if (t.property == property) return &t;
    return nullptr;
}

// Where each point of a shape passes: along its turn, or along its toss while inside the field.
std::vector<Spot> Spots(PlayField& field, const std::string& name) {
    std::vector<Spot> out;
    const engine::SceneObject& root = field.Load(name).Root();
    bool tossing = root.GetComponent<TossController>() != nullptr;
    int index = 0;
    for (engine::Transform* point : root.transform().Children()) {
        if (tossing) {
            const engine::AnimationTrack* toss = Track(point->gameObject(), "position");
            for (const auto& k : toss ? toss->keys : std::vector<engine::AnimationKey>{})
                if (k.value.y + kShapeY > kKnifeY + 0.5f)
                    out.push_back({name, index, {k.value.x, k.value.y + kShapeY, 0}});
        } else {
            engine::Vec3 p = point->localPosition();
            for (int s = 0; s < kTurnSamples; ++s) {
                float a = 2 * 3.14159265f * s / kTurnSamples;
                out.push_back(
                    {name,
                     index,
                     {p.x * std::cos(a) - p.y * std::sin(a), kShapeY + p.x * std::sin(a) + p.y * std::cos(a), 0}});
            }
        }
        ++index;
    }
    return out;
}

}  // namespace

TEST(Shapes, ThereAreTwentyTwoRotatingAndFourTossingShapes) {
    PlayField field;
    int rotating = 0, tossing = 0;
    for (const auto& name : ShapeNames()) {
        const engine::SceneObject& root = field.Load(name).Root();
        (root.GetComponent<TossController>() ? tossing : rotating) += 1;
    }
    EXPECT_EQ(rotating, 22);
    EXPECT_GE(tossing, 4);
    // The tutorial's shape is the last rotating one: eight fruits and the guide bomb's "Point09".
    const engine::SceneObject& tutorial = field.Load("Shapes/Rotate22").Root();
    ASSERT_EQ(tutorial.transform().childCount(), 9);
    EXPECT_EQ(tutorial.transform().GetChild(8)->gameObject().GetName(), "Point09");
}

// A rotating shape makes whole turns inside the field, so each of its points crosses x = 0; a
// tossed point starts out of sight and passes over the lane inside the field.
TEST(Shapes, EveryTargetCanBeHitFromTheKnifeLane) {
    PlayField field;
    for (const auto& name : ShapeNames()) {
        SCOPED_TRACE(name);
        const engine::SceneObject& root = field.Load(name).Root();
        if (!root.GetComponent<TossController>()) {
            const engine::AnimationTrack* turn = Track(root, "rotation");
            ASSERT_NE(turn, nullptr);
            EXPECT_GE(std::abs(turn->keys.back().value.z - turn->keys.front().value.z), 360.f);
            EXPECT_TRUE(root.GetComponent<engine::Animator>()->states[0].loop);
            for (engine::Transform* p : root.transform().Children()) {
                float r = std::hypot(p->localPosition().x, p->localPosition().y);
                EXPECT_LT(r + kTargetRadius, kFieldHalfWidth);
                EXPECT_LT(kShapeY + r + kTargetRadius, kTopY);
            }
            continue;
        }
        for (engine::Transform* p : root.transform().Children()) {
            SCOPED_TRACE(p->gameObject().GetName());
            const engine::AnimationTrack* toss = Track(p->gameObject(), "position");
            ASSERT_NE(toss, nullptr);
            auto* anim = p->gameObject().GetComponent<engine::Animator>();
            EXPECT_FALSE(anim->enabled());  // parked until the controller tosses it
            EXPECT_TRUE(anim->states[0].loop);
            EXPECT_LT(toss->keys.front().value.y + kShapeY, -kTopY - kTargetRadius);  // out of sight
            bool crosses = false;
            for (size_t k = 0; k + 1 < toss->keys.size(); ++k) {
                engine::Vec4 a = toss->keys[k].value, b = toss->keys[k + 1].value;
                bool spans = (a.x <= 0 && b.x >= 0) || (a.x >= 0 && b.x <= 0);
                float y = kShapeY + (a.y + b.y) / 2;
                if (spans && y > kKnifeY + 1.5f && y < kTopY - kTargetRadius) crosses = true;
                EXPECT_LT(std::abs(a.x), kFieldHalfWidth);
                EXPECT_LT(kShapeY + a.y + kTargetRadius, kTopY);
            }
            EXPECT_TRUE(crosses);
        }
    }
}

// A waiting knife cuts what touches it, and what it cuts lies under the lower slide: no toss
// passes through any of the three knife slots, however far the knife sways.
TEST(Shapes, NoTossTouchesAWaitingKnife) {
    PlayField field;
    const engine::SceneObject& knife = field.Load("Gameplay/Knife").Root();
    const engine::SceneObject& fruit = field.Load("Gameplay/Fruit_apple").Root();
    engine::Vec3 scale = knife.transform().localScale();
    engine::Vec2 size = knife.GetComponent<engine::BoxCollider2D>()->size;
    float sway = knife.GetComponent<TrignometricMovement>()->Distance.y;
    float halfWidth = size.x * scale.x / 2, halfHeight = size.y * scale.y / 2 + std::abs(sway);
    float radius = fruit.GetComponent<engine::CircleCollider2D>()->radius * fruit.transform().localScale().x;
    std::vector<engine::Vec3> slots;
    for (engine::Transform* k : field.Load("View/KnifeManager").Root().transform().Children())
        slots.push_back(k->localPosition());
    ASSERT_EQ(slots.size(), 3u);
    for (const auto& name : ShapeNames()) {
        const engine::SceneObject& root = field.Load(name).Root();
        if (!root.GetComponent<TossController>()) continue;
        for (engine::Transform* p : root.transform().Children()) {
            const engine::AnimationTrack* toss = Track(p->gameObject(), "position");
            ASSERT_NE(toss, nullptr);
            for (size_t k = 0; k + 1 < toss->keys.size(); ++k) {
                for (int s = 0; s <= 20; ++s) {
                    engine::Vec4 a = toss->keys[k].value, b = toss->keys[k + 1].value;
                    float x = a.x + (b.x - a.x) * s / 20, y = kShapeY + a.y + (b.y - a.y) * s / 20;
                    for (const engine::Vec3& slot : slots) {
                        float dx = std::max(std::abs(x - slot.x) - halfWidth, 0.f);
                        float dy = std::max(std::abs(y - slot.y) - halfHeight, 0.f);
                        EXPECT_GE(std::hypot(dx, dy), radius)
                            << name << " " << p->gameObject().GetName() << " at (" << x << ", " << y << ")";
                    }
                }
            }
        }
    }
}

// Cuts a fruit at every place every point of every shape passes, and counts the halves that the
// cup takes in. The halves of one shape fly together; they do not meet one another.
TEST(Shapes, EveryCountedHalfReachesTheCupFromEveryPointOfEveryShape) {
    PlayField field;
    engine::SceneObject& mixer = field.Place("View/Mixer");
    auto* cup = mixer.GetComponentInChildren<MixerScript>();
    ASSERT_NE(cup, nullptr);
    field.Step();
    Modules::TotalFruit = 1 << 30;  // the round never fills
    engine::SceneObject& blade = engine::SceneObject::Create("Blade");
    auto& knife = blade.AddComponent<KnifeScript>();
    const char* kinds[] = {"apple", "orange",  "watermelon",  "lemon", "kiwi",      "peach",
                           "pear",  "coconut", "dragonfruit", "plum",  "strawberry"};
    int total = 0, kind = 0;
    float slowest = 0;
    for (const auto& name : ShapeNames()) {
        std::vector<Spot> spots = Spots(field, name);
        std::vector<FruitBlastScript*> fruits;
        for (const Spot& s : spots) {
            auto& fruit = field.PlaceAt(std::string("Gameplay/Fruit_") + kinds[kind++ % 11], s.at);
            fruits.push_back(fruit.GetComponent<FruitBlastScript>());
        }
        field.Step();
        int before = cup->FruitCount;
        for (auto* f : fruits) {
            knife.canSlash = true;
            f->CutFruit(&knife);
        }
        int frames = 0;
        const int kMaxFrames = 60 * 8;
        auto extraLeft = [] { return !engine::Scene::Current().FindAllWithTag("CuttedExtra").empty(); };
        while ((cup->FruitCount - before < static_cast<int>(spots.size()) || extraLeft()) && frames < kMaxFrames) {
            field.Step();
            ++frames;
        }
        field.Step(3);  // the pieces are destroyed 0.02 s after they land
        EXPECT_EQ(cup->FruitCount - before, static_cast<int>(spots.size())) << name;
        EXPECT_TRUE(engine::Scene::Current().FindAllWithTag("CuttedExtra").empty()) << name;
        slowest = std::max(slowest, frames * PlayField::kFrame);
        total += static_cast<int>(spots.size());
        for (auto* f : fruits) engine::Scene::Current().Destroy(&f->gameObject());
        field.Step();
    }
    engine::Log::Info("halves home: " + std::to_string(total) + ", slowest shape " + std::to_string(slowest) + " s");
    std::printf("halves home from %d cuts; the slowest shape's last half in %.2f s\n", total, slowest);
    EXPECT_GT(total, 1000);
}
