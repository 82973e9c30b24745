#pragma once
// The player's input of this frame: the pointer (mouse or touch) going down, held and up with its
// place, the wheel, a few keys (Escape is the back key), and typed text with the input method's
// composition. The window feeds it from SDL's events; tests and the playtest bot inject taps.
//
// Queued events are taken at the start of each frame; the pointer changes state at most once per
// direction in a frame, so a tap (down, then up) is down in one frame and up in the next.
#include <deque>
#include <string>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Math.h"

namespace engine {

class Camera;

enum class Key { Escape, Backspace, Return, Delete, Left, Right, Home, End, A, D, W, S, Count };

class Input {
public:
    static bool GetPointerDown() { return down_; }
    static bool GetPointer() { return held_; }
    static bool GetPointerUp() { return up_; }
    // Screen pixels of the game view from its bottom-left corner.
    static Vec2 pointerPosition() { return position_; }
    // The pointer in design-canvas pixels (1080 x 1920 from the bottom-left), and in the world as
    // the camera (the main one when none is given) sees it.
    static Vec2 pointerCanvasPosition();
    static Vec2 pointerWorldPosition(const Camera* camera = nullptr);
    static Vec2 mouseScrollDelta() { return scroll_; }
    static bool GetKeyDown(Key k) { return keysDown_[int(k)]; }
    static bool GetKey(Key k) { return keysHeld_[int(k)]; }
    static bool GetKeyUp(Key k) { return keysUp_[int(k)]; }
    static bool GetBackKeyDown() { return GetKeyDown(Key::Escape); }
    // A key press taken by something shown over the game (the back key closing a video) is not
    // seen by the game in the same frame.
    static void ConsumeKeyDown(Key k) { keysDown_[int(k)] = false; }
    // Text typed this frame (UTF-8), and what the input method is composing now.
    static const std::string& inputString() { return text_; }
    static const std::string& compositionString() { return composition_; }

    static Vec2 ScreenToCanvas(Vec2 screen);
    static Vec2 CanvasToScreen(Vec2 canvas);

    // Feeding. Positions are screen pixels of the game view.
    static void InjectTap(Vec2 screen);
    static void InjectPointerDown(Vec2 screen);
    static void InjectPointerMove(Vec2 screen);
    static void InjectPointerUp(Vec2 screen);
    static void InjectScroll(Vec2 delta);
    static void InjectKey(Key k, bool down);
    static void InjectText(std::string utf8);
    static void SetComposition(std::string utf8);
    static void InjectBackKey();
    // Where the text being typed is shown (screen pixels), so the input method can place its window.
    static void SetTextInputArea(Rect screen) {
        textArea_ = screen;
        textAreaChanged_ = true;
    }
    static bool TakeTextInputArea(Rect* out) {
        if (!textAreaChanged_) return false;
        textAreaChanged_ = false;
        *out = textArea_;
        return true;
    }

    // Takes this frame's events from the queue (the main loop calls it before each frame).
    static void BeginFrame();
    static size_t PendingEvents() { return queue_.size(); }
    static void Reset();

private:
    enum class Kind { Down, Move, Up, Scroll, KeyDown, KeyUp, Text, Composition };
    struct Event {
        Kind kind;
        Vec2 position;
        Key key;
        std::string text;
    };
    static inline std::deque<Event> queue_;
    static inline bool down_ = false, held_ = false, up_ = false;
    static inline Vec2 position_{0, 0};
    static inline Vec2 scroll_{0, 0};
    static inline bool keysDown_[int(Key::Count)] = {};
    static inline bool keysHeld_[int(Key::Count)] = {};
    static inline bool keysUp_[int(Key::Count)] = {};
    static inline std::string text_, composition_;
    static inline Rect textArea_;
    static inline bool textAreaChanged_ = false;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Input, GetPointerDown, GetPointer, GetPointerUp, pointerPosition, pointerCanvasPosition,
                mouseScrollDelta, GetBackKeyDown, inputString, InjectTap)
