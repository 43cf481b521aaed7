/*
 * Moves the ball with its own simple physics. OnStart hooks up the touch gestures and resets the
 * motion; after that OnFrame, while MayMove allows it, looks for a miss and then lets Fly advance
 * the flight. Touch and tilt shift targetPos.x, towards which Fly eases the ball, while the height
 * follows curVelocity.y directly. Bounces and the rocket act through curVelocity.y and
 * curLongJumpTime, which Fly reads on its next run. RespawnBall parks the ball hidden with the
 * miss check off, and ReviveBall brings it back through StartGame and EnableBall.
 */
#include "minigames/roll_jump/SnakeMovement.h"

#include "app/audio/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SmoothDamp.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Gestures.h"
#include "engine/input/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tweens.h"
#include "minigames/roll_jump/CameraController.h"
#include "minigames/roll_jump/PlatformController.h"
#include "minigames/roll_jump/RollJumpMinigameInstance.h"
#include "platform/tilt/ITilt.h"

namespace RollJumpGame {
namespace {
/// How far the follow point may be above a falling ball before it counts as out of view.
constexpr float MissDistance = 9;
/// Seconds that the ball hangs at the top of an arc.
constexpr float HangSeconds = 0.5f;
// Finger travel is multiplied by this, so a drag over about 83% of the screen carries the target
// across all of it.
constexpr float DragGain = 1.2f;
}  // namespace

void SnakeMovement::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _game = container.GetService<RollJumpMinigameInstance>();
}

void SnakeMovement::OnStart() {
    _state = BallStates::Alive;
    Application::Current().targetFrameRate = 60;
    isInGravity = true;
    _isWobbling = false;
    curLongJumpTime = -1;
    curVelocity = _dampVelocity = Vec3(0);
    curPos = targetPos = Object().Position();
    scaledGravity = gravity;
    // A skin that SetSkin put on earlier is kept. Otherwise scalePart serves as the skin, and the
    // next SetSkin destroys it.
    if (!_skin && scalePart) {
        _skin = scalePart;
        _animator = scalePart->GetComponentInChildren<Animator>();
    }
    *_touchStart = Gestures::TouchStart().Subscribe([this](const Gesture& gesture) { TouchStart(gesture); });
    *_touchHeld = Gestures::TouchHeld().Subscribe([this](const Gesture& gesture) { TouchHeld(gesture); });
    if (flyingPlatform) {
        if (const auto platform = flyingPlatform->GetComponentInChildren<PlatformController>())
            platform->SetBallReference(this);
    }
}

Ref<SceneObject> SnakeMovement::Visible() const { return scalePart; }

// This also vouches for _game: CheckMiss uses it unchecked and relies on OnFrame having passed
// this test first.
bool SnakeMovement::MayMove() const {
    return _game && _game->MinigameState().Value() == MinigameStates::Active && _game->gameHUD &&
           _game->gameHUD->ActiveSelf();
}

void SnakeMovement::OnFrame() {
    if (!MayMove()) return;
    const float dt = Time::Delta();
    if (_animator) _animator->SetFloat("yVelocity", curVelocity.y);
    if (_skin && Time::UnscaledDelta() > 0) {
        // The yaw grows with the sideways gap per second of real time: 0.1 units at 1/60 s gives
        // -0.7 * 0.1 * 60 = -4.2. The test above keeps a zero delta out of the division.
        _skin->SetLocalEulerAngles({0, -0.7f * (targetPos.x - curPos.x) / Time::UnscaledDelta(), 0});
    }
    CheckMiss();
    Fly(dt);
}

void SnakeMovement::CheckMiss() {
    const Ref<CameraController> rig = *CameraController::instance;
    // A ball that rises at 1 or faster is let off, as it may still climb back into view. Setting
    // Dead below stops further checks, so one fall calls OnGameOver once.
    if (_atStart || _state != BallStates::Alive || curVelocity.y >= 1 || !rig || !rig->followRoot) return;
    if (rig->followRoot->Position().y - Object().Position().y <= MissDistance) return;
    _state = BallStates::Dead;
    _game->OnGameOver();
}

// Gravity changes the velocity first, the rocket may then overwrite it, and the position moves
// last by the result. _state is not consulted, so a dead ball keeps moving for as long as MayMove
// holds.
void SnakeMovement::Fly(float dt) {
    curVelocity += dt * scaledGravity;

    // EndRocket clears isInGravity to ask for one hang. On the first frame in which the ball
    // sinks, gravity drops to zero and the ball drifts at the small speed it has; the branch below
    // restores gravity after HangSeconds. At other times that branch just sets the same gravity
    // again.
    if (!isInGravity && curVelocity.y < 0) {
        lowGravityTime = Time::Now();
        scaledGravity = Vec3(0);
        isInGravity = true;
    } else if (Time::Now() - lowGravityTime > HangSeconds) {
        scaledGravity = gravity;
    }

    if (curLongJumpTime > 0) {
        // Set anew on each rocket frame, so gravity cannot slow the climb: with the defaults it
        // covers about 10 * 3 = 30 units.
        curVelocity.y = longJumpForce;
        curLongJumpTime -= dt;
        if (curLongJumpTime < 0.001f) {
            EndRocket();
        } else {
            const float height = Object().Position().y;
            for (const Ref<PlatformController>& balloon : FindComponents<PlatformController>()) {
                // The line lies longJumpScoreThreshold above the ball: at height 10 with the
                // default 3, a balloon at 12.9 scores and one at 13 does not yet. A balloon below
                // the line gets this call again on each rocket frame.
                if (balloon->Object().Position().y - longJumpScoreThreshold < height) balloon->OnScore(false);
            }
        }
    }

    if (useHyroscope) {
        targetPos.x = Clamp(targetPos.x + ITilt::Current().Acceleration().x * dt * hyroscopeSensitive,
                            hyroscopeBounds.x, hyroscopeBounds.y);
    }

    distance = std::max({distance, Object().Position().y - startYPos, 0.0f});

    targetPos.y += curVelocity.y * dt;
    // Only x and z use the damped result; the height is taken undamped, so bounces stay crisp.
    // SmoothDamp keeps its speed in _dampVelocity from frame to frame.
    const Vec3 damped = SmoothDamp(curPos, targetPos, _dampVelocity, posDamping, dt);
    Object().SetPosition({damped.x, targetPos.y, damped.z});
    curPos = Object().Position();
}

// Hands the ball back to gravity with one ordinary bounce as the last push. Clearing isInGravity
// arms the hang in Fly, and the timer's -1 makes IsInLongJump false.
void SnakeMovement::EndRocket() {
    isInGravity = false;
    curLongJumpTime = -1;
    curVelocity.y = bounceForce;
    if (const Ref<SceneObject> visible = Visible()) Tweens::Scale(*visible, Vec3(1), longJumpScaleTransition);
    if (_game) _game->RocketMode(false);
    for (const Ref<PlatformController>& balloon : FindComponents<PlatformController>()) balloon->ApplyFade(false);
    if (longJumpTrail) longJumpTrail->Stop();
    if (longJumpEndingVFX) Destroy(Ref(Instantiate(*longJumpEndingVFX, Object().Position(), NoRotation)), 3);
}

// The finger.

void SnakeMovement::TouchStart(const Gesture& gesture) {
    // Both anchors are taken together, so a new touch carries on from where the last drag ended
    // instead of pulling the ball to the finger.
    _touchEndPosition = _normalizedPos;
    _touchStartPosition = gesture.NormalizedPosition();
}

void SnakeMovement::TouchHeld(const Gesture& gesture) {
    // On a screen 1080 pixels wide a move of 1 pixel is skipped and one of 2 counts. Slow drags
    // lose nothing, because the position below comes from the whole drag and not from single
    // deltas.
    if (std::abs(gesture.delta.x / static_cast<float>(Screen::Width)) < 0.001f) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        Log::Error("Main Camera is null.");
        return;
    }
    // With the anchor at 0.5, a finger that goes from 0.3 to 0.4 gives 0.5 + 0.1 * 1.2 = 0.62.
    _normalizedPos = _touchEndPosition + (gesture.NormalizedPosition() - _touchStartPosition) * DragGain;
    // At an edge the anchor slides, so that turning back answers at once.
    if (_normalizedPos.x > 0.98f) {
        // At 1.00 the anchor moves back by 0.05, so the same finger position reads 0.95 the next
        // time.
        _touchEndPosition.x -= _normalizedPos.x - 0.95f;
    } else if (_normalizedPos.x < 0.02f) {
        _touchEndPosition.x -= _normalizedPos.x - 0.05f;
    }
    // For a camera that looks along z, this is the distance to the plane z = 0, where the target's
    // x is read off.
    const float depth = -camera->Object().Position().z;
    targetPos.x = camera->ViewportToWorldPoint({_normalizedPos.x, _normalizedPos.y, depth}).x;
}

// Bounces and the rocket.

void SnakeMovement::OnBounce(bool pIsLong, bool pRevive) {
    // The wobble comes before the speed test, so a balloon met on the way up shakes the ball
    // without bouncing it.
    BounceTween(pIsLong, _longBounceDuration);
    if (curVelocity.y < 0 || pRevive) {
        curVelocity.y = bounceForce;
        if (_animator) _animator->SetTrigger("jump");
        PlayBind(_game ? _game->_normalBounce : SoundRegistryBind{}, _sfxVolumeAdjust,
                 Random::Range(_minPitch, _maxPitch));
        if (_game && Random::Value() <= _chirpFrequency && !_game->_soundBirdJump.empty()) {
            PlayBind(Random::Pick(_game->_soundBirdJump), _sfxBirdJumpVolume, 0.1f);
        }
    }
    if (pIsLong) {
        // Starts the rocket whatever the speed was; the next Fly replaces the bounce velocity with
        // longJumpForce.
        RocketSkill(false);
        PlayBind(_game ? _game->_boosterBounce : SoundRegistryBind{}, _sfxVolumeAdjust, 1);
    }
    if (pRevive) {
        if (const Ref<CameraController> rig = *CameraController::instance; rig && rig->followRoot) {
            Vec3 position = Object().Position();
            position.y = rig->followRoot->Position().y;
            Object().SetPosition(position);
        }
    }
}

void SnakeMovement::BounceTween(bool pIsLong, float longJumpDuration) {
    const Ref<SceneObject> visible = Visible();
    // A punch asked for while another runs is dropped, so that two never work on the same scale at
    // once.
    if (_isWobbling || !visible) return;
    _isWobbling = true;
    const float seconds = pIsLong ? longJumpDuration : _bounceDuration;
    Tweens::PunchScale(*visible, pIsLong ? _longPunchForce : _normalPunchForce, seconds, pIsLong ? 10 : 7, 1)
        .OnComplete([self = Ref(this)] {
            if (self) self->_isWobbling = false;
        });
}

void SnakeMovement::RocketSkill(bool /*isUsedFromBoosterPowerup*/) {
    // The timer is all that Fly needs to lift the ball. A rocket used during another refills it to
    // longJumpTime and does not add to it.
    curLongJumpTime = longJumpTime;
    if (const Ref<SceneObject> visible = Visible()) visible->SetLocalScale(longJumpScale);
    if (_game) _game->RocketMode(true);
    if (_animator) _animator->SetTrigger("boostedJump");

    if (_game) {
        PlayBind(_game->_blaster, 1, 1);
        PlayBind(_game->_soundBirdBoost, _sfxBirdJumpVolume, 1);
    }
    if (longJumpTrail) longJumpTrail->Play();

    Flash(glowRender, glowAlpha, glowTime, 0);
    Flash(highlightRender, highlightAlpha, highlightTime, 0);
    if (startEndhlRender) {
        Flash(startEndhlRender, startEndhlAlpha1, startEndhlTime1, startEndhlDelay1);
        Flash(startEndhlRender, startEndhlAlpha2, startEndhlTime2, startEndhlDelay2);
    }
}

void SnakeMovement::Flash(const Ref<SpriteRenderer>& sprite, float alpha, float seconds, float delay) {
    if (!sprite) return;
    Tweens::Fade(sprite->Object(), alpha, seconds).SetDelay(delay).OnComplete([sprite, seconds] {
        if (sprite) Tweens::Fade(sprite->Object(), 0, seconds);
    });
}

// The duration only sets the length of the wobble; the flight itself lasts longJumpTime.
void SnakeMovement::UseRocketFromInvulnerabilityBooster(bool /*isOn*/, float boostDuration) {
    BounceTween(true, boostDuration);
    RocketSkill(true);
}

// Starts and respawns.

void SnakeMovement::StartGame(bool useRocket) {
    Time::SetScale(1);
    if (curVelocity.y <= 0) curVelocity.y = bounceOnStart;
    startYPos = Object().Position().y;
    if (useRocket) RocketSkill(false);
    // From here on CheckMiss can end the run.
    _atStart = false;
}

// The ball stays hidden and in Respawning until ReviveBall. Setting curPos and targetPos together
// leaves Fly no gap to ease across, and the centred _normalizedPos makes the next touch drag from
// the middle.
void SnakeMovement::RespawnBall(float lowestBalloonHeight) {
    _state = BallStates::Respawning;
    DisableBall();
    _atStart = true;
    const Vec3 position{0, lowestBalloonHeight, 0};
    Object().SetPosition(position);
    if (flyingPlatform) flyingPlatform->SetPosition(position - Axis::Up * 2.0f);
    _normalizedPos = {0.5f, 0};
    curPos = targetPos = position;
}

void SnakeMovement::EnableBall() {
    if (const Ref<SceneObject> visible = Visible()) visible->SetActive(true);
    if (_game) {
        if (const Ref<IMinigameManager> run = _game->MinigameManagerRef()) run->ToggleIsBoosterInteractable(true);
    }
}

void SnakeMovement::DisableBall() {
    if (const Ref<SceneObject> visible = Visible()) visible->SetActive(false);
}

void SnakeMovement::ReviveBall(bool useRocket) {
    _state = BallStates::Alive;
    StartGame(useRocket);
    EnableBall();
}

void SnakeMovement::SetSkin(int /*pId*/, bool pOnStart) {
    if (_skin) Destroy(_skin);
    _skin = {};
    if (!playerTemplate) return;
    SceneObject& skin = Instantiate(*playerTemplate, Ref(Object()));
    skin.SetLocalPosition(Vec3(0));
    _skin = skin;
    // This has to come before DisableBall, which hides whatever scalePart refers to. The new skin
    // then stays hidden until EnableBall.
    scalePart = skin;
    _animator = skin.GetComponentInChildren<Animator>();
    DisableBall();
    if (!pOnStart && !_isWobbling) {
        _isWobbling = true;
        Tweens::PunchScale(skin, _normalPunchForce, 0.5f, 7, 1).OnComplete([self = Ref(this)] {
            if (self) self->_isWobbling = false;
        });
    }
}

// The minigame's own sound manager goes before the shared one. An empty bind, which callers pass
// when there is no game, plays nothing.
void SnakeMovement::PlayBind(const SoundRegistryBind& sound, float volume, float pitch) const {
    if (sound.IsEmpty()) return;
    const Ref<SoundManager> sounds = _game && _game->soundManager ? _game->soundManager : SoundManager::Instance();
    if (sounds) sounds->PlaySound(sound.GetValue(), PlayModes::Single, SoundOutputMixers::Effects, volume, pitch);
}

}  // namespace RollJumpGame
