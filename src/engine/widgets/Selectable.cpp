/*
 * Works out the state of each control from its pointer flags, the selection and its
 * interactability, and shows it on a graphic. The pointer handlers only set flags; StepAll later
 * has UpdateTransition read currentState and fade the tint or swap the sprite. OnEnable and
 * OnDisable keep the shared list that StepAll and All read.
 */
#include "engine/widgets/Selectable.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"

namespace engine {
namespace {
std::vector<Selectable*>& Live() {
    static std::vector<Selectable*> v;
    return v;
}
Color Times(Color c, float k) {
    // Each channel is capped at 1: 0.78 with a multiplier of 2 gives 1, not 1.56.
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), std::min(1.0f, c.a * k)};
}
}  // namespace

void Selectable::OnEnable() {
    Live().push_back(this);
    // Makes the first step after enabling show the state at once, without a fade.
    fresh_ = true;
}

void Selectable::OnDisable() {
    auto& v = Live();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    // Flags left set would show the control as pressed or highlighted when it is enabled again.
    pointerDown_ = pointerInside_ = false;
    if (Graphic* g = target()) {
        g->SetTransitionTint(Color{});
        if (auto* img = dynamic_cast<Image*>(g)) img->SetOverrideSprite(nullptr);
    }
}

const std::vector<Selectable*>& Selectable::All() {
    return Live();
}

Graphic* Selectable::target() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return gameObject().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    // Starts at the control's own object and goes up to the root. One enabled group that is not
    // interactable locks it; a disabled group has no say.
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto* g : t->gameObject().GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    // A press counts as inside even when no enter event came before it, so IsPressed holds at
    // once.
    pointerInside_ = true;
}

Selectable::State Selectable::currentState() const {
    // The order sets the priority: a selected control under the pointer shows Selected, not
    // Highlighted. One held down with the pointer moved off it no longer shows Pressed.
    if (!IsInteractable()) return Disabled;
    if (IsPressed()) return Pressed;
    if (EventSystem::currentSelectedGameObject() == &gameObject()) return Selected;
    if (pointerInside_) return Highlighted;
    return Normal;
}

void Selectable::UpdateTransition(float dt, bool instant) {
    Graphic* g = target();
    if (!g) return;
    State s = currentState();
    if (transition == ColorTint) {
        Color want = s == Disabled      ? colors.disabledColor
                     : s == Pressed     ? colors.pressedColor
                     : s == Selected    ? colors.selectedColor
                     : s == Highlighted ? colors.highlightedColor
                                        : colors.normalColor;
        want = Times(want, colors.colorMultiplier);
        if (!(want == goal_)) {
            // A new fade starts from the colour now shown, so a change of state halfway through a
            // fade makes no jump.
            from_ = shown_;
            goal_ = want;
            fadeLeft_ = colors.fadeDuration;
        }
        if (instant || fadeLeft_ <= dt || colors.fadeDuration <= 0) {
            shown_ = goal_;
            fadeLeft_ = 0;
        } else {
            fadeLeft_ -= dt;
            // With a fadeDuration of 0.1 and a dt of 0.02, the first step leaves 0.08 and shows a
            // fifth of the way.
            shown_ = Color::Lerp(from_, goal_, 1 - fadeLeft_ / colors.fadeDuration);
        }
        g->SetTransitionTint(shown_);
    } else if (transition == SpriteSwap) {
        if (auto* img = dynamic_cast<Image*>(g)) {
            Sprite* swap = s == Disabled      ? spriteState.disabledSprite.Get()
                           : s == Pressed     ? spriteState.pressedSprite.Get()
                           : s == Selected    ? spriteState.selectedSprite.Get()
                           : s == Highlighted ? spriteState.highlightedSprite.Get()
                                              : nullptr;
            img->SetOverrideSprite(swap);
        }
    }
}

void Selectable::StepAll(float dt) {
    static std::vector<Ref<Selectable>> batch;
    // Walks a copy, so a change to the live list during the loop can't upset it.
    batch.assign(Live().begin(), Live().end());
    for (auto& s : batch) {
        if (!s || !s->IsActiveAndEnabled()) continue;
        s->UpdateTransition(dt, s->fresh_);
        s->fresh_ = false;
    }
    batch.clear();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::ColorBlock)
DEFINE_DESCRIPTION(engine::SpriteState)
DEFINE_DESCRIPTION(engine::Selectable)
