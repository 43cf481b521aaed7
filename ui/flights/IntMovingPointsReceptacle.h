/// A receptacle whose label shows a count, less what is still in the air.
#pragma once

#include "engine/reactive/Observable.h"
#include "ui/flights/MovingPointsReceptacle.h"

class ClipPlayer;
class MBTweenAnimation;
class ParticleSystem;
class Text;

/// The real count is expected to include a flight's amount before that flight is submitted.
class IntMovingPointsReceptacle : public MovingPointsReceptacle {
public:
    Ref<Text> _countLabel;
    /// The blink, when a piece lands or one is spent. Each may be none.
    Ref<ParticleSystem> _blinkParticles;
    Ref<ClipPlayer> _blinkAnimation;
    Ref<MBTweenAnimation> _blinkTweenAnimation;
    float _hideDelayInMinigameTimer = 0.5f;  ///< Seconds of game time.

    void UpdateCounter(int countReal);
    void PlayEffect();
    /// Deactivates the receptacle after its delay.
    void HideDelay();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    /// The real count: a property, or a stream that gives its present value at once. Asked for at initialisation.
    virtual Observable<int> GetProperty() = 0;

    void OnPieceComplete(int pieceDelta) override;
    void OnMovingPointsCountChange() override;

private:
    int _count = 0;
    Subscription _pendingHide;
};
