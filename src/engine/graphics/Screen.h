#pragma once
// The game's view on the display: its size in pixels. Screen positions are pixels of this view from
// its bottom-left corner, y up; the window letterboxes the view, so it always has the portrait shape.
namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Set by the window (or the headless surface) before each frame.
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
};

}  // namespace engine
