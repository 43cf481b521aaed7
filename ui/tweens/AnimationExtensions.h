/// Routines that play a clip while game time stands still.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

class ClipPlayer;
struct AnimationClip;

namespace AnimationExtensions {

/// With `useTimeScale` it only starts the clip, and never calls back. Otherwise it samples the clip in real time and
/// calls back in the frame after the last sample, which a looping clip never reaches.
Routine Play(Ref<ClipPlayer> animation, std::string clipName, bool useTimeScale, std::function<void()> onComplete = {});
/// Makes the clip the default one and plays it backwards in real time.
Routine ReverseNonTimeScale(Ref<ClipPlayer> animation, std::shared_ptr<AnimationClip> clip,
                            std::function<void()> onComplete = {});

}  // namespace AnimationExtensions
