/*
 * Gathers the pieces of a prototype water game. The water controller throws objects from its spawn
 * point in its frame update, while button or fraction steering turns it. A blocker that touches it
 * stops the water for a time and narrows its turning range, and the frame update lifts that block
 * again. Dirt pieces are herded by forces, and may also hop or sway in the physics step. A manager
 * shows the screen that suits the active scene, and a table chooses sequences by tokens collected.
 */
#include "minigames/trommel/prototypes/Prototypes.h"

#include "app/wiring/DependancyContainer.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scenes.h"

namespace TrommelGame {

namespace {
// Signed roll, so that it can be compared with signed limits: 350 becomes -10, and 180 stays as it
// is.
float Roll(const SceneObject& object) {
    const float roll = object.EulerAngles().z;
    return roll > 180 ? roll - 360 : roll;
}
}  // namespace

void WaterJetController::DependencyInitialize(IDependencyContainer& dependencies, const Lifetime&) {
    container = dynamic_cast<DependancyContainer*>(&dependencies);
}

void WaterJetController::OnStart() {
    enabledCleaning = true;
    isActive = false;
    curAngle = rotatedStartAngle;
    // A rotating controller begins at its start angle. Otherwise only the crane object is placed,
    // offset to the right.
    if (rotatedController) {
        Object().RotateAround(Object().Position(), Axis::Forward, rotatedStartAngle);
    } else if (craneObject) {
        craneObject->SetPosition(Object().Position() + Axis::Right * jetsOffset);
    }
}

void WaterJetController::OnFrame() {
    if (blocked) {
        curBlockTime -= Time::Delta();
        // The block lifts once the time has fallen below zero, and water resumes in the following
        // frame, since this one has already taken the blocked branch.
        if (curBlockTime < 0) {
            curBlockTime = -1;
            blocked = false;
            if (blockObject) blockObject->SetActive(false);
        }
    } else {
        SpawnWater();
    }
    // Only SpawnWater updates the aim point, so the marker holds its last place during a block.
    if (aimObject) aimObject->SetPosition(forcePoint);
    smoothedMoveSpeed = SmoothDamp(smoothedMoveSpeed, moveTargetSpeed, moveAccel, moveSmoothTime, Time::Delta());
}

void WaterJetController::SpawnWater() {
    if (!spawnPoint) return;
    forcePoint = spawnPoint->Position() + Axis::Forward * farDistance;
    // The aim point is set before this test, so it follows the nozzle between throws and while the
    // water is locked.
    if (Time::Now() <= nextSpawnTime || lockWaterJet || blocked || spawnObjects.empty()) return;
    nextSpawnTime = Time::Now() + spawnDelay;
    SceneObject& copy = Instantiate(*Random::Pick(spawnObjects), spawnPoint->Position(), NoRotation);
    const Vec3 target = forcePoint + Random::OnUnitSphere() * 0.1f;
    // The start velocity that reaches the target after flyTime under gravity; flyTime must not be
    // zero. For 10 units ahead in 0.5 s with a downward gravity of 10, it is 20 forward and 2.5
    // up.
    const Vec3 v = (target - copy.Position() - 0.5f * Physics::Gravity() * flyTime * flyTime) / flyTime;
    if (const Ref<PhysicsBody> body = copy.GetComponent<PhysicsBody>()) body->velocity = v;
    craneDir = Normalized(v);
    jetDir = Normalized(Vec3(v.x, 0, v.z));
    // Twice the flight time lets the object pass its target before it goes: 1 s for a flight of
    // 0.5 s.
    DelayedDestroy(copy, 2 * flyTime);
}

void WaterJetController::BlockJet(bool block, float time) {
    blocked = block;
    if (blockObject) blockObject->SetActive(block);
    curBlockTime = time;
    curAngle = Roll(Object());
    // The range is centred on the angle at this moment: at 30 degrees, offsets of -5 and 5 allow
    // 25 to 35. Another block restarts the time and measures the range afresh.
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
    // Smoothed and target speed are reset together; with only the target lowered, a quick new
    // press would still start fast.
    smoothedMoveSpeed = moveTargetSpeed = moveMinSpeed;
    moveAccel = 0;
}

void WaterJetController::OnTouchMove(bool rightDir) {
    // A controller that does not rotate ignores the buttons' turning, though its target speed
    // still changes.
    if (!rotatedController) return;
    const float angle =
        (rightDir ? 1.f : -1.f) * (blocked ? blockedRoatedSpeed : rotatedSpeed) * Time::Delta() * smoothedMoveSpeed;
    SceneObject& jet = Object();
    jet.RotateAround(jet.Position(), Axis::Forward, angle);
    Vec3 euler = jet.EulerAngles();
    // Without this, a slight turn below zero would read as nearly 360 and be clamped to the upper
    // limit.
    if (euler.z > 180) euler.z -= 360;
    const Vec2 limits = blocked ? blockedLimits : rotatedLimits;
    euler.z = std::clamp(euler.z, limits.x, limits.y);
    jet.SetEulerAngles(euler);
}

void WaterJetController::RotateDir(Vec3 dir) { Object().SetRotation(LookRotation(Axis::Forward, -dir)); }

void WaterJetController::PosPercent(float percent) {
    const Vec3 forward = Object().Forward();
    const auto turn = [forward](Vec3 from, Vec3 to, float t) {
        // Turns about the nozzle's forward axis by a share of the signed angle; clamping the share
        // keeps aims outside 0..1 at the ends.
        return AngleAxis(SignedAngle(from, to, forward) * Clamp01(t), forward) * from;
    };
    const Vec3 a = AngleAxis(-controlArcDegRange / 2, forward) * controlDefaultPosDir;
    const Vec3 b = AngleAxis(controlArcDegRange / 2, forward) * controlDefaultPosDir;
    // Each half of the arc has its own turn, so the whole may exceed 180 degrees. With an arc of
    // 180, a fraction of 0.25 is halfway from the first end to the default, or -45 degrees.
    RotateDir(percent >= 0.5f ? turn(controlDefaultPosDir, b, 2 * percent - 1)
                              : turn(a, controlDefaultPosDir, 2 * percent));
}

void WaterJetController::DisableMovement(Ref<SceneObject> object, float delay) {
    StartRoutine(DisableMovementCorr(std::move(object), delay));
}

Routine WaterJetController::DisableMovementCorr(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    // The object may be gone once the delay has passed.
    if (!object) co_return;
    // A kinematic body no longer answers to forces, so the object stops being carried by its
    // throw.
    if (const Ref<PhysicsBody> body = object->GetComponent<PhysicsBody>()) body->isKinematic = true;
}

void WaterJetController::DelayedDestroy(Ref<SceneObject> object, float delay) {
    StartRoutine(DelayedDestroyCorr(std::move(object), delay));
}

Routine WaterJetController::DelayedDestroyCorr(Ref<SceneObject> object, float delay) {
    co_await Seconds(delay);
    if (!object) co_return;
    // Objects are destroyed through the container when there is one, and directly otherwise.
    if (container) {
        container->Destroy(object);
    } else {
        ::Destroy(object);
    }
}

void RyxTrommelBlocker::OnPhysicsStep() {
    // Velocity is overwritten each physics step, so knocks and gravity do not build up and the
    // blocker keeps its pace against the forward axis.
    if (const Ref<PhysicsBody> body = GetComponent<PhysicsBody>()) body->velocity = -Axis::Forward * speed;
}

void RyxTrommelBlocker::OnTriggerEnter(Collider& other) {
    // The controller is looked up through the parents, so a collider on a child of the jet also
    // triggers the block.
    if (const Ref<WaterJetController> jet = other.Object().GetComponentInParent<WaterJetController>())
        jet->BlockJet(true, blockTime);
}

void DirtController::OnFrame() {
    actualDirtObjects = FindObjectsWithTag(DirtTag);
    const int count = static_cast<int>(actualDirtObjects.size());
    if (startFrom >= count) startFrom = 0;
    // Only this slice is compared with all pieces, which bounds the work per frame: with 20 pieces
    // and 15 per frame, the second slice covers the last 5.
    for (int i = startFrom; i < startFrom + updatePerFrame && i < count; ++i) UpdateOne(*actualDirtObjects[i]);
    startFrom += updatePerFrame;

    for (const Ref<SceneObject>& dirt : actualDirtObjects) {
        const Ref<PhysicsBody> body = dirt->GetComponent<PhysicsBody>();
        if (!body) continue;
        const float s = glm::dot(body->velocity, -Axis::Forward);
        // Slow pieces are pushed on and fast ones held back, in proportion to the difference;
        // speed is a divisor and must not be zero. At speed 5 and factor 2, standing still gets 2
        // and a pace of 10 gets -2.
        const float f = s < speed ? Lerp(moveFactor, 0, s / speed) : Lerp(0, -moveFactor, (s - speed) / speed);
        body->AddForce(-Axis::Forward * f, ForceMode::Impulse);
    }
}

void DirtController::UpdateOne(SceneObject& target) {
    Vec3 attract(0), repel(0);
    const Vec3 at = target.Position();
    for (const Ref<SceneObject>& piece : actualDirtObjects) {
        if (!piece || piece.Get() == &target) continue;
        const Vec3 other = piece->Position();
        const float d = glm::distance(other, at);
        // Neighbours farther than tooFar are ignored. Between distanceMin and distanceMax neither
        // force acts, which leaves the group loose.
        if (d > tooFar) continue;
        if (d < distanceMin)
            repel += Normalized(other - at) * strengthNeg * Clamp01((distanceMin - d) / distanceMinThreshold);
        if (d > distanceMax) {
            const Ref<Collider> collider = piece->GetComponent<Collider>();
            const float bottom = collider ? collider->WorldBounds().min.y : other.y;
            attract += Normalized(Vec3(other.x, bottom, other.z) - at) * strengthPos *
                       Clamp01((d - distanceMax) / distanceMaxThreshold);
        }
    }
    // Distance weights shape only the direction of each sum; its size is set again by the
    // strength.
    attract = Normalized(attract) * strengthPos;
    repel = Normalized(repel) * strengthNeg;
    if (const Ref<PhysicsBody> body = target.GetComponent<PhysicsBody>()) body->AddForce(attract - repel);
}

void RyxTrommelDirtJumper::OnFrame() {
    // The exchange makes this run once, in the first frame, so the first jump comes a full period
    // later.
    if (!std::exchange(_started, true)) {
        curRigid = GetComponent<PhysicsBody>();
        curTime = jumpForcePeriod;
    }
    curTime -= Time::Delta();
}

void RyxTrommelDirtJumper::OnPhysicsStep() {
    // Frames count the time down, but the impulse waits for a physics step. The timer is then
    // reset, so a long frame brings one jump, not several.
    if (curTime >= 0 || !curRigid) return;
    curRigid->AddForce(Axis::Up * jumpForce, ForceMode::Impulse);
    curTime = jumpForcePeriod;
}

void RyxTrommelDirtLeftRightMover::OnStart() {
    curRigid = GetComponent<PhysicsBody>();
    if (Random::Value() > 0.5f) sideForce = -sideForce;
}

void RyxTrommelDirtLeftRightMover::OnPhysicsStep() {
    if (!curRigid) return;
    // One full sway per period: with a period of 2 s the force peaks to one side at 0.5 s and to
    // the other at 1.5 s.
    const float phase = static_cast<float>(Time::Now()) * 2 * Pi / sideForcePeriod;
    curRigid->AddForce(Axis::Right * sideForce * std::sin(phase));
}

void RyxRunDirtManager::OnEnable() {
    // The first scene in the list counts as the menu, and any other as the game.
    const bool inGame = Scenes::ActiveName() != Scenes::Names().front();
    if (gameGroup) gameGroup->SetActive(inGame);
    if (menuGroup) menuGroup->SetActive(!inGame);
}

void RyxRunDirtManager::OnGameOver() {
    if (endGroup && !endGroup->ActiveSelf()) endGroup->SetActive(true);
}

std::optional<std::string> ChunkSequences::GetSequence(int currentTokens) {
    // No packs gives an empty string, while a chosen pack without sequences gives no value;
    // callers can tell the two apart.
    if (chunkSequences.empty()) return "";
    if (chunkSequencesSorted.empty()) SortChunkSequences();
    const auto reached = std::ranges::find_if(
        chunkSequencesSorted, [&](const ChunkSequencePack& pack) { return pack.tokensToCollect <= currentTokens; });
    // The list runs from high to low, so the first match is the highest threshold reached, and the
    // last entry serves when none is.
    const ChunkSequencePack& pack = reached != chunkSequencesSorted.end() ? *reached : chunkSequencesSorted.back();
    if (pack.sequences.empty()) return std::nullopt;
    return Random::Pick(pack.sequences);
}

void ChunkSequences::SortChunkSequences() {
    // Highest threshold first; packs of one threshold keep their order.
    chunkSequencesSorted.clear();
    for (const ChunkSequencePack& pack : chunkSequences) {
        // The strict comparison places a pack after those with an equal threshold. Adding 20 to
        // 50, 20, 10 puts it just before 10.
        const auto lower = std::ranges::find_if(chunkSequencesSorted, [&](const ChunkSequencePack& placed) {
            return placed.tokensToCollect < pack.tokensToCollect;
        });
        chunkSequencesSorted.insert(lower, pack);
    }
}

}  // namespace TrommelGame
