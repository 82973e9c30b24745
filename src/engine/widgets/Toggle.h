#pragma once
// A toggle: a selectable that flips isOn when clicked, shows its graphic (a check mark) while on,
// raises onValueChanged with the new state, and follows its toggle group.
#include "engine/scene/Event.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable {
    DESCRIBED(Toggle, Selectable)
public:
    bool isOn = true;
    Ref<ToggleGroup> group;
    Ref<Graphic> graphic;
    Event onValueChanged;  // argument: the new state

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* g);

    uint32_t PointerEvents() const override { return Selectable::PointerEvents() | Click; }
    void OnPointerClick(PointerEventData&) override;
    void ShowState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    ToggleGroup* registered_ = nullptr;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Toggle, isOn, group, graphic, onValueChanged, SetIsOn, SetIsOnWithoutNotify)
