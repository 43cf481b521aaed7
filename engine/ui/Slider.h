#pragma once

#include "engine/reactive/Event.h"
#include "engine/ui/Selectable.h"

/// A value in a range, shown by a fill and a handle that each span their parent. Not interactable, it is a gauge.
class Slider : public Selectable, public IDragHandler {
public:
    Ref<LayoutTransform> fillRect;    ///< May be none.
    Ref<LayoutTransform> handleRect;  ///< May be none.
    LayoutAxis axis = Horizontal;     ///< It grows rightwards or upwards.
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    Slider() { greyWhenOff = false; }

    float Value() const { return _value; }
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    float NormalizedValue() const;
    /// Clamped to the range.
    void SetValue(float value);
    void SetMinValue(float min);
    void SetMaxValue(float max);

    void OnStart() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Show();

    float _value = 0;
    float _min = 0;
    float _max = 1;
};
