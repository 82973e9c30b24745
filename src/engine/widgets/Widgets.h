#pragma once
// The user-interface facility: installs the event system in the pointer phase, and layout, scroll
// views, sliders, input fields and control transitions in the animate phase (after the graphics
// steps); registers the widget classes for templates.
namespace engine {

class Widgets {
public:
    static void Install();
};

}  // namespace engine
