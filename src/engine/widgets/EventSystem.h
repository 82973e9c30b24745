#pragma once
// The event system: each frame, in the pointer phase, it finds what the pointer is over (the
// topmost raycast-target graphic of the active canvases, clipped and unblocked), sends the pointer
// events, and keeps the selection: a pointer-down on a control selects it, on anything else it
// clears the selection, before any OnUpdate of that frame.
#include <vector>

#include "engine/reflect/Describe.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/UiWalk.h"

namespace engine {

class Graphic;
class Selectable;

// What lies under screen points, from one walk of the active canvases: for asking about many points
// while nothing moves (a raycast walks every canvas's tree).
class RaycastSnapshot {
public:
    void Take();
    // Every raycast-target graphic under the point, topmost first.
    void All(Vec2 screen, std::vector<Graphic*>& out) const;
    Graphic* Top(Vec2 screen) const;

private:
    struct Target {
        Graphic* graphic;
        Affine2 fromScreen;
        int clip;
    };
    bool Hits(const Target& t, Vec2 screen) const;
    std::vector<Target> targets_;  // topmost first
    std::vector<ScreenClip> clips_;
    std::vector<Canvas*> canvases_;
    std::vector<UiItem> items_;
};

class EventSystem {
public:
    static constexpr float kDragThreshold = 10;  // design-canvas pixels

    static SceneObject* currentSelectedGameObject();
    static void SetSelectedGameObject(SceneObject* object);
    // Whether the pointer is over a raycast target now.
    static bool IsPointerOverGameObject();

    // Every graphic under the screen point, topmost first; hidden objects never.
    static void RaycastAll(Vec2 screen, std::vector<Graphic*>& out);
    static Graphic* Raycast(Vec2 screen);
    // The first object from `from` upwards with a component that takes `events`; none otherwise.
    static SceneObject* FindHandler(SceneObject* from, uint32_t events);

    // One frame of pointer events (the engine's pointer phase).
    static void Process();
    // Forgets the pointer's state and the selection (tests, scene loads).
    static void Reset();
};

}  // namespace engine

DESCRIBE_SHARED(engine::EventSystem, currentSelectedGameObject, SetSelectedGameObject, IsPointerOverGameObject)
