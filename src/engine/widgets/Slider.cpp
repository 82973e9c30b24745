/*
 * Turns a number into anchor positions for a fill and a handle, and pointer positions back into
 * that number. Setters, presses and drags all end in Set(), which clamps, redraws and may raise
 * the event. Enabled sliders sit in the shared Live() list, which StepAll() walks to redraw those
 * whose value was written directly.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/UiWalk.h"

namespace engine {
namespace {
std::vector<Slider*>& Live() {
    static std::vector<Slider*> v;
    return v;
}
}  // namespace

void Slider::OnEnable() {
    Selectable::OnEnable();
    Live().push_back(this);
    // The starting value is clamped here without raising onValueChanged.
    value = ClampValue(value);
    UpdateVisuals();
}

void Slider::OnDisable() {
    Selectable::OnDisable();
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

float Slider::ClampValue(float v) const {
    // The limits may be given in reverse, and std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed range works: minValue 10, maxValue 0 and
    // value 4 give (4 - 10) / -10 = 0.6.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    // No event when the clamped or rounded value is the current one: with wholeNumbers, dragging
    // from 2.1 to 2.3 stays at 2.
    if (v == value) {
        UpdateVisuals();
        return;
    }
    // Stored and drawn before the event, so listeners that read the slider see the new state.
    value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(reflect::Value(double(v)));
}

void Slider::UpdateVisuals() {
    value = ClampValue(value);
    float n = normalizedValue();
    shown_ = value;
    int axis = direction >= BottomToTop ? 1 : 0;
    bool reversed = direction == RightToLeft || direction == TopToBottom;
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        // At n = 0.4 a reversed fill spans anchors 0.6 to 1, a normal one 0 to 0.4. The other axis
        // keeps its anchors.
        lo[axis] = reversed ? 1 - n : 0;
        hi[axis] = reversed ? 1 : n;
        if (lo != fill->anchorMin || hi != fill->anchorMax) {
            fill->anchorMin = lo;
            fill->anchorMax = hi;
            fill->Touch();
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vec2 lo = handle->anchorMin, hi = handle->anchorMax;
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        if (lo != handle->anchorMin || hi != handle->anchorMax) {
            handle->anchorMin = lo;
            handle->anchorMax = hi;
            handle->Touch();
        }
    }
}

void Slider::StepAll() {
    for (Slider* s : Live())
        if (s->shown_ != s->value) s->UpdateVisuals();
}

void Slider::UpdateDrag(Vec2 screen) {
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect.Get()) area = dynamic_cast<RectTransform*>(h->parent());
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = dynamic_cast<RectTransform*>(f->parent());
    if (!area) return;
    Vec2 local;
    if (!UiWalk::ScreenToLocal(*area, screen, &local)) return;
    Rect r = area->rect();
    int axis = direction >= BottomToTop ? 1 : 0;
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With r.x = -100, width 200 and local.x = 50 this is 150 / 200 = 0.75, or 0.25 when reversed.
    float n = ((axis == 0 ? local.x - r.x : local.y - r.y)) / size;
    if (direction == RightToLeft || direction == TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) UpdateDrag(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateDrag(e.position);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Slider)
