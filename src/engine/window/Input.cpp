/*
 * Turns a queue of injected events into per-frame input state. The Inject calls only append;
 * BeginFrame clears last frame's edges, then applies events in order until one would change the
 * pointer or a key a second time. That event and all behind it stay queued for the next frame, so
 * no press or release is lost to a reader that looks once a frame.
 */
#include "engine/window/Input.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"

namespace engine {
namespace {
constexpr float kCanvasHeight = 1920;
}

// Scales by height alone: on a view 960 high the factor is 2, so (100, 200) becomes (200, 400). A
// height of zero leaves the point as it is.
Vec2 Input::ScreenToCanvas(Vec2 s) {
    float k = Screen::height() > 0 ? kCanvasHeight / float(Screen::height()) : 1;
    return s * k;
}

Vec2 Input::CanvasToScreen(Vec2 c) {
    return c * (float(Screen::height()) / kCanvasHeight);
}

Vec2 Input::pointerCanvasPosition() {
    return ScreenToCanvas(position_);
}

// Without any camera the result is the plain screen position, in pixels.
Vec2 Input::pointerWorldPosition(const Camera* camera) {
    if (!camera) camera = Camera::main();
    if (!camera) return position_;
    return Vec2(camera->ScreenToWorldPoint(Vec3(position_, 0)));
}

void Input::InjectTap(Vec2 s) {
    InjectPointerDown(s);
    InjectPointerUp(s);
}
void Input::InjectPointerDown(Vec2 s) {
    // Key::Count is a filler for events without a key; it is one past the end of the key arrays
    // and must not index them.
    queue_.push_back({Kind::Down, s, Key::Count, {}});
}
void Input::InjectPointerMove(Vec2 s) {
    queue_.push_back({Kind::Move, s, Key::Count, {}});
}
void Input::InjectPointerUp(Vec2 s) {
    queue_.push_back({Kind::Up, s, Key::Count, {}});
}
void Input::InjectScroll(Vec2 d) {
    queue_.push_back({Kind::Scroll, d, Key::Count, {}});
}
void Input::InjectKey(Key k, bool down) {
    queue_.push_back({down ? Kind::KeyDown : Kind::KeyUp, {}, k, {}});
}
void Input::InjectText(std::string utf8) {
    queue_.push_back({Kind::Text, {}, Key::Count, std::move(utf8)});
}
void Input::SetComposition(std::string utf8) {
    queue_.push_back({Kind::Composition, {}, Key::Count, std::move(utf8)});
}
void Input::InjectBackKey() {
    InjectKey(Key::Escape, true);
    InjectKey(Key::Escape, false);
}

void Input::BeginFrame() {
    down_ = up_ = false;
    scroll_ = {0, 0};
    text_.clear();
    for (bool& k : keysDown_) k = false;
    for (bool& k : keysUp_) k = false;
    bool pointerChanged = false;
    bool keyChanged[int(Key::Count)] = {};
    while (!queue_.empty()) {
        // The reference is good until pop_front, and an early return leaves the event at the
        // front.
        Event& e = queue_.front();
        switch (e.kind) {
            case Kind::Down:
            case Kind::Up:
                // A second change of the pointer waits for the next frame.
                if (pointerChanged) return;
                pointerChanged = true;
                position_ = e.position;
                // A press while already held gives no new edge, yet still uses up this frame's
                // pointer change.
                if (e.kind == Kind::Down && !held_) down_ = held_ = true;
                if (e.kind == Kind::Up && held_) up_ = true, held_ = false;
                break;
            case Kind::Move:
                if (pointerChanged && up_) return;  // moves after a release belong to later frames
                position_ = e.position;
                break;
            case Kind::Scroll:
                scroll_ += e.position;
                break;
            case Kind::KeyDown:
            case Kind::KeyUp:
                // Returning, rather than skipping this key, keeps later events from overtaking it.
                if (keyChanged[int(e.key)]) return;
                keyChanged[int(e.key)] = true;
                if (e.kind == Kind::KeyDown) {
                    if (!keysHeld_[int(e.key)]) keysDown_[int(e.key)] = true;
                    keysHeld_[int(e.key)] = true;
                } else {
                    if (keysHeld_[int(e.key)]) keysUp_[int(e.key)] = true;
                    keysHeld_[int(e.key)] = false;
                }
                break;
            case Kind::Text:
                text_ += e.text;
                break;
            case Kind::Composition:
                // Not cleared at the start of a frame: a composition lasts until the next one
                // replaces it.
                composition_ = e.text;
                break;
        }
        queue_.pop_front();
    }
}

// Drops held keys and the pointer without reporting a release; the last pointer position stays.
void Input::Reset() {
    queue_.clear();
    down_ = held_ = up_ = false;
    scroll_ = {0, 0};
    for (bool& k : keysDown_) k = false;
    for (bool& k : keysHeld_) k = false;
    for (bool& k : keysUp_) k = false;
    text_.clear();
    composition_.clear();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Input)
