#pragma once
// The graphics facility: installs its frame steps (animators, particles and camera shake in the
// animate phase; drawing in the draw phase) and draws one frame of every camera and overlay.
namespace engine {

class Graphics {
public:
    // Adds the steps to the current scene once; registers the graphics classes for templates.
    static void Install();
    // Draws everything to the attached renderer (nothing when none is attached).
    static void DrawFrame();
    // Headless runs draw only the frames that someone will look at.
    static void SetDrawEnabled(bool enabled);
    static bool DrawEnabled();
};

}  // namespace engine
