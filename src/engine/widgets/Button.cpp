/*
 * Passes a click on to onClick, unless the button is inactive, disabled or not interactable.
 */
#include "engine/widgets/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine

DEFINE_DESCRIPTION(engine::Button)
