/*
 * Keeps a label at the real count less the amounts still in flight. A new count, a landed piece
 * and a change in the flights all end in UpdateCounter, the last two with the count stored from
 * the stream. The overrides run the base class first.
 */
#include "ui/flights/IntMovingPointsReceptacle.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Timers.h"
#include "engine/ui/Text.h"
#include "ui/tweens/MBTweenAnimation.h"

void IntMovingPointsReceptacle::UpdateCounter(int countReal) {
    if (!_countLabel) return;
    // Compares the old label with the new count, so it must come before SetText: a label of 5 and
    // a new count of 4 mean that one was spent.
    const bool droppedByOne = Strings::ParseInt(_countLabel->GetText()) == WrappingAdd(countReal, 1);
    if (droppedByOne) PlayEffect();
    _countLabel->SetText(std::to_string(WrappingSubtract(countReal, GetSumOfDeltas())));
}

void IntMovingPointsReceptacle::PlayEffect() {
    if (_blinkParticles) _blinkParticles->Play();
    if (_blinkTweenAnimation) {
        // Going back to the start lets the tween blink anew even in mid-blink, whereas a clip that
        // is playing is left to finish.
        _blinkTweenAnimation->SetBeginStateImmediately();
        _blinkTweenAnimation->SetEndState();
    }
    if (_blinkAnimation && !_blinkAnimation->IsPlaying()) _blinkAnimation->Play();
}

void IntMovingPointsReceptacle::HideDelay() {
    // Holds a reference to the object and tests it, since the object may be gone when the delay
    // ends. The subscription is kept so that Dispose can cancel it.
    _pendingHide = After(_hideDelayInMinigameTimer).Subscribe([object = Ref(Object())] {
        if (object) object->SetActive(false);
    });
}

void IntMovingPointsReceptacle::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MovingPointsReceptacle::DependencyInitialize(container, lifetime);
    // The stream gives its present value at once, so the label is filled during initialisation.
    GetProperty().Subscribe([this](int count) { UpdateCounter(_count = count); }).AddTo(lifetime);
}

void IntMovingPointsReceptacle::Dispose() {
    MovingPointsReceptacle::Dispose();
    _pendingHide.Dispose();
}

void IntMovingPointsReceptacle::OnPieceComplete(int pieceDelta) {
    MovingPointsReceptacle::OnPieceComplete(pieceDelta);
    UpdateCounter(_count);
    // Called directly, because UpdateCounter blinks only for a drop by one.
    PlayEffect();
}

void IntMovingPointsReceptacle::OnMovingPointsCountChange() {
    MovingPointsReceptacle::OnMovingPointsCountChange();
    UpdateCounter(_count);
}
