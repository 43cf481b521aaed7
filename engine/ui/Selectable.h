#pragma once

#include "engine/core/Transient.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UIComponent.h"

/// A control. How it answers a press changes only the way that it and its children are painted, so it never
/// disturbs a tween or a layout.
class Selectable : public UIComponent, public IPointerHandler {
public:
    bool interactable = true;
    float pressedScale = 1;
    float pressedBrightness = 0.85f;
    bool greyWhenOff = true;  ///< Painted grey while not `interactable`.

    /// Enabled, `interactable`, and in no canvas group that is not.
    bool IsInteractable() const;
    /// Runs from 0 to 1 after a press and back after the release, in real time.
    float PressAmount() const;

    void OnPointerDown(const PointerEvent&) override { SetPressed(true); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerEnter(const PointerEvent&) override { SetPressed(true); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }
    void OnDisable() override;

private:
    struct Press {
        bool held = false;
        float amountAtChange = 0;
        double changedAt = 0;
    };

    void SetPressed(bool pressed);

    Transient<Press> _press;
};
