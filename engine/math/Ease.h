/// The shapes that a change can take on its way from one value to another.
#pragma once

enum class Ease {
    Linear,
    Step,        ///< Holds the first value and jumps at the very end.
    SmoothStep,  ///< A cubic that leaves and arrives flat.
    Punch,       ///< Swings out towards the second value and settles back on the first.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The blend factor after `progress` (held to 0..1) of the way. It is exact at both ends and may overshoot between.
float ApplyEase(Ease ease, float progress);
