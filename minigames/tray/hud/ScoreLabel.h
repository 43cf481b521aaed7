/// The score on the HUD, which collected points fly to, and the multiplier beside it.
#pragma once

#include "engine/reactive/Property.h"
#include "ui/flights/IntMovingPointsReceptacle.h"

class CanvasRoot;
class MBTweenBase;
class ScoreItemMovingPoint;
struct MinigameScoreData;

/// Shows "x3", and flashes green or red as the number rises or falls.
class TrayMultiplierCounter : public Component {
public:
    Ref<MBTweenBase> redAnimation, greenAnimation, scaleAnimation;
    Ref<Text> counter;

    void UpdateCounter(int value);

private:
    int prevValue = 1;
};

namespace TrayGame {

class PlayerController;

class ScoreLabel : public IntMovingPointsReceptacle, public ITypeProvider {
public:
    Ref<TrayMultiplierCounter> _multipler;
    Ref<SceneObject> _scoreMovingPointTemplate;
    std::array<Ref<SceneObject>, 2> _bezierHandlePoints;  ///< Shape each flight's curve.
    float _movingPointsDisposeDelay = 3;                  ///< Seconds.

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    Observable<int> GetProperty() override { return _score; }

private:
    void OnPlayerControllerChanged(const Ref<PlayerController>& player);
    void OnScoreEmitted(const MinigameScoreData& data);
    ScoreItemMovingPoint& CreateMovingPoint(Vec3 worldPos);
    void DelayedDestroy(SceneObject& flight);

    Lifetime _playerDisposable;
    Ref<CanvasRoot> _canvasRoot;
    Property<int> _score;
};

}  // namespace TrayGame
