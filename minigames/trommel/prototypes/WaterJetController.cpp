/*
 * Throws copies of water objects from a spawn point along ballistic arcs and turns the jet that
 * throws them. A frame either counts down a block or tries to throw, then advances the smoothed
 * speed that the turning methods multiply by. A blocker that touches the jet calls BlockJet, which
 * stops the throwing and narrows the turning to an arc round the angle held at that moment. Thrown
 * copies are removed by a routine that waits out a delay.
 */
#include "minigames/trommel/prototypes/WaterJetController.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"

namespace TrommelGame {

namespace {
// Brings the roll from 0..360 into -180..180: 350 becomes -10 and can be compared with limits on
// both sides of 0.
float Roll(const SceneObject& object) {
    const float roll = object.EulerAngles().z;
    return roll > 180 ? roll - 360 : roll;
}
}  // namespace

void WaterJetController::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime&) {
    // Null when the container is of another type; DelayedDestroyCorr then falls back to the
    // engine's own Destroy.
    container = dynamic_cast<DependancyContainer*>(&dependencies);
}

void WaterJetController::OnStart() {
    enabledCleaning = true;
    isActive = false;
    curAngle = rotatedStartAngle;
    if (rotatedController) {
        Object().RotateAround(Object().Position(), Axis::Forward, rotatedStartAngle);
    } else if (craneObject) {
        craneObject->SetPosition(Object().Position() + Axis::Right * jetsOffset);
    }
}

void WaterJetController::OnFrame() {
    if (blocked) {
        curBlockTime -= Time::Delta();
        if (curBlockTime < 0) {
            curBlockTime = -1;
            blocked = false;
            if (blockObject) blockObject->SetActive(false);
        }
    } else {
        // Not reached on the frame that ends a block, so throwing resumes one frame later.
        SpawnWater();
    }
    if (aimObject) aimObject->SetPosition(forcePoint);
    // moveAccel carries the smoothing's state from frame to frame, which is why MoveEnd clears it
    // together with the speeds.
    smoothedMoveSpeed = SmoothDamp(smoothedMoveSpeed, moveTargetSpeed, moveAccel, moveSmoothTime, Time::Delta());
}

void WaterJetController::SpawnWater() {
    if (!spawnPoint) return;
    // Set before the checks below, so that the aim keeps following the jet between throws and
    // while it is locked.
    forcePoint = spawnPoint->Position() + Axis::Forward * farDistance;
    if (Time::Now() <= nextSpawnTime || lockWaterJet || blocked || spawnObjects.empty()) return;
    nextSpawnTime = Time::Now() + spawnDelay;
    SceneObject& copy = Instantiate(*Random::Pick(spawnObjects), spawnPoint->Position(), NoRotation);
    const Vec3 target = forcePoint + Random::OnUnitSphere() * 0.1f;
    // Solves target = start + v * t + g * t * t / 2 for v. With a flyTime of 0.3 and a distance of
    // 20, the forward part is about 67 units per second. flyTime must not be 0.
    const Vec3 v = (target - copy.Position() - 0.5f * Physics::Gravity() * flyTime * flyTime) / flyTime;
    if (const Ref<PhysicsBody> body = copy.GetComponent<PhysicsBody>()) body->velocity = v;
    craneDir = Normalized(v);
    jetDir = Normalized(Vec3(v.x, 0, v.z));
    DelayedDestroy(copy, 2 * flyTime);
}

// Centres the narrow arc on the present roll: at 30, offsets of -5 and 5 give 25 to 35. A further
// call while blocked restarts the time and moves the arc.
void WaterJetController::BlockJet(bool block, float time) {
    blocked = block;
    if (blockObject) blockObject->SetActive(block);
    curBlockTime = time;
    curAngle = Roll(Object());
    blockedLimits = {curAngle + blockedOffsets.x, curAngle + blockedOffsets.y};
}

void WaterJetController::MoveLeft() {
    moveTargetSpeed = moveMaxSpeed;
    OnTouchMove(false);
}

void WaterJetController::MoveRight() {
    moveTargetSpeed = moveMaxSpeed;
    OnTouchMove(true);
}

void WaterJetController::MoveEnd() {
    // Skips the smoothing, so the next move starts slowly again instead of at the speed last
    // reached.
    smoothedMoveSpeed = moveTargetSpeed = moveMinSpeed;
    moveAccel = 0;
}

void WaterJetController::OnTouchMove(bool rightDir) {
    if (!rotatedController) return;
    const float angle =
        (rightDir ? 1.f : -1.f) * (blocked ? blockedRoatedSpeed : rotatedSpeed) * Time::Delta() * smoothedMoveSpeed;
    SceneObject& jet = Object();
    jet.RotateAround(jet.Position(), Axis::Forward, angle);
    Vec3 euler = jet.EulerAngles();
    if (euler.z > 180) euler.z -= 360;
    const Vec2 limits = blocked ? blockedLimits : rotatedLimits;
    // The limits are signed, so the angle must be brought below 180 first; otherwise -10, read as
    // 350, would jump to the upper limit.
    euler.z = std::clamp(euler.z, limits.x, limits.y);
    jet.SetEulerAngles(euler);
}

// The object's up axis is set against dir: a dir pointing down leaves the jet upright.
void WaterJetController::RotateDir(Vec3 dir) { Object().SetRotation(LookRotation(Axis::Forward, -dir)); }

// Maps 0..1 onto the control arc, with 0.5 at the default direction. The arc is split there
// because a signed angle takes the shorter way round: the ends of a 270 degree arc lie 90 degrees
// apart, but each half is 135. A percent of 0.75 turns 67.5 degrees from the default.
void WaterJetController::PosPercent(float percent) {
    const Vec3 forward = Object().Forward();
    const auto turn = [forward](Vec3 from, Vec3 to, float t) {
        return AngleAxis(SignedAngle(from, to, forward) * Clamp01(t), forward) * from;
    };
    const Vec3 a = AngleAxis(-controlArcDegRange / 2, forward) * controlDefaultPosDir;
    const Vec3 b = AngleAxis(controlArcDegRange / 2, forward) * controlDefaultPosDir;
    RotateDir(percent >= 0.5f ? turn(controlDefaultPosDir, b, 2 * percent - 1)
                              : turn(a, controlDefaultPosDir, 2 * percent));
}

void WaterJetController::DisableMovement(Ref<SceneObject> object, float delay) {
    StartRoutine(DisableMovementCorr(std::move(object), delay));
}

// The object is taken by value so that the routine holds its own reference across the wait, and it
// is tested afterwards because it may be gone by then.
Routine WaterJetController::DisableMovementCorr(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    if (!object) co_return;
    if (const Ref<PhysicsBody> body = object->GetComponent<PhysicsBody>()) body->isKinematic = true;
}

void WaterJetController::DelayedDestroy(Ref<SceneObject> object, float delay) {
    StartRoutine(DelayedDestroyCorr(std::move(object), delay));
}

Routine WaterJetController::DelayedDestroyCorr(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    if (!object) co_return;
    if (container) {
        container->Destroy(object);
    } else {
        ::Destroy(object);
    }
}

void RyxTrommelBlocker::OnPhysicsStep() {
    // Overwrites the velocity at each physics step, so pushes from elsewhere don't build up.
    if (const Ref<PhysicsBody> body = GetComponent<PhysicsBody>()) body->velocity = -Axis::Forward * speed;
}

void RyxTrommelBlocker::OnTriggerEnter(Collider& other) {
    if (const Ref<WaterJetController> jet = other.Object().GetComponentInParent<WaterJetController>())
        jet->BlockJet(true, blockTime);
}

}  // namespace TrommelGame
