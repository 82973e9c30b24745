/*
 * Decides what a tap can reach by asking the snapshot what is drawn on top, not by trusting a
 * control's own state. Both public methods go through TopHandler: a control is listed only if a
 * tap at its middle comes back to it, and a point is empty when no handler answers there. With the
 * same snapshot passed to both, the two answers agree.
 */
#include "Controls.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/EventTrigger.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/UiWalk.h"

namespace {

constexpr uint32_t kTaps = engine::PointerHandler::Down | engine::PointerHandler::Click;

// Null means either that nothing was hit or that what was hit leads to no tap handler; Empty
// treats the two alike.
engine::SceneObject* TopHandler(const engine::RaycastSnapshot& under, engine::Vec2 screen) {
    engine::Graphic* top = under.Top(screen);
    return top ? engine::EventSystem::FindHandler(&top->gameObject(), kTaps) : nullptr;
}

std::string PathOf(engine::SceneObject& o) {
    std::string path = o.GetName();
    for (engine::Transform* p = o.transform().parent(); p; p = p->parent())
        path = p->gameObject().GetName() + "/" + path;
    return path;
}

void Add(const engine::RaycastSnapshot& under, engine::SceneObject& o, std::vector<Controls::Control>& out) {
    // An object may carry both a Selectable and an EventTrigger, and Visible walks both lists, so
    // the second find is dropped here.
    for (const auto& c : out)
        if (c.object.Get() == &o) return;
    engine::RectTransform* rt = o.rectTransform();
    if (!rt) return;
    engine::Rect r = engine::UiWalk::ScreenRect(*rt);
    // A rect at (100, 40) sized 60 x 20 is tapped at (130, 50).
    engine::Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
    if (TopHandler(under, middle) != &o) return;
    Controls::Control c;
    c.object = &o;
    c.screen = middle;
    c.rect = r;
    c.path = PathOf(o);
    if (auto* b = o.GetComponent<engine::Button>())
        for (const auto& call : b->onClick.calls) c.methods.push_back(call.method);
    out.push_back(std::move(c));
}

}  // namespace

std::vector<Controls::Control> Controls::Visible(const engine::RaycastSnapshot& under) {
    std::vector<Control> out;
    auto& scene = engine::Scene::Current();
    for (engine::Selectable* s : scene.FindObjectsOfType<engine::Selectable>())
        if (s->IsInteractable()) Add(under, s->gameObject(), out);
    // Triggers have no interactable state to test, so being reachable is enough for them.
    for (engine::EventTrigger* t : scene.FindObjectsOfType<engine::EventTrigger>()) Add(under, t->gameObject(), out);
    return out;
}

std::vector<bool> Controls::Empty(const engine::RaycastSnapshot& under, const std::vector<engine::Vec2>& screens) {
    std::vector<bool> out;
    for (engine::Vec2 p : screens) out.push_back(TopHandler(under, p) == nullptr);
    return out;
}
