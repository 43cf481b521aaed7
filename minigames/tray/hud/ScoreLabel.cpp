/*
 * Shows the score and sends a flying point to it for each emitted score item. The run's score is
 * passed straight on, while each flight carries its own amount to the label along a curve and is
 * then removed. The multiplier beside it follows the item count of the current player.
 */
#include "minigames/tray/hud/ScoreLabel.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/objects/PickUps.h"
#include "minigames/tray/player/PlayerController.h"
#include "ui/flights/ScoreItemMovingPoint.h"
#include "ui/tweens/MBTweenBase.h"
#include "ui/widgets/CanvasRoot.h"

// Going from 3 to 5 sets off green, from 5 to 2 red, and an unchanged value the scale animation
// alone.
void TrayMultiplierCounter::UpdateCounter(int value) {
    if (value > prevValue) greenAnimation->SetEndState();
    if (value < prevValue) redAnimation->SetEndState();
    scaleAnimation->SetEndState();
    counter->SetText("x" + std::to_string(value));
    prevValue = value;
}

namespace TrayGame {

namespace {
/// How far in front of the canvas's camera a flight starts.
constexpr float FlightDepth = 10;
}  // namespace

void ScoreLabel::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    IntMovingPointsReceptacle::DependencyInitialize(container, lifetime);
    _canvasRoot = container.GetService<CanvasRoot>();
    const GameManager& run = *container.GetService<GameManager>();
    run.OnScoreEmitted().Subscribe([this](const MinigameScoreData& data) { OnScoreEmitted(data); }).AddTo(lifetime);
    run.Score().Subscribe([this](int score) { _score.Set(score); }).AddTo(lifetime);
    run.PlayerController().Subscribe([this](const auto& player) { OnPlayerControllerChanged(player); }).AddTo(lifetime);
}

void ScoreLabel::OnPlayerControllerChanged(const Ref<PlayerController>& player) {
    // The former player's count must be let go first, or two players would drive the same counter.
    _playerDisposable.Clear();
    if (!player) return;
    player->PlayerItemsCount()
        .Subscribe([this](int count) { _multipler->UpdateCounter(std::max(1, count)); })
        .AddTo(_playerDisposable);
}

void ScoreLabel::OnScoreEmitted(const MinigameScoreData& data) {
    if (!data.Emitter || data.Emitter->GetEmitterType() != ScoreItem::EmitterType) return;
    // The emitter and the label are seen by different cameras, so the position goes through the
    // screen: the game camera projects it, and the canvas camera places it 10 units in front of
    // itself.
    const Vec2 onScreen = _canvasRoot->GameCamera()->WorldToScreenPoint(data.Emitter->GetEmitWorldPosition());
    const Vec3 start = _canvasRoot->CanvasCamera()->ScreenToWorldPoint({onScreen, FlightDepth});

    ScoreItemMovingPoint& flight = CreateMovingPoint(start);
    // The path runs from the start by way of the two handles to the label's moving rect.
    flight.Init(data.ScoreAmount, {start, _bezierHandlePoints[0]->Position(), _bezierHandlePoints[1]->Position(),
                                   MovingRect().Position()});
    // Subscribed before Submit, so a flight that completes early is still cleaned up.
    flight.OnMovingCompleteObservable()
        .Subscribe([this, object = Ref(flight.Object())] {
            if (Object().ActiveInHierarchy()) DelayedDestroy(*object);
        })
        .AddTo(_lifetime);
    Submit(flight);
}

ScoreItemMovingPoint& ScoreLabel::CreateMovingPoint(Vec3 worldPos) {
    SceneObject& flight = Instantiate(*_scoreMovingPointTemplate, worldPos, NoRotation, Object());
    Container->Appropriate(flight);
    return *flight.GetComponent<ScoreItemMovingPoint>();
}

void ScoreLabel::DelayedDestroy(SceneObject& flight) {
    // The container lets go of the flight at once, while the object itself stays for the delay.
    Container->DisposeObject(flight);
    Destroy(flight, _movingPointsDisposeDelay);
}

void ScoreLabel::Dispose() {
    IntMovingPointsReceptacle::Dispose();
    _playerDisposable.Dispose();
}

}  // namespace TrayGame
