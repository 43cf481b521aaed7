/*
 * Wears stones down, breaks them and pays for those the player broke. Damage enters through
 * Destruction, which updates the visible view and calls BreakStone when health runs out; lost or
 * overdue stones and those that reach the destroyer go to BreakStone directly. BreakStone sets the
 * state, whose subscriber silences the collider, plays the sound and calls OnCleaned, where the
 * kinds of stone differ. Setup has to run before the first physics step, since a stone without an
 * owner breaks there.
 */
#include "minigames/trommel/stones/StoneBase.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "minigames/trommel/drum/CameraController.h"
#include "minigames/trommel/nozzle/NozzleBase.h"
#include "minigames/trommel/stones/StoneViews.h"

namespace TrommelGame {

void StoneBase::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    gameManager = container.GetService<TrommelGame::GameManager>();
    _soundManager = container.GetService<Audio::SoundManager>();
    healthCurrent = static_cast<float>(healthMax);
    rigidBody = GetComponent<PhysicsBody>();
    sphereCollider = GetComponent<SphereCollider>();
    stoneViews = Object().GetComponentsInChildren<StoneView>();
    if (!stoneViews.empty()) {
        // Picks one look at random and hides the others; Destruction then reports wear to this
        // view alone.
        stoneViewIndex = Random::Range(0, static_cast<int>(stoneViews.size()));
        for (size_t i = 0; i < stoneViews.size(); ++i)
            stoneViews[i]->Object().SetActive(static_cast<int>(i) == stoneViewIndex);
    }
    _state.Subscribe([this](State state) { OnStateChanged(state); }).AddTo(lifetime);
}

void StoneBase::Setup(Ref<StoneChunkItem> chunkOwner, float pathSeconds) {
    _chunkOwner = std::move(chunkOwner);
    moveTime = pathSeconds;
}

// Damage of 130 on a health of 100 leaves -30, which the view sees as 0. The view is told before
// the stone breaks, and the Solid test keeps later hits from breaking and counting it again.
void StoneBase::Destruction(float damage, bool byPlayer) {
    healthCurrent -= damage;
    const float percent = Clamp01(healthCurrent / static_cast<float>(healthMax));
    if (stoneViewIndex < static_cast<int>(stoneViews.size())) {
        if (const Ref<StoneView>& view = stoneViews[stoneViewIndex]; view && percent < view->GetCondition())
            view->SetCondition(percent);
    }
    if (healthCurrent <= 0 && _state.Value() == State::Solid) BreakStone(byPlayer);
}

void StoneBase::BreakStone(bool byPlayer) {
    // Must come before the state changes, because OnStateChanged passes this flag on to OnCleaned.
    _brokenByPlayer = byPlayer;
    _state.Set(State::Cracked);
    if (!gameManager) return;
    gameManager->IncreaseGameDataParam(StoneCountParam, 1);
    if (canFailGame) gameManager->IncreaseGameDataParam(RedStoneCountParam, 1);
}

void StoneBase::OnStateChanged(State state) {
    if (state != State::Cracked) return;
    if (sphereCollider) sphereCollider->SetEnabled(false);
    if (_soundManager && gameManager && gameManager->IsMinigameStateActive())
        _soundManager->PlaySound(randomBreakSound ? SoundsEnum::RS_trommel_rock : SoundsEnum::trommel_rock_break);
    OnCleaned(_brokenByPlayer);
}

void StoneBase::OnPhysicsStep() {
    if (_state.Value() != State::Solid) return;
    lifeTimeElpased += Time::PhysicsStep();
    const Vec3 position = rigidBody ? rigidBody->Position() : Object().Position();
    if (_chunkOwner && rigidBody) {
        const Vec3 to = _chunkOwner->MoveTargetPosition() - position;
        // The pull grows with distance up to maxForceDist: with 0.5, a stone 0.25 away gets 0.5
        // and one 3 away gets 1. The cap bites only once maxForceAmount is below 1, and it must
        // not be negative.
        const float factor = std::clamp(Clamp01(glm::length(to) / maxForceDist), -maxForceAmount, maxForceAmount);
        // Multiplying the impulse by the mass gives light and heavy stones the same change of
        // speed.
        rigidBody->AddForce(Normalized(to) * factor * rigidBody->mass, ForceMode::Impulse);
    }
    // A stone whose path takes 10 seconds is given up after 20, unpaid.
    if (!_chunkOwner || lifeTimeElpased > 2 * moveTime) BreakStone(false);
    if (!rigidBody) return;
    const Vec3 axis = gameManager ? gameManager->Object().Position() : Vec3(0);
    // The axis point takes the stone's own z, so the push is purely radial and presses the stone
    // to the drum without moving it along.
    const Vec3 outward = Normalized(position - Vec3(axis.x, axis.y, position.z));
    rigidBody->AddForce(outward * OutwardForce);
}

// At a scale of 2 the drag becomes four times as large and the cap on the pull is halved. It
// changes the current values, so repeated calls multiply, and scale must not be 0.
void StoneBase::TimingsScale(float scale) {
    if (!rigidBody) return;
    rigidBody->drag *= scale * scale;
    maxForceAmount /= scale;
}

void StoneBase::DropAffection(Vec3 dir, float sideForce, float backForce) {
    if (!rigidBody) return;
    const Ref<NozzleBase> nozzle = gameManager ? gameManager->Nozzle().Value() : nullptr;
    const Vec3 position = Object().Position();
    const Vec3 nozzlePosition = nozzle ? nozzle->Object().Position() : Vec3(0);
    // Points from the stone to the nozzle's axis at the stone's own depth; its cross product with
    // the depth axis is the direction round the drum. The sign of dir.z picks the side.
    const Vec3 n = Normalized(Vec3(nozzlePosition.x, nozzlePosition.y, position.z) - position);
    const Vec3 force = glm::cross(Axis::Forward, n) * dir.z * sideForce + Axis::Forward * backForce;
    // As an acceleration, the push moves stones alike whatever their mass.
    rigidBody->AddForce(force, ForceMode::Acceleration);
}

void StoneCommon::OnCleaned(bool byPlayer) {
    // Stones that ran out of time, lost their owner or were missed arrive here with byPlayer false
    // and pay nothing.
    if (byPlayer && gameManager) gameManager->AddScores(scoreAmount, Ref<IMinigameScoresEmitter>(*this));
}

void StoneBossCommon::OnCleaned(bool byPlayer) {
    if (byPlayer && gameManager) gameManager->AddScores(scoresAmount, Ref<IMinigameScoresEmitter>(*this));
}

// With 300 damage and a radius of 7, a stone 3.5 away loses 150 and one 1 away about 43. At its
// own centre the blast does no damage.
void StoneBomb::OnCleaned(bool /*byPlayer*/) {
    const Vec3 centre = Object().Position();
    for (const Ref<StoneBase>& stone : FindComponents<StoneBase>()) {
        if (!stone) continue;
        const float d = glm::distance(stone->Object().Position(), centre);
        if (d > explosionRadius) continue;
        // The damage rises towards the rim of the blast.
        const float damage = static_cast<float>(healthDamage) * d / explosionRadius;
        if (const Ref<PhysicsBody> body = stone->GetComponent<PhysicsBody>())
            body->AddExplosionForce(explosionForce, centre, explosionRadius, ForceMode::Impulse);
        // Counted as the player's even when the bomb broke by itself, so the stones it breaks
        // still pay.
        stone->Destruction(damage, true);
    }
}

void MissedStoneDestroyer::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _miniGameManager = container.GetService<MinigameCommons::IMinigameManager>();
    cameraController = container.GetService<CameraController>();
}

void MissedStoneDestroyer::OnTriggerEnter(Collider& other) {
    const Ref<StoneBase> stone = other.Object().GetComponentInParent<StoneBase>();
    if (!stone) return;
    if (stone->CanFailGame()) {
        if (cameraController) cameraController->Shake();
        if (_miniGameManager) _miniGameManager->AttemptFailed();
    }
    // Passes false, so neither red nor ordinary stones score here.
    stone->BreakStone(false);
}

}  // namespace TrommelGame
