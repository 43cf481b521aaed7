/*
 * Moves a reward in two stages, each a routine. MoveToCenter flies the icon to the centre and
 * creates the pieces there; LeaveCenter, started by Continue, waits for those pieces and sends
 * them to the counter. The existence of pieces is thus the signal between the two, and they may be
 * started in either order. Configure must come before the flight starts, since it chooses the icon
 * and the path.
 */
#include "ui/flights/MilestoneRewardMovingPoint.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/time/Waits.h"
#include "engine/ui/Text.h"
#include "ui/flights/MovingPointPiece.h"
#include "ui/tweens/MBTweenAnimation.h"

namespace {

constexpr float PieceSeconds = 1;

}  // namespace

void MilestoneRewardMovingPoint::Configure(const std::string& materialName, int count,
                                           MoveToCenterSettings moveToCenterSettings) {
    _moveToCenterSettings = std::move(moveToCenterSettings);
    _materialName = materialName;
    CountDelta = count;
    // Large amounts share a limited number of pieces: 40 with a limit of 15 flies as 15.
    _piecesCount = CalculatePiecesCount(count);
    // Goes through all looks, not just the chosen one, so that the others are switched off.
    for (const MaterialConfig& config : _configs) {
        if (config.Name == materialName) {
            _selectedConfig = config;
            _piecePrototype = config.VisualRoot;
            config.CountRoot->SetActive(count > 1);
            config.CountLabel->SetText(std::to_string(count));
            // The count stays in its begin state until MoveToCenter reaches the centre.
            config.ShowCountAnim->SetBeginStateImmediately();
        }
        config.SpawnRoot->SetActive(config.Name == materialName);
    }
}

Ref<MilestoneRewardMovingPoint> MilestoneRewardMovingPoint::CopyInPlace(const Ref<DependancyContainer>& container) {
    SceneObject& original = Object();
    SceneObject& copy = Instantiate(original, original.Parent());
    copy.SetPosition(original.Position());
    copy.SetActive(true);
    if (container) container->Appropriate(copy);
    return copy.GetComponent<MilestoneRewardMovingPoint>();
}

void MilestoneRewardMovingPoint::SendOn(Ref<MilestoneRewardMovingPoint>& waiting, const Ref<MBTweenAnimation>& nameAnim,
                                        RoutineHandle& hint, const Ref<MBTweenAnimation>& hintAnim) {
    if (!waiting) return;
    waiting->Continue();
    // Clears the caller's own reference, so that a second call returns at the top and leaves the
    // name and the hint alone.
    waiting = nullptr;
    if (nameAnim) nameAnim->SetBeginState();
    // Whether the hint still waits or has shown, the next prize rises without it.
    hint.Stop();
    if (hintAnim) hintAnim->SetBeginStateImmediately();
}

void MilestoneRewardMovingPoint::Continue() {
    // A repeated call must not start a second routine, which would send the pieces again.
    if (!_leaving) _leaving = Run(LeaveCenter());
}

// Without a chosen look there is no icon to fly, so the amount is reported as landed without a
// stop at the centre.
void MilestoneRewardMovingPoint::OnMovingStarted() { Run(_piecePrototype ? MoveToCenter() : LandUnseen()); }

SceneObject& MilestoneRewardMovingPoint::CopyPrototype() {
    // The copy appears at the spawn point but takes the icon's rotation and parent.
    return Instantiate(*_piecePrototype, _selectedConfig.PieceSpawnPoint->Position(), _piecePrototype->Rotation(),
                       _piecePrototype->Parent());
}

Routine MilestoneRewardMovingPoint::MoveToCenter() {
    const MoveToCenterSettings& settings = _moveToCenterSettings;
    const Vec3 start = _piecePrototype->Position();
    const Vec3 center = settings.CenterPoint->Position();
    if (settings.BezierPoint1 && settings.BezierPoint2) {
        const BezierLine2D path = FlightPath(start, {settings.BezierPoint1, settings.BezierPoint2}, center);
        for (float time = 0; time < settings.Time;) {
            // Time advances before the icon is placed, so the clamped last step lands exactly on t
            // = 1: with a Time of 1 and frames of 0.4 seconds, t runs 0.4, 0.8, 1.
            time += Time::UnscaledDelta();
            const float t = Clamp01(time / settings.Time);
            // The path is flat, so the depth stays that of the start.
            PlaceIcon({path.Value(t), start.z}, t);
            co_await NextFrame();
        }
    } else {
        PlaceIcon(center, 1);
    }

    if (_selectedConfig.Anim) _selectedConfig.Anim->Play();
    _selectedConfig.ShowCountAnim->SetEndState();
    // Comes last, because a waiting LeaveCenter goes on as soon as there are pieces.
    CreatePieces();
}

// Continue may be called while the icon is still on its way; this then looks again each frame
// until the pieces exist.
Routine MilestoneRewardMovingPoint::LeaveCenter() {
    while (!HasPieces()) co_await NextFrame();
    _selectedConfig.ShowCountAnim->SetBeginState();
    co_await SendPieces(_materialName, PieceSeconds, Clock::Real);
}

void MilestoneRewardMovingPoint::PlaceIcon(Vec3 position, float t) const {
    const float scale = _moveToCenterSettings.ScaleCurve.Evaluate(t);
    // Only width and height follow the curve; the z scale is kept.
    _piecePrototype->SetPosition(position).SetLocalScale({scale, scale, _piecePrototype->LocalScale().z});
}
