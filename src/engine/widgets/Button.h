#pragma once
// A button: a selectable that raises onClick when the pointer goes down and up on it (and was not
// dragged away by a scroll view in between).
#include "engine/scene/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine {

class Button : public Selectable {
    DESCRIBED(Button, Selectable)
public:
    Event onClick;

    uint32_t PointerEvents() const override { return Selectable::PointerEvents() | Click; }
    void OnPointerClick(PointerEventData&) override;
};

}  // namespace engine

DESCRIBE_SHARED(engine::Button, onClick)
