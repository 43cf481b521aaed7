/// Bars that show a value between 0 and 1.
#pragma once

#include "engine/scene/Component.h"

class Image;
class LayoutTransform;
class Text;

/// It looks as it was built until a value is set.
class ProgressBar : public Component {
public:
    Ref<Text> percentLabel;

    float Value() const { return _progressValue; }
    /// Clamped to 0..1.
    void SetValue(float value);
    virtual void UpdatePercentLabel();

protected:
    virtual void OnSetValue() {}

private:
    float _progressValue = 0.989f;  // Unlikely to be the first value set, which would then be dropped as no change.
};

class ProgressBarImage : public ProgressBar {
public:
    Ref<Image> valueImage;

protected:
    void OnSetValue() override;
};

/// Stretches a bar inside its frame, but never shorter than the bar's sprite as its image draws it.
class ProgressBarLayout : public ProgressBar {
public:
    Ref<LayoutTransform> parent;  ///< The frame.
    Ref<LayoutTransform> value;   ///< The bar.
    bool isHorizontal = true;
    float padding = 0;  ///< The length of the frame that the bar may not use.
    bool needHideWhenNoValue = false;
    Ref<Image> valueImage;  ///< None is the bar's own.

protected:
    void OnSetValue() override;
};

/// Widens a mask. The progress is not clamped.
class MaskedProgressBar : public Component {
public:
    Ref<LayoutTransform> maskTransform;
    float minWidth = 0;
    float maxWidth = 0;

    float Progress() const { return _progress; }
    void SetProgress(float progress);

    void OnCreate() override { SetProgress(_progress); }

private:
    float _progress = 0;
};
