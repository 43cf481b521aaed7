/*
 * Drives a clip by hand with unscaled time. SampleInRealTime moves a progress value on by the real
 * length of a frame, and Pose sets the clip to that time, samples it and stops the player again.
 * Play and ReverseNonTimeScale are thin entries to that loop.
 */
#include "ui/tweens/AnimationExtensions.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/time/Waits.h"

namespace AnimationExtensions {
namespace {

/// Leaves the player stopped, so that its own clock adds nothing.
void Pose(ClipPlayer& animation, const std::string& clipName, float seconds) {
    animation.Play(clipName);
    animation.State(clipName).time = seconds;
    animation.Sample();
    animation.Stop();
}

// Arguments are held by value, as references could dangle once the coroutine has been suspended.
Routine SampleInRealTime(Ref<ClipPlayer> animation, std::string clipName, bool backwards,
                         std::function<void()> onComplete) {
    const float length = animation->State(clipName).Length();
    const bool loops = !backwards && animation->State(clipName).clip->wrapMode == WrapMode::Loop;
    // With a length of 1 and frames of 0.4 the samples lie at 0, 0.4, 0.8 and 1, the last one
    // clamped from 1.2. The loop also ends when the player is gone, and onComplete is still
    // called.
    for (float progress = 0; animation; progress += Time::UnscaledDelta()) {
        const float played = std::min(progress, length);
        Pose(*animation, clipName, backwards ? length - played : played);
        co_await NextFrame();
        if (progress < length) continue;
        if (!loops) break;
        progress = 0;
    }
    if (onComplete) onComplete();
}

}  // namespace

Routine Play(Ref<ClipPlayer> animation, std::string clipName, bool useTimeScale, std::function<void()> onComplete) {
    animation->Play(clipName);
    if (!useTimeScale) co_await SampleInRealTime(animation, clipName, false, onComplete);
}

Routine ReverseNonTimeScale(Ref<ClipPlayer> animation, std::shared_ptr<AnimationClip> clip,
                            std::function<void()> onComplete) {
    animation->SetDefaultClip(clip);
    co_await SampleInRealTime(animation, clip->name, true, onComplete);
}

}  // namespace AnimationExtensions
