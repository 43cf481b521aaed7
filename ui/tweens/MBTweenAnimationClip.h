/// A show/hide animation made of two clips.
#pragma once

#include <memory>

#include "engine/time/Routine.h"
#include "ui/tweens/MBTweenAnimationAbstract.h"

class ClipPlayer;
struct AnimationClip;

class MBTweenAnimationClip : public MBTweenAnimationAbstract {
public:
    Ref<ClipPlayer> anim;
    std::shared_ptr<AnimationClip> setEndStateClip, setBeginStateClip;
    Event<> OnEndStateSet, OnBeginStateSet;

    /// After `delay` seconds of game time. It takes the place of a clip that is waiting or playing.
    void PlayClip(std::shared_ptr<AnimationClip> clip, float delay);

    Event<>& OnEndStateSetEvent() override { return OnEndStateSet; }
    Event<>& OnBeginStateSetEvent() override { return OnBeginStateSet; }
    bool IsAnimationRunning() const override { return _isAnimationRunning; }
    void SetIsAnimationRunning(bool running) override { _isAnimationRunning = running; }
    bool IsInBeginState() const override { return _isInBeginState; }
    bool IsInEndState() const override { return _isInEndState; }
    void SetEndState(float delay = 0) override { PlayClip(setEndStateClip, delay); }
    void SetBeginState(float delay = 0) override { PlayClip(setBeginStateClip, delay); }
    void SetBeginStateImmediately() override;
    void SetEndStateImmediately() override;

private:
    Routine RunClip(std::shared_ptr<AnimationClip> clip, float delay);
    void Restart(const std::shared_ptr<AnimationClip>& clip);
    void JumpToEndOf(const std::shared_ptr<AnimationClip>& clip, bool isEndState);

    bool _isInBeginState = false;
    bool _isInEndState = false;
    bool _isAnimationRunning = false;
    bool _runUnderWay = false;  ///< From the ask to the end, its delay included.
    RoutineHandle _run;
};
