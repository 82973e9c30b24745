#pragma once
// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
    DESCRIBED(ToggleGroup, Component)
public:
    bool allowSwitchOff = false;

    void Register(Toggle* t);
    void Unregister(Toggle* t);
    // `on` was switched on: every other toggle of the group goes off.
    void NotifyToggleOn(Toggle* on, bool notify = true);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& toggles() const { return toggles_; }

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine

DESCRIBE(engine::ToggleGroup, allowSwitchOff, AnyTogglesOn, SetAllTogglesOff)
