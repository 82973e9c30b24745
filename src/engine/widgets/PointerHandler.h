#pragma once
// What the event system tells a component about the pointer: it enters or leaves the component's
// object, goes down, up, clicks, drags or scrolls on it. A component says which of these it takes
// (`PointerEvents`); the event system sends each to the first object, from the one hit upwards,
// that has a component taking it.
#include <cstdint>

#include "engine/reflect/Math.h"
#include "engine/scene/Ref.h"

namespace engine {

class SceneObject;

struct PointerEventData {
    Vec2 position;       // screen pixels
    Vec2 delta;          // since the last frame
    Vec2 pressPosition;  // where it went down
    Vec2 scrollDelta;
    Ref<SceneObject> pointerPress;  // the object that took the press
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> pointerCurrentRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
};

class PointerHandler {
public:
    enum Events : uint32_t {
        Enter = 1,
        Exit = 2,
        Down = 4,
        Up = 8,
        Click = 16,
        PotentialDrag = 32,
        BeginDrag = 64,
        Drag = 128,
        EndDrag = 256,
        Scroll = 512,
    };
    virtual ~PointerHandler() = default;
    virtual uint32_t PointerEvents() const = 0;
    virtual void OnPointerEnter(PointerEventData&) {}
    virtual void OnPointerExit(PointerEventData&) {}
    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}
    virtual void OnScroll(PointerEventData&) {}
};

}  // namespace engine
