/// The target-hit game's controller: it starts and freezes the moving parts, scores hits with the multiply bonus,
/// breaks a ring at every miss and ends the game when none is left.
#pragma once

#include <vector>

#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"
#include "engine/Engine.h"

namespace Audio {
class SoundManager;
}
namespace Audience {
class AudienceMasterController;
}
namespace Target {
class Movement;
}

namespace TargetHit {

class ChefController;
class TargetHitContestantController;
class TargetHitMinigameInstance;

/// A score effect for a ring's base score.
struct ScoreVFXInfo {
    int score = 1;
    Ref<SceneObject> template_;
};

class GameController : public Component, public IDependency {
public:
    using OnScoredHandler = std::function<void(int score)>;

    static constexpr auto PlayerPrefs_PlayedCount = "TH_PlayedCount";
    static constexpr auto PlayerPrefs_Coins = "TH_Coins";
    static constexpr auto PlayerPrefs_BestScore = "TH_BestScore";
    static constexpr int INITIAL_AMOUNT_OF_TRIES = 3;

    static inline ClassWide<Ref<GameController>> instance;
    /// With each hit's base score.
    static inline ClassWide<Event<int>> OnScored;
    /// Every ring is gone.
    static inline ClassWide<bool> isGameOver;
    /// Play is running.
    static inline ClassWide<bool> isGameStart;

    Ref<Audio::SoundManager> soundManager;
    Ref<SceneObject> archerTargetRoot;
    std::vector<ScoreVFXInfo> scoreVFXinfos;
    std::vector<ScoreVFXInfo> doubleScoreVFXinfos;  ///< While the run doubles scores; aligned with scoreVFXinfos.
    Ref<SceneObject> multiplyModeTemplate;
    Ref<ChefController> _chefController;
    bool resetPlayer = false;  ///< The next continue puts the target back and restores every ring.
    int multiplyMode = 0;
    int maxMultiplyMode = 5;
    Vec2 multiplyModeRadius{0.3f, 1};
    Vec2 multiplyModeDelay{0, 0.3f};
    bool isTimeScaleEnabled = false;
    Vec2 timeScaleThresholds{40, 70};  ///< Seconds.
    Vec2 timeScaleRange{1, 1.3f};
    int maxFallenCount = 100;  ///< How many shed knives may still stick in the ground.
    int curScore = 0;
    int curBestScore = 0;
    int curCoins = 0;
    bool isFirstTouchOccured = false;
    float curTime = 0;
    Ref<TargetHitContestantController> _contestantController;
    int playedCount = 0;
    Ref<Target::Movement> _targetMovementObject;
    Ref<TargetHitMinigameInstance> _minigameInstance;
    Vec3 _targetInitialPosition{0};
    Ref<Audience::AudienceMasterController> _audienceMaster;
    float _chefChuckleDelay = 1;
    SoundRegistryBind _soundUmbrellaBreak, _soundUmbrellaShake;
    std::vector<SoundRegistryBind> _soundGooseHurts, _soundGooseHonks;
    SoundRegistryBind _soundGooseHit, _soundGooseScream, _soundGooseShuffle;
    std::vector<SoundRegistryBind> _soundChefGrumbles;
    SoundRegistryBind _soundChefChuckle, _soundChefClatter, _soundPowerupMagnet;
    SoundRegistryBind _soundKnifeHitSpecial, _soundKnifeHitSpecialBullseye;
    float _sfxGoosePitch = 0.8f;

    void InitializeGame();
    void OnPlay();
    void OnContinueGame();
    void DisableSceneObjects() { SetSceneObjectsEnabled(false); }
    void EnableSceneObjects() { SetSceneObjectsEnabled(true); }
    void OnPauseGame() { DisableSceneObjects(); }
    /// A knife in a ring whose base score is `score`, at `pos` in the world.
    void OnScore(int score, Vec3 pos);
    /// A knife fell past the target.
    void OnMiss();
    void ChefThrowUpdate(bool challengeWave, float speedMod);
    void GooseHonk(float delayMod);
    void OnShowedStartLight();
    void OnShowedStartHeavy();
    /// Plays on the effects mixer, once, if there is a sound manager.
    void PlaySound(const SoundRegistryBind& sound, float volume = 1, float pitch = 1) const;
    void PlaySoundWithDelay(const SoundRegistryBind& sound, float delay, float volume = 1, float pitch = 1) const;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void StopAllCoroutines() override { StopAllRoutines(); }
    void Dispose() override;

private:
    void SetSceneObjectsEnabled(bool value);
    Routine SpawnMultiplyVFX(Vec3 position);
    Routine BreakOff(Ref<SceneObject> renderPart, Ref<SceneObject> zoneParent);

    RoutineHandle OnHitCorr;  ///< The last ring's break-off.
    Subscription _firstActive;
};

}  // namespace TargetHit
