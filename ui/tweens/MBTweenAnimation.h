/// Runs tweens on a schedule, and switches objects and renderers on and off with them.
#pragma once

#include <vector>

#include "ui/tweens/MBTweenAnimationAbstract.h"
#include "ui/tweens/MBTweenBase.h"

class Renderer;

/// Hiding is the show played in reverse. The animation's own object has to stay active for either to end.
class MBTweenAnimation : public MBTweenAnimationAbstract {
public:
    struct TweenEntry {
        Ref<MBTweenBase> tween;
        float delay = 0;                  ///< Seconds after the start of the show.
        bool isForwardOnlyTween = false;  ///< Snaps back when hiding starts.
    };

    /// These three are on from the start of a show to the end of a hide.
    Ref<SceneObject> rootToDeactivate;
    std::vector<Ref<Renderer>> renderersToDeactivate;
    std::vector<Ref<SceneObject>> additionalsToDeactivate;

    std::vector<TweenEntry> tweens;
    LoopType looping = LoopType::None;
    Event<> OnEndStateSet, OnBeginStateSet;

    const std::vector<TweenEntry>& Tweens() const { return tweens; }
    void SetTweens(std::vector<TweenEntry> entries) { tweens = std::move(entries); }

    /// Seconds, without the duration scale. Worked out once; negative while there are no tweens.
    float TotalDuration() const;
    float DurationScale() const { return _durationScale; }
    void SetDurationScale(float scale);

    void HideRoot();
    void ShowRoot();

    Event<>& OnEndStateSetEvent() override { return OnEndStateSet; }
    Event<>& OnBeginStateSetEvent() override { return OnBeginStateSet; }
    bool IsAnimationRunning() const override { return _isAnimationRunning; }
    void SetIsAnimationRunning(bool running) override { _isAnimationRunning = running; }
    bool IsInBeginState() const override;
    bool IsInEndState() const override;
    void SetEndState(float delay = 0) override;
    void SetBeginState(float delay = 0) override;
    void SetBeginStateImmediately() override;
    void SetEndStateImmediately() override;

    void OnFrame() override;

private:
    /// The entries whose tween exists.
    std::vector<TweenEntry> LiveEntries() const;
    void SetShown(bool shown);
    /// A jump ends the run under way, if any, in the state that it jumped to.
    void EndRunIn(Event<>& reached);
    void OnReachedBegin();
    void OnReachedEnd();

    mutable float _totalDuration = -100;
    float _durationScale = 1;
    bool _isAnimationRunning = false;
};
