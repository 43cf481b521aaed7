/*
 * Flips a switch on clicks while it is interactable; listeners hear of a change after the state
 * and check mark are set.
 */
#include "engine/ui/Toggle.h"

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (checkMark) checkMark->SetActive(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}
