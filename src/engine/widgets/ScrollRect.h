#pragma once
// A scroll view: its content moves under the viewport when dragged or scrolled by the wheel, glides
// on with inertia after a release, and is held within the viewport (elastically, or firmly when
// clamped). Put a RectMask2D on the viewport to clip the content.
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/PointerHandler.h"

namespace engine {

class ScrollRect : public Component, public PointerHandler {
    DESCRIBED(ScrollRect, Component)
public:
    enum Movement { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: this object's own rectangle
    bool horizontal = true;
    bool vertical = true;
    int movementType = Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40;     // canvas pixels per wheel step
    Event onValueChanged;             // argument: the normalized position

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    // 0 at the bottom or left end of the content, 1 at the top or right end.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x);

    uint32_t PointerEvents() const override { return PotentialDrag | BeginDrag | Drag | EndDrag | Scroll; }
    void OnInitializePotentialDrag(PointerEventData&) override { velocity_ = {0, 0}; }
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }
    void OnScroll(PointerEventData& e) override;

    // Springs back and glides (the engine's animate phase, after layout).
    void Step(float dt);
    static void StepAll(float dt);

    // How far the content must move (in viewport space) to sit within the viewport after moving by
    // `delta` (tests, and the spring).
    Vec2 CalculateOffset(Vec2 delta);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RectTransform* View();
    void UpdateBounds();
    void SetContentPosition(Vec2 p);
    static float RubberDelta(float overStretching, float viewSize);

    Rect viewBounds_, contentBounds_;
    Vec2 velocity_{0, 0};
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
    Vec2 previous_{0, 0};
    bool dragging_ = false;
    bool hasPrevious_ = false;
};

}  // namespace engine

DESCRIBE_SHARED(engine::ScrollRect, content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                decelerationRate, scrollSensitivity, onValueChanged, StopMovement, normalizedPosition,
                SetNormalizedPosition, verticalNormalizedPosition, SetVerticalNormalizedPosition,
                horizontalNormalizedPosition, SetHorizontalNormalizedPosition)
