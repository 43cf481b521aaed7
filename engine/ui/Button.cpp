/*
 * Turns a click into the button's event, unless the control is not interactable.
 */
#include "engine/ui/Button.h"

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}
