/*
 * Switches both sets of objects whenever the toggle changes, and once at creation, so that they
 * match its state from the start.
 */
#include "ui/widgets/ToggleSceneObjects.h"

#include "engine/ui/Toggle.h"

void ToggleSceneObjects::OnCreate() {
    const Toggle& toggle = *GetComponent<Toggle>();
    toggle.onValueChanged.Subscribe([this](bool isOn) { Apply(isOn); }).AddTo(*this);
    Apply(toggle.IsOn());
}

void ToggleSceneObjects::Apply(bool isOn) const {
    for (const auto& object : _isOnSceneObjects) object->SetActive(isOn);
    for (const auto& object : _isOffSceneObjects) object->SetActive(!isOn);
}
