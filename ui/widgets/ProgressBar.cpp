/*
 * Turns a share of progress into what is drawn: a fill amount, a bar's length or a mask's width.
 * SetValue stores the clamped value first and then runs OnSetValue and the label, so both read the
 * new one.
 */
#include "ui/widgets/ProgressBar.h"

#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/LayoutTransform.h"
#include "engine/ui/Text.h"

void ProgressBar::SetValue(float value) {
    value = Clamp01(value);
    if (value == _progressValue) return;
    _progressValue = value;
    OnSetValue();
    UpdatePercentLabel();
}

void ProgressBar::UpdatePercentLabel() {
    if (percentLabel) percentLabel->SetText(fmt::format("{}%", std::lround(_progressValue * 100)));
}

void ProgressBarImage::OnSetValue() { valueImage->SetFillAmount(Value()); }

void ProgressBarLayout::OnSetValue() {
    if (!parent || !value) return;
    if (!valueImage) valueImage = value->GetComponent<Image>();
    if (needHideWhenNoValue && valueImage) valueImage->Object().SetActive(Value() > 0);

    const int axis = isHorizontal ? 0 : 1;
    const float shortest = valueImage ? valueImage->ShortestLength(isHorizontal ? Horizontal : Vertical) : 0;
    Vec2 size = value->SizeDelta();
    // With a frame of 200, a padding of 10 and a value of 0.5 the bar is 95 long. Near 0 the
    // sprite's shortest length wins.
    size[axis] = std::max((parent->Size()[axis] - padding) * Value(), shortest);
    value->SetSizeDelta(size);
}

void MaskedProgressBar::SetProgress(float progress) {
    _progress = progress;
    if (!maskTransform) return;
    maskTransform->SetSizeDelta({LerpUnclamped(minWidth, maxWidth, progress), maskTransform->SizeDelta().y});
}
