/*
 * Moves tagged dirt pieces by forces alone. Each frame collects them anew, lets the next slice
 * feel its neighbours, and then nudges every body towards one pace against the forward axis.
 * Separate components make a piece hop or sway in the physics step, and a manager switches the
 * screen groups by the active scene.
 */
#include "minigames/trommel/prototypes/Dirt.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Scenes.h"

namespace TrommelGame {

void DirtController::OnFrame() {
    actualDirtObjects = FindObjectsWithTag(DirtTag);
    const int count = static_cast<int>(actualDirtObjects.size());
    // With 40 pieces and 15 per frame, the slices start at 0, 15 and 30; the next start, 45, is
    // past the end and returns to 0.
    if (startFrom >= count) startFrom = 0;
    for (int i = startFrom; i < startFrom + updatePerFrame && i < count; ++i) UpdateOne(*actualDirtObjects[i]);
    startFrom += updatePerFrame;

    for (const Ref<SceneObject>& dirt : actualDirtObjects) {
        const Ref<PhysicsBody> body = dirt->GetComponent<PhysicsBody>();
        if (!body) continue;
        const float s = glm::dot(body->velocity, -Axis::Forward);
        // The push fades to nothing at the wanted speed and then reverses. At speed 5 and factor
        // 1, a pace of 2.5 gets 0.5 and a pace of 7.5 gets -0.5.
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
        if (d > tooFar) continue;
        if (d < distanceMin)
            repel += Normalized(other - at) * strengthNeg * Clamp01((distanceMin - d) / distanceMinThreshold);
        if (d > distanceMax) {
            const Ref<Collider> collider = piece->GetComponent<Collider>();
            // Attraction aims at the underside of the neighbour's bounds, not at its centre.
            const float bottom = collider ? collider->WorldBounds().min.y : other.y;
            attract += Normalized(Vec3(other.x, bottom, other.z) - at) * strengthPos *
                       Clamp01((d - distanceMax) / distanceMaxThreshold);
        }
    }
    // The sums keep only their direction, so many neighbours pull no harder than one.
    attract = Normalized(attract) * strengthPos;
    repel = Normalized(repel) * strengthNeg;
    // Repulsion was summed towards the neighbours, so it is subtracted.
    if (const Ref<PhysicsBody> body = target.GetComponent<PhysicsBody>()) body->AddForce(attract - repel);
}

void RyxTrommelDirtJumper::OnFrame() {
    if (!std::exchange(_started, true)) {
        curRigid = GetComponent<PhysicsBody>();
        curTime = jumpForcePeriod;
    }
    curTime -= Time::Delta();
}

void RyxTrommelDirtJumper::OnPhysicsStep() {
    // The timer starts at 0 and is set in the first frame, so a physics step that comes earlier
    // does not jump.
    if (curTime >= 0 || !curRigid) return;
    curRigid->AddForce(Axis::Up * jumpForce, ForceMode::Impulse);
    curTime = jumpForcePeriod;
}

void RyxTrommelDirtLeftRightMover::OnStart() {
    curRigid = GetComponent<PhysicsBody>();
    // About half the pieces sway opposite to the others, as all share one clock.
    if (Random::Value() > 0.5f) sideForce = -sideForce;
}

void RyxTrommelDirtLeftRightMover::OnPhysicsStep() {
    if (!curRigid) return;
    const float phase = static_cast<float>(Time::Now()) * 2 * Pi / sideForcePeriod;
    curRigid->AddForce(Axis::Right * sideForce * std::sin(phase));
}

void RyxRunDirtManager::OnEnable() {
    const bool inGame = Scenes::ActiveName() != Scenes::Names().front();
    if (gameGroup) gameGroup->SetActive(inGame);
    if (menuGroup) menuGroup->SetActive(!inGame);
}

void RyxRunDirtManager::OnGameOver() {
    if (endGroup && !endGroup->ActiveSelf()) endGroup->SetActive(true);
}

}  // namespace TrommelGame
