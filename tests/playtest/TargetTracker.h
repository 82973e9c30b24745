#pragma once
// Watches the round's targets frame by frame and foretells where each will be a little later: a
// target riding a turning shape keeps its distance from the shape's centre, anything else follows
// its recent path.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Fruit {
class GameManager;
}

class TargetTracker {
public:
    struct Target {
        engine::Ref<engine::SceneObject> object;
        bool bomb = false;
        engine::Vec2 position{0, 0};
        std::deque<engine::Vec2> path;  // newest first, one a frame
        std::deque<float> angles;       // about the shape's centre, unwrapped, newest first
        std::deque<float> radii;
    };

    // Samples every whole target of this frame, in one walk of the scene; gives the game manager
    // that the walk met (the oldest, as a search by type finds it), or none.
    Fruit::GameManager* Observe();
    void Clear() { targets_.clear(); }

    // Where the target will be `seconds` from now.
    engine::Vec2 Predict(const Target& t, float seconds) const;
    const std::vector<Target>& Targets() const { return targets_; }
    size_t FruitCount() const;

private:
    std::vector<Target> targets_;
    engine::Vec2 centre_{0, 0};
    bool haveCentre_ = false;
};
