/// Lets any owner lower the frame rate for a while. The lowest wish wins.
#pragma once

namespace FrameRateController {

inline constexpr int defaultFrameRate = 60;

/// Until this is set, Add and Remove do nothing.
bool AllowFrameRateControl();
void SetAllowFrameRateControl(bool allow);

/// An owner that asks again replaces its earlier rate.
void Add(const void* owner, int frameRate);
void Remove(const void* owner, int frameRate);
void Reset();

}  // namespace FrameRateController
