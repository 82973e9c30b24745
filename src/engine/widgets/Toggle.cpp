/*
 * Switches toggles on and off and keeps those of a group in step. Every change passes through
 * Toggle::Set(), which asks the group's rule, stores the state, has the group switch the others
 * off, and then shows and announces the result. The group holds plain pointers, which toggles add
 * on enabling and remove on disabling.
 */
#include "engine/widgets/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}
void ToggleGroup::Unregister(Toggle* t) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end());
}
void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Walks a copy, because listeners called on the way may add or remove toggles.
    for (Toggle* t : std::vector<Toggle*>(toggles_))
        if (t != on && t->isOn) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
}
bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn; });
}
void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Lifted for the loop, as otherwise the last toggle on would refuse a notifying switch-off.
    allowSwitchOff = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = old;
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group.Get());
    // When two toggles of a group start on, the one enabled later wins; the other goes off without
    // an event.
    if (registered_ && isOn) registered_->NotifyToggleOn(this, false);
    ShowState();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (registered_) registered_->Unregister(this);
    registered_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (registered_ == g) return;
    if (registered_) registered_->Unregister(this);
    group = g;
    registered_ = g;
    if (g) g->Register(this);
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetAlphaFade(isOn ? 1.0f : 0.0f);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    // Catches a group field that was assigned directly instead of through SetGroup().
    if (group.Get() != registered_ && IsActiveAndEnabled()) SetGroup(group.Get());
    ToggleGroup* g = registered_;
    // In a group that must keep one on, the one that is on cannot be switched off by itself.
    if (!on && isOn && g && !g->allowSwitchOff && notify) {
        bool another = false;
        for (Toggle* t : g->toggles())
            if (t != this && t->isOn) another = true;
        if (!another) return;
    }
    if (isOn == on) return;
    // Set before the group is told: the others then find this toggle on in the check above and may
    // switch off.
    isOn = on;
    if (on && g) g->NotifyToggleOn(this, notify);
    ShowState();
    if (notify) onValueChanged.Invoke(reflect::Value(on));
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Toggle)
