/*
 * Plays one of two clips as a coroutine and keeps the state flags in step with it. PlayClip
 * replaces whatever run is there, RunClip waits, plays and polls until the player stops, and
 * JumpToEndOf poses the last frame at once. `_runUnderWay` tells a jump whether there is a run to
 * report as ended.
 */
#include "ui/tweens/MBTweenAnimationClip.h"

#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/time/Waits.h"

void MBTweenAnimationClip::PlayClip(std::shared_ptr<AnimationClip> clip, float delay) {
    _run.Stop();
    _runUnderWay = true;
    _run = StartRoutine(RunClip(std::move(clip), delay));
}

void MBTweenAnimationClip::SetBeginStateImmediately() { JumpToEndOf(setBeginStateClip, false); }

void MBTweenAnimationClip::SetEndStateImmediately() { JumpToEndOf(setEndStateClip, true); }

// Takes the clip by value, since the coroutine outlives the call. A clip that is neither of the
// two fields sets no flag and raises nothing.
Routine MBTweenAnimationClip::RunClip(std::shared_ptr<AnimationClip> clip, float delay) {
    _isInBeginState = _isInEndState = false;
    if (delay > 0) co_await Seconds(delay);
    _isAnimationRunning = true;
    Restart(clip);
    while (anim->IsPlaying()) co_await NextFrame();

    _isAnimationRunning = false;
    _runUnderWay = false;
    _isInBeginState = clip == setBeginStateClip;
    _isInEndState = clip == setEndStateClip;
    if (_isInBeginState) OnBeginStateSet.Invoke();
    if (_isInEndState) OnEndStateSet.Invoke();
}

void MBTweenAnimationClip::Restart(const std::shared_ptr<AnimationClip>& clip) {
    anim->Stop();
    if (!anim->Play(clip->name)) anim->AddClip(clip).Play(clip->name);
}

void MBTweenAnimationClip::JumpToEndOf(const std::shared_ptr<AnimationClip>& clip, bool isEndState) {
    _run.Stop();
    _isAnimationRunning = false;
    Restart(clip);
    anim->State(clip->name).SetNormalizedTime(1);
    // Applies the last pose now, without waiting for a frame, so it comes before Stop.
    anim->Sample();
    anim->Stop();
    _isInEndState = isEndState;
    _isInBeginState = !isEndState;
    // The run that this cuts short ends here.
    if (std::exchange(_runUnderWay, false)) (isEndState ? OnEndStateSet : OnBeginStateSet).Invoke();
}
