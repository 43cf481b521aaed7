/*
 * Flies one piece along a curve and reports its start and its landing. StartMoving launches the
 * Fly routine, which ends in FinishMoving; a piece disposed in mid-flight goes there too, so its
 * landing is still reported.
 */
#include "ui/flights/MovingPointPiece.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/time/Waits.h"
#include "ui/tweens/MBTweenAnimation.h"

BezierLine2D FlightPath(Vec3 from, const std::array<Ref<SceneObject>, 2>& handles, Vec3 to) {
    return {from, handles[0] ? handles[0]->Position() : from, handles[1] ? handles[1]->Position() : to, to};
}

void MovingPointPiece::StartMoving(const std::string&, Vec3 targetPos, float lifeTime) {
    // Set before the event, so that listeners find the piece moving.
    _isMoving = true;
    _onMovingStart.Emit(this);
    RunRoutine(Fly(targetPos, lifeTime)).AddTo(_flying);
}

void MovingPointPiece::FinishMoving() {
    _isMoving = false;
    _onMovingComplete.Emit(this);
    Object().SetActive(false);
}

void MovingPointPiece::Dispose() {
    // The order matters: the routine stops first so that it cannot land the piece again, and the
    // landing is reported before its subject is disposed.
    _flying.Dispose();
    if (_isMoving && IsAlive()) FinishMoving();
    _onMovingComplete.Dispose();
}

Routine MovingPointPiece::Fly(Vec3 targetPos, float lifeTime) {
    const Vec3 startPos = Object().Position();
    const BezierLine2D line = FlightPath(startPos, _bezierHandlePoints, targetPos);
    for (float elapsed = 0; elapsed <= lifeTime;) {
        const float t = InverseLerp(0, lifeTime, elapsed);
        Object().SetPosition({line.Value(t), Lerp(startPos.z, targetPos.z, t)});
        Object().SetLocalScale(_scaleOverLifeTime.Evaluate(t));
        // The speed curve stretches or shortens the flight: a lifeTime of 2 at a constant speed of
        // 4 takes about half a second.
        elapsed += _speedOverLifeTime.Evaluate(t) * Time::UnscaledDelta();
        co_await NextFrame();
    }
    FinishMoving();
}

void MilestoneRewardMovingPointPiece::StartMoving(const std::string& category, Vec3 targetPos, float lifeTime) {
    // The start is reported to listeners before the count is reset and the clip plays.
    MovingPointPiece::StartMoving(category, targetPos, lifeTime);
    if (_counterAnimation) _counterAnimation->SetBeginStateImmediately();
    if (_onStartMovingAnim) _onStartMovingAnim->Play();
}
