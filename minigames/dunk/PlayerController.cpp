/*
 * Turns touches into a steering direction, drives the physics body with it, and scores baskets and
 * target hits. The touch handlers write targetMoveDirection; OnFrame damps it into moveDirection,
 * which MovementStep and AnimationStep read. OnJump opens a flight by setting isJumping and
 * clearing the marks of the last one, the trigger callbacks set those marks again, and Land closes
 * the flight and decides whether the streak survives. The streak in hoopPerfectsCount feeds both
 * PointsFor and ShowFlames, and the points go out through GameController.
 */
#include "minigames/dunk/PlayerController.h"

#include "app/audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Layers.h"
#include "engine/time/Time.h"
#include "engine/time/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "minigames/dunk/BallController.h"
#include "minigames/dunk/DunkLayers.h"
#include "minigames/dunk/GameController.h"

namespace Dunk {

namespace {
/// The share of the present velocity that each steering step in the air keeps.
constexpr float AirVelocityKept = 0.975f;
/// How much faster than a run a launch carries the character across the court.
constexpr float LaunchSpread = 2.2f;
// Speed along the contact normal after a backboard hit; it replaces the whole velocity, so the
// incoming speed does not matter.
constexpr float BackboardRebound = 16;
constexpr Vec3 FlyingColliderCentre{0, 0.15f, 0.3f};

Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
}  // namespace

void PlayerController::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _soundManager = container.GetService<Audio::SoundManager>();
}

void PlayerController::OnStart() {
    _playerRigidbody = GetComponent<PhysicsBody>();
    _ballLayer = DunkLayers::Of(DunkLayers::Ball);
    _hoopLayer = DunkLayers::Of(DunkLayers::Hoop);
    _hoopShieldLayer = DunkLayers::Of(DunkLayers::HoopShield);
    _hoopScoreLayer = DunkLayers::Of(DunkLayers::HoopScore);
    _playerLayer = DunkLayers::Of(DunkLayers::Player);
    if (isPlayer) {
        instance = this;
        // The handlers capture a Ref and test it before use, and their subscriptions belong to
        // _touches, which OnDestroy disposes.
        const Ref<PlayerController> self(this);
        Gestures::TouchStart()
            .Subscribe([self](const Gesture& gesture) {
                if (self) self->Touch_On_TouchStart(gesture);
            })
            .AddTo(*_touches);
        Gestures::TouchHeld()
            .Subscribe([self](const Gesture& gesture) {
                if (self) self->Touch_On_TouchDown(gesture);
            })
            .AddTo(*_touches);
        Gestures::TouchEnd()
            .Subscribe([self](const Gesture& gesture) {
                if (self) self->Touch_On_TouchUp(gesture);
            })
            .AddTo(*_touches);
    }
    _gameManager = *GameController::instance;
    maxTailThreshold = static_cast<int>(Random::Range(maxTailRanges.x, maxTailRanges.y));
    state = State::S_Pickup;
}

void PlayerController::OnDestroy() { _touches->Dispose(); }

// Touch.

void PlayerController::Touch_On_TouchStart(const Gesture& gesture) {
    justTouched = true;
    _isInput = true;
    startTouch = gesture.position;
}

void PlayerController::Touch_On_TouchDown(const Gesture& gesture) {
    const Vec2 delta = gesture.position - startTouch;
    // With continueMoving, a fresh touch that has not moved yet has no direction of its own, so
    // the character keeps its last one until the finger moves.
    if (continueMoving && justTouched) {
        if (glm::length(delta) < 0.0001f) return;
        justTouched = false;
    }
    // Screen x becomes world x and screen y becomes world z before the turn by directionAngle, so
    // a straight upward drag starts as (0, 0, 1).
    targetMoveDirection = AngleAxis(directionAngle, Axis::Up) * Normalized(Vec3(delta.x, 0, delta.y));
    const float width = static_cast<float>(Screen::Width);
    // On a screen 1000 pixels wide the limit is about 141 pixels. A finger 200 pixels away pulls
    // the centre to 141 pixels behind it, so reversing direction never needs a longer drag back
    // than that.
    if (glm::length(delta) / 1.4142135f / width > 0.1f)
        startTouch = gesture.position - Normalized(delta) * (width * AnchorReach);
}

void PlayerController::Touch_On_TouchUp(const Gesture& /*gesture*/) {
    if (continueMoving) return;
    _isInput = false;
    targetMoveDirection = Vec3(0);
    // A flight keeps its momentum when the finger lifts; only a character on the ground stops at
    // once.
    if (!isJumping && _playerRigidbody) _playerRigidbody->velocity = Vec3(0);
}

// Moving.

bool PlayerController::IsInPlay() const {
    return isPlayer && _gameManager && _gameManager->isGameStarted && !_gameManager->isGameEnded;
}

void PlayerController::OnFrame() {
    if (!IsInPlay()) return;
    const float seconds = Time::Delta();
    moveDirection =
        SmoothDamp(moveDirection, targetMoveDirection, moveDirectionDampingVel, moveDirectionDamping, seconds);
    // While game time stands, steering would still wear the flight down.
    if (seconds > 0) MovementStep();
    AnimationStep();
}

// Outside play, and for a character that is not the player's, the velocity is zeroed on every
// physics step, vertical speed included, which holds the body in place.
void PlayerController::OnPhysicsStep() {
    if (!_playerRigidbody) return;
    if (IsInPlay()) {
        MovementStep();
    } else {
        _playerRigidbody->velocity = Vec3(0);
    }
}

void PlayerController::MovementStep() {
    if (!_playerRigidbody) return;
    Vec3 velocity = _playerRigidbody->velocity;
    // In the air each call blends 2.5% of the steering speed into the present one: at 14 with full
    // steering along x, 0.025 * 15 + 0.975 * 14 gives 14.025, and without steering 13.65. On the
    // ground steering sets the speed outright. Neither branch touches y, which is left to the jump
    // and to physics.
    if (isJumping) {
        velocity.x = (1 - AirVelocityKept) * moveDirection.x * jumpMoveSpeed + AirVelocityKept * velocity.x;
        velocity.z = (1 - AirVelocityKept) * moveDirection.z * jumpMoveSpeed + AirVelocityKept * velocity.z;
    } else {
        velocity.x = moveDirection.x * moveSpeed;
        velocity.z = moveDirection.z * moveSpeed;
        isRunning = glm::length(velocity) > 0.1f;
    }
    _playerRigidbody->velocity = velocity;
}

void PlayerController::AnimationStep() {
    if (!_playerRigidbody) return;
    const Vec3 velocity = _playerRigidbody->velocity;
    // Facing changes only on the ground or while rising; during a fall the character keeps the
    // rotation it had.
    if (velocity.y > -0.1f) {
        const Vec3 facing = Flat(moveDirection);
        if (SquaredLength(facing) > 1e-6f) {
            Object().SetRotation(LookRotation(facing));
            // Remembered because a zero moveDirection gives no heading once the character stops.
            lastLookingVector = facing;
            if (!isRunning && !isJumping) isRunning = true;
        } else {
            isRunning = false;
            Object().SetRotation(LookRotation(lastLookingVector));
        }
    }
    if (!playerAnimatorController) return;
    playerAnimatorController->SetFloat("Blend", Clamp01(glm::length(velocity)));
    playerAnimatorController->SetBool("jumping", isJumping);
    playerAnimatorController->SetFloat("vel_y", velocity.y);
}

void PlayerController::SetIsRunning(bool running) {
    if (isJumping) return;
    isRunning = running;
}

void PlayerController::TriggerFootStepSFX() {
    if (_soundBallRun.empty()) return;
    // The index advances before use, so three sounds play in the order 1, 2, 0 and a single one
    // repeats.
    _currentFootstepSFXindex = (_currentFootstepSFXindex + 1) % static_cast<int>(_soundBallRun.size());
    PlaySound(_soundBallRun[_currentFootstepSFXindex], _sfxRunningVolume, _sfxRunningPitch);
}

// Flying.

void PlayerController::OnJump() {
    if (sphereCollider) sphereCollider->center = FlyingColliderCentre;
    if (_playerRigidbody) {
        // Only the direction of the present velocity counts, not its size. A level run along x
        // gives a jumpVel of 7 and a launch of (15.4, 30, 0) with the default speeds.
        jumpVel = Normalized(_playerRigidbody->velocity) * moveSpeed;
        _playerRigidbody->velocity = {jumpVel.x * LaunchSpread, jumpForce, jumpVel.z * LaunchSpread};
    }
    // These marks must start clear, as each guards something that counts once per launch or must
    // happen in this flight.
    isOverHoop = isRunning = isHasBeenScored = isBackboardTargetHit = false;
    isJumping = true;
    PlaySound(_soundSpringBoardBounce);
    if (_gameManager) _gameManager->StartGameTimer();
}

// Contacts matter only in flight. Touching the Default layer is what counts as landing.
void PlayerController::OnCollisionEnter(const Collision& collision) {
    if (!isJumping || !collision.collider) return;
    const int layer = collision.collider->Object().Layer();
    if (layer == Layers::Default) {
        Land();
    } else if (layer == _hoopLayer) {
        PlaySound(_soundHoopRim, 1.3f);
    } else if (layer == _hoopShieldLayer) {
        if (_playerRigidbody && !collision.contacts.empty())
            _playerRigidbody->velocity = collision.contacts.front().normal * BackboardRebound;
        PlaySound(_soundHoopBackboard, 1.6f);
    }
}

void PlayerController::Land() {
    if (sphereCollider) sphereCollider->center = Vec3(0);
    isJumping = false;
    isHoopTouched = false;
    isAllowSideMoving = true;
    targetMoveDirection = Vec3(0);
    PlaySound(_soundBallBounce);
    // Basket sets this mark and OnJump clears it, so a flight that lands without a basket ends the
    // streak.
    if (!isHasBeenScored) {
        hoopPerfectsCount = 0;
        ShowFlames(0);
    }
}

void PlayerController::OnTriggerEnter(Collider& other) {
    const int layer = other.Object().Layer();
    if (layer == _hoopScoreLayer) {
        const std::string& name = other.Object().Name();
        if (name == DunkLayers::BackboardTarget) {
            // The target pays once per launch, at the rate of the current streak, which it leaves
            // unchanged.
            if (isBackboardTargetHit) return;
            isBackboardTargetHit = true;
            if (_gameManager) _gameManager->OnBackboardTargetHit(PointsFor(hoopPerfectsCount));
            PlaySound(_soundScoreNormal);
        } else if (name == DunkLayers::PreScoreTrigger) {
            isOverHoop = true;
        } else if (name == DunkLayers::ScoreTrigger && !isHasBeenScored && isOverHoop && _playerRigidbody &&
                   _playerRigidbody->velocity.y < 0) {
            Basket();
        }
    } else if (layer == _ballLayer) {
        const Ref<BallController> ball = other.Object().GetComponentInParent<BallController>();
        if (!ball || !ball->isValidForAffecting) return;
        if (const Ref<PhysicsBody> body = ball->GetComponent<PhysicsBody>()) body->velocity = moveDirection * moveSpeed;
        ball->PlayBounceAnimation(0.1f, 0.5f);
    }
}

void PlayerController::OnTriggerStay(Collider& other) {
    if (other.Object().Layer() != _ballLayer) return;
    const Ref<BallController> ball = other.Object().GetComponentInParent<BallController>();
    if (!ball || !ball->isValidForAffecting) return;
    const Vec3 towardsBall = Flat(ball->Object().Position() - Object().Position());
    // Only a ball ahead of the movement is pushed; one behind or exactly beside is not dragged
    // along.
    if (glm::dot(towardsBall, moveDirection) <= 0) return;
    if (const Ref<PhysicsBody> body = ball->GetComponent<PhysicsBody>()) body->velocity = moveDirection * moveSpeed;
}

// Updates the streak before asking for points, so the first clean basket already pays the bonus
// for a streak of 1.
void PlayerController::Basket() {
    if (isHoopTouched) {
        hoopPerfectsCount = 0;
        PlaySound(_soundScoreNormal);
    } else {
        ++hoopPerfectsCount;
        PlaySound(_soundScoreSwoosh);
    }
    ShowFlames(hoopPerfectsCount);
    switch (std::min(hoopPerfectsCount, 3)) {
        case 1: PlaySound(_soundBallFire01); break;
        case 2: PlaySound(_soundBallFire02, 0.5f); break;
        case 3: PlaySound(_soundBallFire03); break;
        default: break;
    }
    isHasBeenScored = true;
    if (_gameManager) _gameManager->OnAddScore(PointsFor(hoopPerfectsCount), !isHoopTouched, false);
}

// With 10 per basket, 5 per streak step and a cap of 30, streaks of 1 to 4 pay 15, 20, 25 and 30,
// and longer ones stay at 30. The fallbacks, used when there is no controller, equal its default
// settings.
int PlayerController::PointsFor(int streak) const {
    const int perBasket = _gameManager ? _gameManager->PointsPerBasket() : 10;
    if (streak == 0) return perBasket;
    const int additive = _gameManager ? _gameManager->SwooshAdditivePoints() : 5;
    const int cap = _gameManager ? _gameManager->MaximumPointsNoRim() : 30;
    return std::min(perBasket + streak * additive, cap);
}

void PlayerController::ShowFlames(int streak) {
    // Streaks of 1, 2 and 3 light entries 0, 1 and 2, and longer streaks stay on entry 2. Every
    // other flame is stopped, so one level burns at a time.
    const int lit = std::min(streak, 3) - 1;  // -1 puts them all out.
    for (int level = 0; level < static_cast<int>(perfectsVFXs.size()); ++level) {
        const Ref<ParticleSystem>& flame = perfectsVFXs[level];
        if (!flame) continue;
        if (level == lit) {
            flame->Play();
        } else {
            flame->Stop();
        }
    }
}

void PlayerController::AttemptFailed() {
    hoopPerfectsCount = 0;
    ShowFlames(0);
}

void PlayerController::PlaySound(const SoundRegistryBind& sound, float volume, float pitch) const {
    if (_soundManager && !sound.IsEmpty())
        _soundManager->PlaySound(sound.GetValue(), PlayModes::Single, SoundOutputMixers::Effects, volume, pitch);
}

// The team game.

void PlayerController::SwitchToState(State next) {
    // Each entry into pickup draws a new threshold, and the cast drops the fraction: 7.8 becomes
    // 7.
    if (next == State::S_Pickup) maxTailThreshold = static_cast<int>(Random::Range(maxTailRanges.x, maxTailRanges.y));
    state = next;
}

void PlayerController::PlayAddPartAnimation() {
    // A punch still under way blocks the next, so quick pickups do not stack their scaling.
    if (addPartTween.IsPlaying() || !playerRenderer) return;
    addPartTween = Tweens::PunchScale(playerRenderer->Object(), Vec3(0.55f), 0.5f, 7, 1).OnComplete([self = Ref(this)] {
        if (self) self->addPartTween = {};
    });
}

Routine PlayerController::HideEmote() {
    isEmoteActive = true;
    co_await Seconds(1.5);
    isEmoteActive = false;
}

void PlayerController::CreateScoreText(int score) {
    const Ref<GameController> controller = *GameController::instance;
    const Ref<Camera> camera = Camera::Main();
    if (!scoreTextTemplate || !controller || !camera) return;
    SceneObject& copy = Instantiate(*scoreTextTemplate, controller->Object(), Keep::LocalPose);
    const Vec3 aside = Object().Position() + Object().Right() * Random::Range(-2.0f, 2.0f);
    // The copy hangs under the controller's object and is placed in screen coordinates, projected
    // from a point up to 2 units to either side of the character.
    copy.SetPosition(camera->WorldToScreenPoint(aside));
    if (const Ref<Text> text = copy.GetComponentInChildren<Text>()) {
        // The sign is written separately from the absolute value, so 5 reads "+5" and -3 reads
        // "-3".
        text->SetText((score > 0 ? "+" : "-") + std::to_string(std::abs(score)));
        text->SetColor(score > 0 ? scoreGotColor : scoreLostColor);
    }
}

}  // namespace Dunk
