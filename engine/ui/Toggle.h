#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/Selectable.h"

/// A switch that each click flips.
class Toggle : public Selectable {
public:
    Ref<SceneObject> checkMark;  ///< Active while it is on; may be none.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnStart() override { SetIsOnWithoutNotify(_isOn); }
    void OnPointerClick(const PointerEvent&) override;

private:
    bool _isOn = false;
};
