/*
 * Turns contacts, cleared platforms and pickups into the ball's bounces, scores, power modes and
 * stuns. OnPlatformClear counts platforms passed and a bounce resets the count; at the threshold,
 * smash mode lets the next collision break its platform. A meteor dive makes the collider a
 * trigger, so the ball passes through platforms until MeteorReset makes it solid again. A strike
 * sets m_invincibilityOn, and DamageAnimComplete then starts the timed invincibility or, for a
 * paused ball, ends it. Each timed routine is disposed of before its successor starts, so that two
 * of a kind do not overlap.
 */
#include "minigames/drop_down/DropDownBall.h"

#include <cmath>

#include "app/SceneNames.h"
#include "app/ScenePhysicsSettings.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/time/Time.h"
#include "minigames/drop_down/AnimationConsts.h"
#include "minigames/drop_down/DropDownMinigameInstance.h"
#include "minigames/drop_down/DropDownPickupObject.h"
#include "minigames/drop_down/DropDownPillarConstructor.h"
#include "minigames/drop_down/DropDownPlatform.h"
#include "minigames/drop_down/DropDownScoreTable.h"
#include "minigames/drop_down/ProtoSimpleScoring.h"
#include "minigames/framework/MinigameManager.h"
#include "ui/widgets/EffectsPool.h"

namespace DropDown {

using namespace AnimationConsts;

void DropDownBall::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _effectsPool = container.GetService<EffectsPool>();
}

void DropDownBall::Dispose() {
    // These routines do not end with the ball's object, so they have to be stopped by hand.
    _blinkCorrDisposable.Dispose();
    _invulernableCorrDisposable.Dispose();
    _bounceDamagedCorrDisposable.Dispose();
    _detectCollisionCorrDisposable.Dispose();
}

void DropDownBall::Begin() {
    // OnCreate and OnStart both lead here. Only the first call does the work, so a later one
    // cannot reset the smash count or take a changed material for the base one.
    if (_begun) return;
    _begun = true;
    _ballCollider = GetComponent<Collider>();
    ballLayer = ScenePhysicsSettings::NameToLayer(SceneNames::DropDownSceneName, "PlayerObject");
    platformLayer = ScenePhysicsSettings::NameToLayer(SceneNames::DropDownSceneName, "Default");
    if (m_scoreTable) m_platformScore = m_scoreTable->scorePlatformBreak;
    if (!m_renderer) m_renderer = GetComponent<Renderer>();
    if (m_renderer) m_baseMat = m_renderer->sharedMaterial;
    if (!m_rigidBody) m_rigidBody = GetComponent<PhysicsBody>();
    SmashReset();
    if (m_smashParticle) m_smashParticle->Stop();
    if (m_destroyParticle) m_destroyParticle->SetActive(false);
    ScoreBoost(false);
    if (!m_animator) m_animator = GetComponent<Animator>();
}

bool DropDownBall::IsRunInvulnerable() const {
    const Ref<IMinigameManager> run = m_gameManager ? m_gameManager->MinigameManagerRef() : nullptr;
    return run && run->IsInvulnerabilityActive().Value();
}

void DropDownBall::Score() {
    if (m_scoreManager) m_scoreManager->ScoreInc(m_platformScore, *this);
}

// Contacts.

void DropDownBall::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider) return;
    SceneObject& hit = collision.collider->Object();
    // Comes before the danger test, so a harmful platform is smashed without a strike. Hitting
    // something that is not part of a platform just uses up the mode.
    if (m_smashModeOn) {
        if (const Ref<DropDownPlatform> platform = hit.GetComponentInParent<DropDownPlatform>()) {
            Bounce(hit);
            platform->ClearPlatform(true);
            Score();
        }
        SmashReset();
        return;
    }
    // Strike sets m_invincibilityOn, so further harmful contacts only bounce the ball, and report
    // no other failed attempt, until the stun and the invincibility after it are over.
    if (hit.Layer() == DangerLayer && !m_invincibilityOn && !IsRunInvulnerable()) {
        Strike();
        if (m_gameManager) m_gameManager->OnAttemptFailed();
    }
    Bounce(hit);
    BounceReset();
}

void DropDownBall::OnTriggerEnter(Collider& other) {
    SceneObject& object = other.Object();
    if (const Ref<DropDownPickupObject> pickup = object.GetComponent<DropDownPickupObject>()) {
        if (object.Layer() == PowerupLayer) {
            pickup->Collected(*this, _effectsPool);
            MeteorPickup(false);
        } else if (object.Layer() == PointsLayer) {
            pickup->Collected(*this, _effectsPool);
        }
    }
    const Ref<DropDownPillarConstructor> pillar = object.GetComponentInParent<DropDownPillarConstructor>();
    if (!pillar || !m_gameManager || pillar->m_createdNextPillar) return;
    // Marked before the next pillar is made, so that entering several triggers of one pillar
    // creates a single successor.
    pillar->m_createdNextPillar = true;
    const Vec3 at = pillar->m_spawnPos ? pillar->m_spawnPos->Position() : pillar->Object().Position();
    if (const Ref<DropDownPillarConstructor> next = m_gameManager->CreateNextPillar(at))
        next->SetPreviousContructor(pillar->Object());
}

void DropDownBall::OnPhysicsStep() {
    if (!m_rigidBody || m_invincibilityOn) return;
    // Only rising is limited. With the default, a y of 12 becomes 10, and any sideways speed is
    // dropped as the whole vector is replaced. A fall may be faster.
    if (m_rigidBody->velocity.y >= m_maxVelocity.y) m_rigidBody->velocity = m_maxVelocity;
}

// Bounces and smashes.

void DropDownBall::Bounce(const Ref<SceneObject>& parentHit) {
    // Touching several parts of a platform at once gives one bounce; the flag stays up until
    // DetectCollision clears it 0.2 seconds later.
    if (!parentHit || m_bouncing) return;
    m_bouncing = true;
    if (m_animator) m_animator->SetTrigger(ANIMATION_Bounce);
    if (m_bounceParticle && _effectsPool) {
        if (const Ref<PoolableEffect> effect = _effectsPool->CreateAndPlayEffect(
                m_bounceParticle, Object().Position(), m_bounceParticle->Object().LocalRotation())) {
            effect->Object().SetParent(parentHit, Keep::WorldPose);
            effect->Object().SetLocalScale(1);
        }
    }
    // Set, not added, so the height of a bounce does not depend on the speed of the fall.
    if (m_rigidBody) m_rigidBody->velocity = m_maxVelocity;
    // Kept in a member because DragUpdate pushes the spin further along the same axis during the
    // fall.
    m_targetRot = {Random::Range(m_rotationMin.x, m_rotationMax.x), Random::Range(m_rotationMin.y, m_rotationMax.y),
                   Random::Range(m_rotationMin.z, m_rotationMax.z)};
    if (m_rotationRigidbody) m_rotationRigidbody->AddTorque(m_targetRot * m_torqueMod, ForceMode::Impulse);
    if (m_gameManager) m_gameManager->PlayAnySound(m_gameManager->_soundBounces);
    // Contact between the two layers is off while the ball gets clear. DetectCollision has to run
    // to the end to restore it, or the ball would fall through the platforms.
    Physics::IgnoreLayerCollision(ballLayer, platformLayer, true);
    _detectCollisionCorrDisposable.Dispose();
    _detectCollisionCorrDisposable = RunRoutine(DetectCollision(0.2f));
}

Routine DropDownBall::DetectCollision(float seconds) {
    co_await Seconds(seconds);
    Physics::IgnoreLayerCollision(ballLayer, platformLayer, false);
    m_bouncing = false;
}

void DropDownBall::BounceReset() {
    // Ends the row of platforms but, unlike SmashReset, leaves the mode, its sound and its
    // particles alone.
    m_smashCounter = 0;
    if (m_rotationRigidbody) m_rotationRigidbody->angularDrag = m_baseAngularDrag;
}

void DropDownBall::OnPlatformClear(DropDownPlatform& platform) {
    if (m_meteorModeOn.Value()) {
        DragUpdate();
        Score();
        // With a threshold of 10, the first ten platforms raise the counter to 10 and the eleventh
        // ends the dive. A dive from a booster does not end here, however many platforms it
        // passes.
        if (m_meteorCounter < m_meteorThreshold) {
            ++m_meteorCounter;
        } else if (!_isMeteorModeFromBoosterUse) {
            MeteorReset();
        }
        return;
    }
    // A platform already cleared counts for nothing. A bonus platform brings no score here but
    // still counts towards the smash.
    if (platform.m_cleared) return;
    if (!platform.m_isBonus) Score();
    ++m_smashCounter;
    DragUpdate();
    if (m_smashCounter >= m_smashThreshold) SmashMode();
}

void DropDownBall::DragUpdate() {
    if (!m_rotationRigidbody) return;
    // Less drag with each platform passed, so the model spins more and more freely: 1, then 0.9,
    // then 0.81. From the second platform on, a torque that grows with the count is added.
    m_rotationRigidbody->angularDrag *= m_angularDragMod;
    if (m_smashCounter > 1) {
        m_rotationRigidbody->AddTorque(m_targetRot * m_torqueModFall * static_cast<float>(m_smashCounter),
                                       ForceMode::Impulse);
    }
}

void DropDownBall::SmashMode() {
    // Called again for each platform beyond the threshold; the test keeps the looping sound from
    // being started anew.
    if (!m_smashModeOn) {
        if (m_gameManager) m_gameManager->PlaySound(m_gameManager->_soundPowerupUnique, PlayModes::Loop, 0.8f);
        m_smashModeOn = true;
    }
    if (m_smashParticle) {
        m_smashParticle->Play();
        // The smash takes over from a dive that it ends.
        if (m_meteorParticle) m_meteorParticle->Stop();
    }
}

void DropDownBall::SmashReset() {
    m_smashCounter = 0;
    if (m_rotationRigidbody) m_rotationRigidbody->angularDrag = m_baseAngularDrag;
    m_smashModeOn = false;
    if (m_gameManager) m_gameManager->StopSound(m_gameManager->_soundPowerupUnique);
    if (m_smashParticle) m_smashParticle->Stop();
}

// Meteor dives.

void DropDownBall::MeteorPickup(bool usedFromBooster) {
    // Stored even if a dive is already on: a booster then lifts the limit on a pickup's dive, and
    // a pickup puts one on a booster's. The dive itself is not restarted.
    _isMeteorModeFromBoosterUse = usedFromBooster;
    if (m_meteorModeOn.Value()) return;
    m_meteorThreshold = m_meteorPickupThreshold;
    MeteorMode(m_meteorPickupParticleScale);
}

void DropDownBall::MeteorPowerup() {
    m_meteorThreshold = m_meteorPowerupThreshold;
    MeteorMode(m_meteorPowerupParticleScale);
}

void DropDownBall::MeteorMode(Vec3) {
    m_meteorModeOn.Set(true);
    if (m_gameManager) m_gameManager->PlaySound(m_gameManager->_soundPowerupUnique);
    if (m_rigidBody) {
        // Stopped first, so that the impulse gives the same dive whether the ball was rising or
        // falling.
        m_rigidBody->velocity = Vec3(0);
        m_rigidBody->angularVelocity = Vec3(0);
    }
    // As a trigger the ball gets no OnCollisionEnter, so it neither bounces nor is struck during
    // the dive.
    if (_ballCollider) _ballCollider->isTrigger = true;
    if (m_rigidBody) m_rigidBody->AddForceAtPosition(m_meteorStr, m_meteorPos, ForceMode::Impulse);
    if (m_meteorParticle) m_meteorParticle->Play();
}

void DropDownBall::MeteorReset() {
    if (_ballCollider) _ballCollider->isTrigger = false;
    _isMeteorModeFromBoosterUse = false;
    m_meteorModeOn.Set(false);
    m_meteorCounter = 0;
    // The first platform met after the dive is smashed, not bounced on.
    SmashMode();
}

// Strikes.

void DropDownBall::Strike() {
    m_invincibilityOn = true;
    _struck = true;
    if (m_gameManager) m_gameManager->PlayAnySound(m_gameManager->_soundElectricStrikes);
    if (m_rotationRigidbody) {
        // Held still altogether; the end of the stun frees only its turning.
        m_rotationRigidbody->constraints = Freeze::All;
        m_rotationRigidbody->angularVelocity = Vec3(0);
        m_rotationRigidbody->Object().SetLocalRotation(NoRotation);
    }
    // Kicks the ball upwards; DamageBounce freezes its height shortly afterwards, so it hangs
    // clear of the hazard while the damage animation plays.
    if (m_rigidBody) m_rigidBody->AddForce(m_maxVelocity * 2.f, ForceMode::Impulse);
    if (m_renderer) m_renderer->sharedMaterial = m_damageMat;
    if (skeleton) skeleton->SetActive(true);
    if (m_damageParticle) m_damageParticle->SetActive(true);
    _bounceDamagedCorrDisposable.Dispose();
    _bounceDamagedCorrDisposable = RunRoutine(DamageBounce(0.075f));
}

Routine DropDownBall::DamageBounce(float seconds) {
    co_await Seconds(seconds);
    if (m_rigidBody) m_rigidBody->constraints = m_rigidBody->constraints | Freeze::PositionY;
    if (m_animator) m_animator->SetTrigger(ANIMATION_Damage);
}

void DropDownBall::DamageAnimComplete() {
    // Stops a DamageBounce still waiting, which would otherwise freeze the height again after it
    // is freed below.
    _bounceDamagedCorrDisposable.Dispose();
    if (m_rigidBody) m_rigidBody->constraints = m_rigidBody->constraints & ~Freeze::PositionY;
    if (m_rotationRigidbody) m_rotationRigidbody->constraints = m_rotationRigidbody->constraints & ~Freeze::Rotation;
    if (m_renderer) m_renderer->sharedMaterial = m_baseMat;
    if (skeleton) skeleton->SetActive(false);
    if (m_damageParticle) m_damageParticle->SetActive(false);
    _struck = false;
    // A paused ball gets no timed invincibility. The flag is cleared either way, so it has to be
    // set again for each stun it should affect.
    if (_paused) {
        StopInvincibility();
    } else {
        StartInvincibility();
    }
    _paused = false;
}

void DropDownBall::StartInvincibility() {
    _invulernableCorrDisposable.Dispose();
    _invulernableCorrDisposable = RunRoutine(Invincibility(m_invincibilityDuration));
    _blinkCorrDisposable.Dispose();
    _blinkCorrDisposable = RunRoutine(Blink(m_invincibilityDuration));
}

void DropDownBall::StopInvincibility() {
    _invulernableCorrDisposable.Dispose();
    _blinkCorrDisposable.Dispose();
    m_invincibilityOn = false;
    // The blink may have been cut short in its hidden half.
    if (m_renderer) m_renderer->SetEnabled(true);
}

Routine DropDownBall::Invincibility(float seconds) {
    m_invincibilityOn = true;
    co_await Seconds(seconds);
    m_invincibilityOn = false;
}

Routine DropDownBall::Blink(float seconds) {
    // Counted in beats, so that the last ends with the invincibility: a clock read against an end time starts one more.
    const long beats = m_blinkDuration > 0 ? std::lround(seconds / (2 * m_blinkDuration)) : 0;
    // With the defaults, 3 seconds divided by 0.2 gives 15 beats. A blink duration of zero gives
    // none, and the ball stays visible.
    for (long beat = 0; beat < beats; ++beat) {
        if (m_renderer) m_renderer->SetEnabled(false);
        co_await Seconds(m_blinkDuration);
        if (m_renderer) m_renderer->SetEnabled(true);
        co_await Seconds(m_blinkDuration);
    }
    if (m_renderer) m_renderer->SetEnabled(true);
}

// The rest.

void DropDownBall::ScoreUpdate() { Score(); }

void DropDownBall::ScoreBoost(bool boostOn) {
    if (m_scoreBoostParticle) m_scoreBoostParticle->SetActive(boostOn);
}

void DropDownBall::StrikeUpdate() {
    // Reports a failed attempt without the stun or the invincibility of Strike.
    if (m_gameManager) m_gameManager->OnAttemptFailed();
}

void DropDownBall::DestroyBall() {
    _positionBeforeDeath = Object().Position();
    if (m_destroyParticle) {
        SceneObject& effect = Instantiate(*m_destroyParticle, _positionBeforeDeath, NoRotation);
        // Switched off while the scale is set, so that the copy starts at its final size.
        effect.SetActive(false);
        effect.SetLocalScale(1);
        effect.SetActive(true);
    }
    if (m_gameManager) m_gameManager->PlaySound(m_gameManager->_soundExplode);
    if (m_renderer) m_renderer->SetEnabled(false);
    Object().SetActive(false);
    // The dive is undone piece by piece here, because MeteorReset would also start smash mode.
    m_meteorModeOn.Set(false);
    m_meteorCurrentCounter = 0;
    _invulernableCorrDisposable.Dispose();
    _blinkCorrDisposable.Dispose();
    m_invincibilityOn = false;
    if (_ballCollider) _ballCollider->isTrigger = false;
}

void DropDownBall::RespawnBall() {
    // Lifts what is left of a stun and, unless paused, starts the invincibility, so the ball comes
    // back blinking. The routines can start while the ball is still inactive, as they run apart
    // from its object.
    DamageAnimComplete();
    if (_transformRoot) _transformRoot->SetLocalScale(1);
    Object().SetActive(true);
    if (m_renderer) m_renderer->SetEnabled(true);
}

}  // namespace DropDown
