/// The city's run controller: it counts strikes against the goose, clears platforms and levels, and keeps the balls.
///
/// The scene has no play object, so the run's own score and state are this controller's.
#pragma once

#include <vector>

#include "app/audio/SoundRegistryBind.h"
#include "minigames/framework/MinigameManager.h"

class EffectsPool;
class ParticleSystem;

namespace Audience {
class AudienceMasterController;
}

namespace CitySmash {

class BallBehaviour;

class GameManager : public MinigameManager {
public:
    static inline ClassWide<Ref<GameManager>> Instance;

    Ref<SceneObject> _touchZone;         ///< Enabled only while playing.
    float _gameOverDelay = 0.5f;         ///< Seconds.
    float _platformClearedDelay = 0.5f;  ///< Seconds, before the park's growth is added.
    float _levelCompleteDelay = 0.5f;    ///< Seconds, before the park's growth is added.
    float _strikeDelay = 3;              ///< Seconds that the goose stays disarmed after a strike.
    int _pointsPerBlockDestroyed = 10;
    float BlockFallTimer = 0.2f;  ///< Seconds for a building to sink by one floor.
    int _maxPlatformNum = 1;
    float _timeScaleMod = 0.15f;  ///< Time runs this fast during a strike.
    float _ricochetDelay = 0.5f;  ///< Seconds of slowed game time.
    Ref<ParticleSystem> _featherBurst;
    Ref<Audience::AudienceMasterController> _audienceController;

    SoundRegistryBind _soundBreak, _soundFireworkShot, _soundGooseHit, _soundPlatAppear, _soundPlatDisappear;
    // Each use picks one of a set.
    std::vector<SoundRegistryBind> _soundBounces, _soundMascotExplosions, _soundMascotLaughs, _soundFireworkTrails,
        _soundfireworkExplosions, _soundGooseHurts, _soundGooseHonks;

    /// The standing buildings of the active platform.
    std::vector<Ref<SceneObject>> Buildings;

    std::string MinigameKey() const override { return MinigameName_CitySmash_Key; }
    int PointsPerBlockDestroyed() const { return _pointsPerBlockDestroyed; }
    int CurrentPlatformIndex() const { return _currentPlatformIndex; }
    const Ref<EffectsPool>& effectsPool() const { return _effectsPool; }
    const std::vector<Ref<BallBehaviour>>& Balls() const { return _balls; }
    bool IsStruck() const { return _isStruck; }
    bool IsInTransition() const { return _isInTransition; }
    float PlatformClearedDelayTotal() const { return _platformClearedDelayTotal; }
    float LevelCompleteDelayTotal() const { return _levelCompleteDelayTotal; }

    void AddBall(BallBehaviour& ball);
    void RemoveBall(const BallBehaviour& ball);
    void SetStrikeBall(Ref<BallBehaviour> ball) { _strikeBall = std::move(ball); }
    /// Slows time for a moment; a new one starts afresh.
    void Ricochet();
    /// Costs an attempt, unless one is being served.
    void OnStrike();
    /// Destroys a building that has blown up.
    void CheckBuildingsLeft(SceneObject& building);
    void OnPlatformCleared();
    void ClearObjects();
    /// Every ball but the strike ball explodes.
    void ClearBalls();
    void OnGameOver();
    /// The park's growth lengthens the waits between platforms and levels.
    void SetMoveDelay(float forestAppearTimer);

    /// One of the set, at random; nothing for an empty set or without a sound manager.
    void PlayRandom(const std::vector<SoundRegistryBind>& sounds, float volume = 1, float pitch = 1) const;
    void Play(const SoundRegistryBind& sound, float volume = 1, float pitch = 1) const;

    void StartGame() override;
    void OnContinueGameAccepted() override;
    void AttemptFailed() override;
    void OnInvulnerabilityToggle(bool isInvincible, float duration) override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    virtual void OnCreated() { Instance = this; }
    void OnCreate() override { OnCreated(); }

private:
    void OnGameStateChanged(MinigameStates state);
    void OnPause();
    void OnContinue();
    Routine SlowMotion();
    Routine StrikeRecovery();
    Routine LeavePlatform(bool isLevelCleared);
    Routine GameOverPresentation();
    Routine HonkTwice();

    std::vector<Ref<BallBehaviour>> _balls;
    Ref<BallBehaviour> _strikeBall;
    Ref<EffectsPool> _effectsPool;
    bool _isStruck = false;
    bool _isInTransition = false;
    bool _isGameOver = false;
    int _currentPlatformIndex = 0;
    float _platformClearedDelayTotal = 0;
    float _levelCompleteDelayTotal = 0;
    RoutineHandle _strikeRoutine, _slowMotionRoutine;
    Lifetime _containerLifetime;
};

}  // namespace CitySmash
