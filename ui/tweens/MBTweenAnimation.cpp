/*
 * Starts a group of tweens with their delays and reports when the group has arrived. SetEndState
 * and SetBeginState schedule the tweens, mark a run as under way and enable the component. OnFrame
 * then waits until no tween is enabled, clears the mark and hands over to OnReachedBegin or
 * OnReachedEnd, which raise the event and start the next round when looping. The immediate
 * variants jump to a state, and raise its event only if a run was under way.
 */
#include "ui/tweens/MBTweenAnimation.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"

float MBTweenAnimation::TotalDuration() const {
    if (_totalDuration >= 0) return _totalDuration;
    for (const TweenEntry& entry : LiveEntries()) {
        // The initial -100 marks the total as not yet known and gives way to the first tween.
        // Tweens that end at 1.5 and 2 give 2.
        _totalDuration = std::max(_totalDuration, entry.tween->duration + entry.delay);
    }
    return _totalDuration;
}

void MBTweenAnimation::SetDurationScale(float scale) {
    _durationScale = scale;
    for (const TweenEntry& entry : LiveEntries()) entry.tween->durationScale = scale;
}

void MBTweenAnimation::HideRoot() {
    if (rootToDeactivate) rootToDeactivate->SetActive(false);
}

void MBTweenAnimation::ShowRoot() {
    if (rootToDeactivate) rootToDeactivate->SetActive(true);
}

// Entries without a tween count as being there, so they do not keep a run from reaching its state.
bool MBTweenAnimation::IsInBeginState() const {
    return std::ranges::all_of(tweens, [](const auto& entry) { return !entry.tween || entry.tween->IsInBeginState(); });
}

bool MBTweenAnimation::IsInEndState() const {
    return std::ranges::all_of(tweens, [](const auto& entry) { return !entry.tween || entry.tween->IsInEndState(); });
}

void MBTweenAnimation::SetEndState(float delay) {
    SetShown(true);
    for (const TweenEntry& entry : LiveEntries()) {
        // A show starts from the beginning even if it interrupts a hide half way.
        entry.tween->SetBeginStateImmediately();
        entry.tween->SetEndState(entry.delay + delay, entry.tween->duration);
    }
    _isAnimationRunning = true;
    SetEnabled(true);
}

void MBTweenAnimation::SetBeginState(float delay) {
    for (const TweenEntry& entry : LiveEntries()) {
        MBTweenBase& tween = *entry.tween;
        if (entry.isForwardOnlyTween) {
            tween.SetBeginStateImmediately();
        } else {
            tween.SetEndStateImmediately();
            // Mirrors the schedule in time. With a total of 3, a tween that showed from 0.5 to 1.5
            // waits 3 - 1.5 = 1.5 and hides from 1.5 to 2.5.
            tween.SetBeginState(TotalDuration() - (tween.duration + entry.delay) + delay, tween.duration);
        }
    }
    _isAnimationRunning = true;
    SetEnabled(true);
}

void MBTweenAnimation::SetBeginStateImmediately() {
    for (size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i].tween) {
            tweens[i].tween->SetBeginStateImmediately();
        } else {
            Log::Error("MBTweenAnimation tween not set up {0} {1}", i, Object().Path());
        }
    }
    SetShown(false);
    SetEnabled(false);
    EndRunIn(OnBeginStateSet);
}

void MBTweenAnimation::SetEndStateImmediately() {
    SetShown(true);
    for (const TweenEntry& entry : LiveEntries()) entry.tween->SetEndStateImmediately();
    SetEnabled(false);
    EndRunIn(OnEndStateSet);
}

void MBTweenAnimation::OnFrame() {
    if (!_isAnimationRunning) {
        SetEnabled(false);
        return;
    }
    if (std::ranges::any_of(tweens, [](const auto& entry) { return entry.tween && entry.tween->Enabled(); })) return;

    // Cleared before the handlers run, because a listener or the looping may start a new run,
    // which sets it again.
    _isAnimationRunning = false;
    if (IsInBeginState()) {
        OnReachedBegin();
    } else if (IsInEndState()) {
        OnReachedEnd();
    }
}

std::vector<MBTweenAnimation::TweenEntry> MBTweenAnimation::LiveEntries() const {
    std::vector<TweenEntry> live;
    std::ranges::copy_if(tweens, std::back_inserter(live), [](const auto& entry) { return entry.tween != nullptr; });
    return live;
}

void MBTweenAnimation::EndRunIn(Event<>& reached) {
    // The mark is cleared before the event, so that a run started by a listener stays marked.
    if (std::exchange(_isAnimationRunning, false)) reached.Invoke();
}

// Covers the renderers and additional objects too, while ShowRoot and HideRoot switch the root
// alone.
void MBTweenAnimation::SetShown(bool shown) {
    if (rootToDeactivate) rootToDeactivate->SetActive(shown);
    for (const auto& renderer : renderersToDeactivate) {
        if (renderer) renderer->SetEnabled(shown);
    }
    for (const auto& additional : additionalsToDeactivate) {
        if (additional) additional->SetActive(shown);
    }
}

void MBTweenAnimation::OnReachedBegin() {
    OnBeginStateSet.Invoke();
    // PingPong turns round and Loop repeats the same direction; in both cases the objects stay on.
    if (looping == LoopType::PingPong) {
        SetEndState();
    } else if (looping == LoopType::Loop) {
        SetBeginState();
    } else if (!_isAnimationRunning) {  // A listener may have begun the next show.
        SetShown(false);
    }
}

void MBTweenAnimation::OnReachedEnd() {
    OnEndStateSet.Invoke();
    if (looping == LoopType::PingPong) {
        SetBeginState();
    } else if (looping == LoopType::Loop) {
        SetEndState();
    }
}
