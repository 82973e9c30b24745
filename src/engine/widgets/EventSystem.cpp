/*
 * Turns the frame's pointer input into events on scene objects. Process drives the canvases,
 * raycasts for the topmost graphic, updates the hover chain, then handles press, drag, release and
 * scroll in that order. Receivers are found by climbing from the hit object to the nearest one
 * that takes the event, and Send delivers it to the matching components there. One shared state
 * carries the press, the drag, the hover chain and the selection from frame to frame. Raycasts go
 * through a snapshot that is rebuilt on each call.
 */
#include "engine/widgets/EventSystem.h"

#include <algorithm>

#include "engine/graphics/Screen.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiWalk.h"
#include "engine/window/Input.h"

namespace engine {
namespace {

// Lives across frames: data remembers the press and drag targets between pointer-down and
// pointer-up, and last is the position that delta is measured from.
struct State {
    PointerEventData data;
    Ref<SceneObject> selected;
    std::vector<Ref<SceneObject>> hovered;
    Vec2 last{0, 0};
    RaycastSnapshot snapshot;
    std::vector<Graphic*> hits;
};
State& S() {
    static State s;
    return s;
}

// Takes a single event bit, not a mask: a combination would match components but fall through the
// switch to default.
void Send(SceneObject* target, uint32_t event, PointerEventData& data) {
    if (!target) return;
    // Receivers are gathered before any is called, since a handler may change the object's
    // components, and each is tested again before its turn in case an earlier handler removed or
    // disabled it.
    std::vector<Ref<Component>> comps;
    for (auto& c : target->Components())
        if (auto* h = ComponentCast<PointerHandler>(c.get()); h && (h->PointerEvents() & event))
            comps.emplace_back(c.get());
    for (auto& c : comps) {
        if (!c || !c->IsActiveAndEnabled()) continue;
        auto* h = dynamic_cast<PointerHandler*>(c.Get());
        Guarded("pointer event", c.Get(), [&] {
            switch (event) {
                case PointerHandler::Enter:
                    h->OnPointerEnter(data);
                    break;
                case PointerHandler::Exit:
                    h->OnPointerExit(data);
                    break;
                case PointerHandler::Down:
                    h->OnPointerDown(data);
                    break;
                case PointerHandler::Up:
                    h->OnPointerUp(data);
                    break;
                case PointerHandler::Click:
                    h->OnPointerClick(data);
                    break;
                case PointerHandler::PotentialDrag:
                    h->OnInitializePotentialDrag(data);
                    break;
                case PointerHandler::BeginDrag:
                    h->OnBeginDrag(data);
                    break;
                case PointerHandler::Drag:
                    h->OnDrag(data);
                    break;
                case PointerHandler::EndDrag:
                    h->OnEndDrag(data);
                    break;
                case PointerHandler::Scroll:
                    h->OnScroll(data);
                    break;
                default:
                    break;
            }
        });
    }
}

// The nearest enabled selectable decides alone. If it is not interactable the result is null, even
// with a usable one higher up, so pressing it clears the selection.
SceneObject* FindSelectable(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (auto& c : o->Components())
            if (auto* s = ComponentCast<Selectable>(c.get()); s && s->enabled())
                return s->IsInteractable() ? o : nullptr;
    return nullptr;
}

// Lists the object and its ancestors, nearest first; null leaves the list empty.
void Chain(SceneObject* from, std::vector<Ref<SceneObject>>& out) {
    out.clear();
    for (SceneObject* o = from; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        out.emplace_back(o);
}

// Compares whole ancestor chains, so moving from one child to its sibling sends Exit to the first
// and Enter to the second, but nothing to their common parent.
void UpdateHover(SceneObject* over, PointerEventData& data) {
    auto& s = S();
    static std::vector<Ref<SceneObject>> now;
    Chain(over, now);
    auto contains = [](const std::vector<Ref<SceneObject>>& v, const Ref<SceneObject>& o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    for (auto& o : s.hovered)
        if (o && !contains(now, o)) Send(o.Get(), PointerHandler::Exit, data);
    // Walked backwards so that parents are entered before their children; the exits above run from
    // the child outwards.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (*it && !contains(s.hovered, *it)) Send(it->Get(), PointerHandler::Enter, data);
    s.hovered = now;
}

}  // namespace

// A selected object that is inactive reads as none but stays stored, so it counts as selected
// again once reactivated.
SceneObject* EventSystem::currentSelectedGameObject() {
    SceneObject* o = S().selected.Get();
    return o && o->activeInHierarchy() ? o : nullptr;
}

void EventSystem::SetSelectedGameObject(SceneObject* object) {
    auto& s = S();
    if (s.selected.Get() == object) return;
    Ref<SceneObject> old = s.selected;
    // Stored before the callbacks, so OnDeselect and OnSelect already see the new selection.
    s.selected = object;
    if (old)
        for (auto* sel : old->GetComponents<Selectable>()) Guarded("deselect", sel, [&] { sel->OnDeselect(); });
    if (object)
        for (auto* sel : object->GetComponents<Selectable>()) Guarded("select", sel, [&] { sel->OnSelect(); });
}

// Keeps plain pointers and inverse maps, so the result holds only until a graphic moves or is
// destroyed; then it must be taken again.
void RaycastSnapshot::Take() {
    // The clips are cleared once and not per canvas, because the targets of every canvas keep
    // indices into this one list.
    targets_.clear();
    clips_.clear();
    UiWalk::CanvasesTopFirst(canvases_);
    for (Canvas* canvas : canvases_) {
        items_.clear();
        UiWalk::Collect(*canvas, items_, clips_);
        // Items come in drawing order, so the reverse walk puts the topmost first. A determinant
        // of zero, as from a zero scale, has no inverse and is skipped.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            Graphic* g = it->graphic;
            if (!g->raycastTarget || !it->blocksRaycasts || it->toScreen.Determinant() == 0) continue;
            targets_.push_back({g, it->toScreen.Inverse(), it->clip});
        }
    }
}

// The clip is tested in screen space, the graphic in its own space; a negative clip index means
// unclipped.
bool RaycastSnapshot::Hits(const Target& t, Vec2 screen) const {
    if (t.clip >= 0 && !clips_[t.clip].Contains(screen)) return false;
    return t.graphic->HitsLocal(t.fromScreen.Apply(screen));
}

void RaycastSnapshot::All(Vec2 screen, std::vector<Graphic*>& out) const {
    out.clear();
    for (const Target& t : targets_)
        if (Hits(t, screen)) out.push_back(t.graphic);
}

Graphic* RaycastSnapshot::Top(Vec2 screen) const {
    for (const Target& t : targets_)
        if (Hits(t, screen)) return t.graphic;
    return nullptr;
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<Graphic*>& out) {
    auto& s = S();
    s.snapshot.Take();
    s.snapshot.All(screen, out);
}

Graphic* EventSystem::Raycast(Vec2 screen) {
    auto& s = S();
    RaycastAll(screen, s.hits);
    return s.hits.empty() ? nullptr : s.hits.front();
}

// Any one bit of events is enough for a match. Disabled components are passed over, so the search
// goes on to the parents.
SceneObject* EventSystem::FindHandler(SceneObject* from, uint32_t events) {
    for (SceneObject* o = from; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        for (auto& c : o->Components())
            if (auto* h = ComponentCast<PointerHandler>(c.get()); h && c->enabled() && (h->PointerEvents() & events))
                return o;
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject() {
    return Raycast(Input::pointerPosition()) != nullptr;
}

void EventSystem::Process() {
    auto& s = S();
    PointerEventData& d = s.data;
    Vec2 pos = Input::pointerPosition();
    bool down = Input::GetPointerDown(), up = Input::GetPointerUp(), held = Input::GetPointer();
    Vec2 scroll = Input::mouseScrollDelta();
    bool moved = pos != s.last;
    // Runs even on idle frames and before the raycast, so that hits are tested against the
    // canvases' present places.
    for (Canvas* c : Canvas::All()) c->Drive();
    // While something is hovered the work goes on even with a still pointer, so an object that
    // moves away or hides still gets its Exit.
    if (!down && !up && !held && !moved && scroll == Vec2(0) && s.hovered.empty()) return;
    Graphic* hit = Raycast(pos);
    SceneObject* over = hit ? &hit->gameObject() : nullptr;
    d.position = pos;
    d.delta = pos - s.last;
    d.pointerCurrentRaycast = over;
    UpdateHover(over, d);

    if (down) {
        d.pressPosition = pos;
        d.delta = {0, 0};
        d.eligibleForClick = true;
        d.dragging = false;
        // The selection changes before Down is sent, so Down handlers already see the new one.
        SetSelectedGameObject(FindSelectable(over));
        SceneObject* press = FindHandler(over, PointerHandler::Down);
        if (press) Send(press, PointerHandler::Down, d);
        // With no taker of Down, the nearest taker of Click is remembered instead, so that the
        // release can still match it.
        if (!press) press = FindHandler(over, PointerHandler::Click);
        d.pointerPress = press;
        // The drag target is fixed at the press and keeps receiving the drag after the pointer has
        // left it.
        d.pointerDrag = FindHandler(over, PointerHandler::Drag);
        if (d.pointerDrag) Send(d.pointerDrag.Get(), PointerHandler::PotentialDrag, d);
    } else if (held && d.pointerDrag) {
        // Scales with the screen: at a height of 1280 the 10 design pixels become about 6.7 screen
        // pixels.
        float threshold = kDragThreshold * Screen::height() / 1920.0f;
        if (!d.dragging && glm::length(pos - d.pressPosition) >= threshold) {
            // Sent before dragging is set, so the handler still reads it as false; the first Drag
            // can follow in this same frame.
            Send(d.pointerDrag.Get(), PointerHandler::BeginDrag, d);
            d.dragging = true;
            // Dragging takes the press from a button under the pointer: it will not click.
            if (d.pointerPress && d.pointerPress != d.pointerDrag) {
                // The press ends here, and clearing pointerPress keeps the release from sending a
                // second Up. An object that is both press and drag target keeps its press and gets
                // Up at the release, but no click.
                Send(d.pointerPress.Get(), PointerHandler::Up, d);
                d.pointerPress = nullptr;
            }
            d.eligibleForClick = false;
        }
        if (d.dragging && moved && d.pointerDrag) Send(d.pointerDrag.Get(), PointerHandler::Drag, d);
    }
    // Not an else branch: a press and release within one frame run both blocks, so a quick tap
    // still clicks.
    if (up) {
        if (d.pointerPress) Send(d.pointerPress.Get(), PointerHandler::Up, d);
        SceneObject* clickOver = FindHandler(over, PointerHandler::Click);
        // A click needs the nearest taker of Click at the release to be the very object that was
        // pressed, with no drag begun in between.
        if (d.pointerPress && d.eligibleForClick && d.pointerPress.Get() == clickOver)
            Send(clickOver, PointerHandler::Click, d);
        if (d.dragging && d.pointerDrag) Send(d.pointerDrag.Get(), PointerHandler::EndDrag, d);
        d.pointerPress = nullptr;
        d.pointerDrag = nullptr;
        d.dragging = false;
        d.eligibleForClick = false;
    }
    if (scroll != Vec2(0)) {
        d.scrollDelta = scroll;
        if (SceneObject* target = FindHandler(over, PointerHandler::Scroll)) Send(target, PointerHandler::Scroll, d);
    }
    // The early return above loses no movement, as it is taken only when pos equals last.
    s.last = pos;
}

// Sends no Exit, Up or OnDeselect; the state is simply dropped.
void EventSystem::Reset() {
    auto& s = S();
    s.data = PointerEventData{};
    s.selected = nullptr;
    s.hovered.clear();
    s.last = {0, 0};
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::EventSystem)
