/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle.
 * Touches and changes of the range all end in SetValue, which rounds, clamps, shows and then
 * reports a real change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

float Slider::NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

void Slider::SetValue(float value) {
    if (wholeNumbers) value = std::nearbyint(value);
    // In this order the minimum wins while the range is upside down, as it may be between setting
    // one end and the other.
    value = std::max(_min, std::min(value, _max));
    // Stored before the event, so a listener that reads Value gets the new one.
    const bool changed = std::exchange(_value, value) != value;
    Show();
    if (changed) onValueChanged.Invoke(value);
}

void Slider::SetMinValue(float min) {
    _min = min;
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<LayoutTransform> part = handleRect ? handleRect : fillRect;
    // Anchors are shares of the parent, so the finger is measured against the parent too.
    const LayoutTransform* track = part ? part->ParentLayout() : &Layout();
    if (!IsInteractable() || !track || track->Size()[axis] <= 0) return;
    if (const auto point = track->ScreenToLocal(event.position)) {
        SetValue(glm::mix(_min, _max, (*point - track->LocalRect().Min())[axis] / track->Size()[axis]));
    }
}

void Slider::Show() {
    if (fillRect) fillRect->SetAnchorsAlong(axis, 0, NormalizedValue());
    if (handleRect) handleRect->SetAnchorsAlong(axis, NormalizedValue(), NormalizedValue());
}
