#pragma once
// The controls a player can see and reach now: every interactable button, toggle, slider or event
// trigger whose middle, tapped, lands on it and not on something drawn above it.
#include <string>
#include <vector>

#include "engine/reflect/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/EventSystem.h"

class Controls {
public:
    struct Control {
        engine::Ref<engine::SceneObject> object;
        engine::Vec2 screen{0, 0};  // where to tap, screen pixels from the bottom-left
        engine::Rect rect;
        std::vector<std::string> methods;  // what a button's template binds it to
        std::string path;                  // names from the root, for logs
    };

    // `under` is a snapshot of what a tap would reach, taken this frame.
    static std::vector<Control> Visible(const engine::RaycastSnapshot& under);
    // Whether a tap at each screen point reaches no control (so it throws the knife).
    static std::vector<bool> Empty(const engine::RaycastSnapshot& under, const std::vector<engine::Vec2>& screens);
};
