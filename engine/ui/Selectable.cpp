/*
 * Decides whether a control reacts and how far its press shows. Just the state at the last change
 * is stored, and PressAmount works out the rest from the clock when asked.
 */
#include "engine/ui/Selectable.h"

#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr float PressSeconds = 0.04f;
constexpr float ReleaseSeconds = 0.1f;

}  // namespace

bool Selectable::IsInteractable() const {
    for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable && IsActiveAndEnabled();
}

float Selectable::PressAmount() const {
    const auto elapsed = static_cast<float>(Time::RealNow() - _press->changedAt);
    return Clamp01(_press->amountAtChange + (_press->held ? elapsed / PressSeconds : -elapsed / ReleaseSeconds));
}

void Selectable::OnDisable() { _press = Press(); }

void Selectable::SetPressed(bool pressed) {
    // PressAmount still reads the old press here, so a change midway goes on without a jump:
    // released after 0.02 s, it starts from 0.5 and fades out in 0.05 s.
    _press = Press{pressed && IsInteractable(), PressAmount(), Time::RealNow()};
}
