/*
 * Drives ObjectPoolCtrl by hand: OnStart registers the pool, and each OnGUI pass places the four
 * drawings and then tests the same rectangles for a tap. `list` holds the copies taken out, oldest
 * first; Dequeue appends to it, and Enqueue and ReleadeInstances hand its copies back.
 */
#include "game/core/Test.h"

#include "engine/graphics/Screen.h"
#include "engine/time/Random.h"
#include "engine/widgets/UiWalk.h"
#include "engine/window/Input.h"
#include "game/core/Modules.h"
#include "game/core/ObjectPoolCtrl.h"
#include "game/core/SceneMgr.h"

namespace {

// Where a dequeued copy is put, bounds included.
const engine::Vec3 kSpreadMin{1, 2, 0};
const engine::Vec3 kSpreadMax{10, 5, 5};

}  // namespace

void Test::OnStart() {
    // The pools are static and outlast this component, so a second Test with the same key gets
    // false and uses the existing pool.
    if (ObjectPoolCtrl::AddEntry(key, prefab.Get(), perNum, maxNUm))
        Modules::Log("cxzcxzcxzc");
    else
        Modules::Log("dsasff");
}

bool Test::Button(engine::Rect rect) {
    if (!engine::Input::GetPointerDown()) return false;
    engine::Vec2 screen = engine::Input::pointerPosition();
    // Screen positions count from the bottom, interface rectangles from the top.
    engine::Vec2 gui{screen.x, static_cast<float>(engine::Screen::height()) - screen.y};
    // On a screen 600 high, a pointer at y 575 becomes 25 from the top, inside the Enqueue
    // button's 10 to 40.
    return rect.Contains(gui);
}

void Test::DrawButton(engine::Rect rect, const char* label) {
    engine::Transform* found = transform().Find(std::string("Buttons/") + label);
    auto* drawing = found ? dynamic_cast<engine::RectTransform*>(found) : nullptr;
    auto* parent = drawing ? dynamic_cast<engine::RectTransform*>(drawing->parent()) : nullptr;
    // Without a drawing only the picture is missing; the tap test uses the rectangle alone.
    if (!parent) return;
    // Interface rectangles count from the top of the screen, screen positions from the bottom.
    float height = static_cast<float>(engine::Screen::height());
    engine::Vec2 low, high;
    // With height 600, a rectangle at y 10 and 30 high spans 560 to 590 from the bottom; `low`
    // takes the lower left corner and `high` the upper right.
    if (!engine::UiWalk::ScreenToLocal(*parent, {rect.x, height - rect.y - rect.height}, &low) ||
        !engine::UiWalk::ScreenToLocal(*parent, {rect.x + rect.width, height - rect.y}, &high))
        return;
    // The drawing keeps its own size and is scaled onto the rectangle, its label with it.
    engine::Rect area = parent->rect();
    engine::Vec2 centre = (low + high) * 0.5f;
    drawing->anchorMin = drawing->anchorMax = drawing->pivot = {0.5f, 0.5f};
    // With both anchors at the parent's middle, the position is an offset from there, so the
    // middle of the parent's rectangle is subtracted from the target centre.
    drawing->anchoredPosition = centre - engine::Vec2(area.x + area.width / 2, area.y + area.height / 2);
    engine::Vec2 own = drawing->size();
    // The size is a divisor below, so a drawing without width or height is moved but not scaled.
    if (own.x <= 0 || own.y <= 0) return;
    // A target 100 wide over a drawing 50 wide gives a scale of 2.
    engine::Vec2 scale = (high - low) / own;
    drawing->SetLocalScale({scale.x, scale.y, 1});
    drawing->Touch();
}

void Test::OnGUI() {
    const std::pair<engine::Rect, const char*> buttons[] = {
        {{kButtonX, kEnqueueY, kButtonWidth, kButtonHeight}, "Enqueue"},
        {{kButtonX, kDequeueY, kButtonWidth, kButtonHeight}, "Dequeue"},
        {{kButtonX, kFirstSceneY, kButtonWidth, kButtonHeight}, "FristScenes"},
        {{kButtonX, kSecondSceneY, kButtonWidth, kButtonHeight}, "sendScenes"},
    };
    for (const auto& [rect, label] : buttons) DrawButton(rect, label);
    // The rectangles lie 10 pixels apart, so one tap runs at most one action.
    if (Button(buttons[0].first)) Enqueue();
    if (Button(buttons[1].first)) Dequeue();
    if (Button(buttons[2].first)) FristScenes();
    if (Button(buttons[3].first)) sendScenes();
}

void Test::Enqueue() {
    if (list.empty()) return;
    // The copy may have been destroyed since it was taken out; the pool ignores the null, and the
    // entry is erased either way.
    ObjectPoolCtrl::EngueueGobj(list.front().Get());
    list.erase(list.begin());
}

void Test::Dequeue() {
    Poolable* copy = ObjectPoolCtrl::DequeueGobj(key);
    if (!copy) return;
    list.emplace_back(copy);
    // Placed while still hidden, so the copy does not show for a moment at its previous position.
    copy->transform().SetLocalPosition({engine::Random::Range(kSpreadMin.x, kSpreadMax.x),
                                        engine::Random::Range(kSpreadMin.y, kSpreadMax.y),
                                        engine::Random::Range(kSpreadMin.z, kSpreadMax.z)});
    copy->gameObject().SetActive(true);
}

void Test::FristScenes() {
    SceneMgr::GetInstance().LoadScene(kFirstScene);
}

void Test::sendScenes() {
    // Copies go back before the load because idle ones wait under the holder, and a holder that
    // survives loads carries them over.
    ReleadeInstances();
    SceneMgr::GetInstance().LoadScene(kSecondScene);
}

void Test::ReleadeInstances() {
    // Handing a copy back leaves `list` unchanged, so it is cleared afterwards; otherwise Enqueue
    // would return the same copies again.
    for (const auto& copy : list) ObjectPoolCtrl::EngueueGobj(copy.Get());
    list.clear();
}

DEFINE_DESCRIPTION(Test)
