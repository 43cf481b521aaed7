/// The roll-jump play object: it starts play, keeps the scene's own tally, handles a miss and puts the ball back, and
/// gives the rocket that the invulnerability booster starts.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "engine/core/ClassWide.h"
#include "minigames/framework/MinigameInstance.h"

class Text;

namespace Audience {
class AudienceMasterController;
}

namespace RollJumpGame {

class CameraController;
class PlatformGenerator;
class SnakeMovement;

class RollJumpMinigameInstance : public MinigameInstance {
public:
    static constexpr auto BEST_SCORE = "BestScore";
    static inline ClassWide<Ref<RollJumpMinigameInstance>> instance;

    // Panels.
    Ref<SceneObject> titleHUD;  ///< Shown on a later start.
    Ref<SceneObject> gameHUD;   ///< While it is hidden the ball, the generator and the parallax stand still.
    Ref<SceneObject> reviveHUD, gameoverHUD, tutorialHUD;
    Ref<SceneObject> shopHUD, shopEnvHUD;
    Ref<Text> scoreText;

    float _respawningDelay = 1;  ///< Seconds of game time between a miss and the respawn.
    Ref<SceneObject> gradientToSpace;
    int gradientToSpaceScoreThreshold = 10;
    std::vector<Ref<SceneObject>> readySteadyGo;
    Ref<Audience::AudienceMasterController> _audienceMaster;

    SoundRegistryBind _normalBounce, _boosterBounce, _burstBounce, _blaster, _miss, _gameover;
    std::vector<SoundRegistryBind> _soundBirdJump;
    SoundRegistryBind _soundBirdBoost;

    /// The sum of every amount scored, without the run's multiplier.
    int curScore = 0;
    int bestScore = 0;
    bool isFirstTouchOccured = false;
    bool isGameOver = false;
    bool restartWithBooster = false;
    int attemptsLeft = 0;
    float spawnPosition = 0;

    bool AttemptsOver() const { return _attemptsOver; }
    bool IsRespawning() const { return _respawnCo->IsRunning(); }
    Ref<SnakeMovement> Ball() const { return _ball; }

    /// The ball has fallen out of view.
    void OnGameOver();
    void OnPlayStart();
    void OnStateActive() { OnPlayStart(); }
    void DelayedRespawn(float pTimer, bool changeState);
    void RocketMode(bool state);
    void InitGame();
    void DisableAllHud();

    std::string MinigameKey() const override;
    void OnInitGame() override {}
    void OnRulesStart() override {}
    void OnStartGame() override {}
    void OnFinishGame() override {}
    void OnInvulnerabilityToggle(bool isOn, float duration) override;
    void OnPauseGame() override;
    void OnContinueGame() override {}
    void OnUpdateSoundState(MinigameStates) override {}
    void OnMinigameStateHasChanged(MinigameStates state) override;
    void OnAddScore(int amount, Ref<IMinigameScoresEmitter> emitter) override;
    void OnAttemptFailed() override;
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    Routine Respawn(float pTimer, bool changeState);
    void PlayBind(const SoundRegistryBind& sound) const;
    void AfterRespawn(bool changeState);

    bool _attemptsOver = false;
    Ref<SnakeMovement> _ball;
    Transient<RoutineHandle> _respawnCo;
};

}  // namespace RollJumpGame
