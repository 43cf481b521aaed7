/// The dunk game's character: a ball on legs that is steered over the court by a floating joystick, thrown into the
/// air by springboards, and that tells baskets, rim and backboard hits and target hits apart while it flies.
#pragma once

#include <array>
#include <vector>

#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transient.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

class Animator;
class Collider;
class FloatingJoystick;
class MeshRenderer;
class ParticleSystem;
class PhysicsBody;
class SphereCollider;
struct Gesture;

namespace Audio {
class SoundManager;
}

namespace Dunk {

class GameController;
class TailPartController;

class PlayerController : public Component, public IDependency, public ITypeProvider {
public:
    enum class State { S_Pickup, S_Score };

    /// The player's own character.
    static inline ClassWide<Ref<PlayerController>> instance;

    /// The joystick is dragged along when the finger gets this far from it, in screen widths along a diagonal.
    static constexpr float AnchorReach = 0.1f * 1.4142135f;

    bool _isInput = false;
    bool continueMoving = false;  ///< Lifting the finger keeps the last direction.
    bool isPlayer = false;        ///< Takes the touches and moves.
    Ref<FloatingJoystick> moveController;
    float moveSpeed = 7;       ///< On the ground; also the speed of a kicked ball.
    float jumpMoveSpeed = 15;  ///< What steering in the air tends to.
    float rotationSpeed = 10;
    float jumpForce = 30;
    float moveDirectionDamping = 0.01f;  ///< Seconds.
    Ref<MeshRenderer> playerRenderer;
    Vec2 maxTailRanges{5, 10};
    Ref<Animator> playerAnimatorController;
    bool useNavMesh = false;
    Ref<SceneObject> scoreTextTemplate;  ///< Carries a Text; for the team game.
    Color scoreGotColor = Color::White, scoreLostColor = Color::White;
    Ref<SphereCollider> sphereCollider;
    std::array<Ref<ParticleSystem>, 3> perfectsVFXs;  ///< The flames of streaks of 1, 2 and 3 or more.
    int teamID = 0;

    Vec3 moveDirection{0};        ///< Smoothed.
    Vec3 targetMoveDirection{0};  ///< From the touch: of unit length, or zero.
    std::vector<Ref<TailPartController>> parts;
    bool isJumping = false;
    State state = State::S_Pickup;
    int maxTailThreshold = 0;
    Ref<SceneObject> lastTouchedPickup;
    bool isEmoteActive = false;
    Vec2 startTouch{0};  ///< The joystick's centre, in screen pixels.
    Vec3 moveDirectionDampingVel{0};
    bool justTouched = false;
    bool isHoopTouched = false;  ///< The rim was touched in this flight.
    bool isAllowSideMoving = true;
    int hoopPerfectsCount = 0;  ///< Clean baskets in a row.
    Vec3 jumpVel{0};
    Vec3 lastLookingVector = Axis::Forward;
    bool isHasBeenScored = false;
    bool isBackboardTargetHit = false;
    bool isOverHoop = false;  ///< Passed above the rim in this flight.
    bool isRunning = false;

    float _sfxRunningVolume = 0.85f, _sfxRunningPitch = 1;
    SoundRegistryBind _soundBallBounce, _soundBallSneaker, _soundBallCheer, _soundBallDeflate, _soundBallFire01,
        _soundBallFire02, _soundBallFire03, _soundScoreSwoosh, _soundScoreNormal, _soundHoopRim, _soundHoopBackboard,
        _soundSpringBoardBounce;
    std::vector<SoundRegistryBind> _soundBallRun;
    int _currentFootstepSFXindex = 0;

    /// Degrees about the vertical from the world's forward to the court's; screen-up steers along it.
    float DirectionAngle() const { return directionAngle; }
    void SetDirectionAngle(float degrees) { directionAngle = degrees; }
    int Streak() const { return hoopPerfectsCount; }

    /// A springboard throws it up.
    void OnJump();
    /// The run lost an attempt: the streak ends.
    void AttemptFailed();
    void SetIsRunning(bool running);
    void TriggerFootStepSFX();
    /// For the run clip's footstep event.
    void OnFootstep(const std::string&) { TriggerFootStepSFX(); }

    void Touch_On_TouchStart(const Gesture& gesture);
    void Touch_On_TouchDown(const Gesture& gesture);
    void Touch_On_TouchUp(const Gesture& gesture);

    // For the team game.
    void SwitchToState(State next);
    void PlayAddPartAnimation();
    void CreateScoreText(int score);
    Routine HideEmote();

    TypeList GetTypes() const override { return OwnTypeAnd<>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnDestroy() override;

private:
    bool IsInPlay() const;
    void MovementStep();
    void AnimationStep();
    void Land();
    void Basket();
    int PointsFor(int streak) const;
    void ShowFlames(int streak);
    void PlaySound(const SoundRegistryBind& sound, float volume = 1, float pitch = 1) const;

    float directionAngle = 0;
    Ref<PhysicsBody> _playerRigidbody;
    Ref<GameController> _gameManager;
    Ref<Audio::SoundManager> _soundManager;
    Tween addPartTween;
    Transient<Lifetime> _touches;
    int _ballLayer = -1, _hoopLayer = -1, _hoopShieldLayer = -1, _hoopScoreLayer = -1, _playerLayer = -1;
};

}  // namespace Dunk
