#pragma once
// A slider: a value between minValue and maxValue shown by stretching its fill rectangle and
// placing its handle; pressing or dragging on it sets the value. The value always stays within
// the range; onValueChanged is raised with the new value whenever it changes through SetValue or
// the pointer.
#include "engine/scene/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class Slider : public Selectable {
    DESCRIBED(Slider, Selectable)
public:
    enum Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    int direction = LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Event onValueChanged;  // argument: the new value

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    float ClampValue(float v) const;
    // Brings the fill and handle in line with the value (the engine does it every frame).
    void UpdateVisuals();

    uint32_t PointerEvents() const override { return Selectable::PointerEvents() | PotentialDrag | Drag; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

    static void StepAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float v, bool notify);
    void UpdateDrag(Vec2 screen);
    float shown_ = -1e30f;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Slider, fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value,
                onValueChanged, SetValue, SetValueWithoutNotify, normalizedValue, SetNormalizedValue)
