/// The runner's play object: it keeps the score, orders more track at each checkpoint, and runs the takes.
#pragma once

#include "app/audio/PlayModes.h"
#include "app/audio/SoundRegistryBind.h"
#include "engine/core/ClassWide.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/runner/ThemeOrder.h"

class FloatingText;
class Text;

namespace Zavrik {

class CameraController;
class Checkpoint;
class ClapperboardController;
class LevelUpdateFanfare;
class PathCreator;
class PlayerController;

/// The clapperboard, not a countdown popup, ends the Countdown state, and a hit leaves the state Active.
class ZavrikMinigameInstance : public MinigameInstance, public IMinigameScoresEmitter {
public:
    /// The one that was created last.
    static inline ClassWide<Ref<ZavrikMinigameInstance>> instance;

    Ref<PlayerController> playerController;
    Ref<CameraController> cameraController;
    Ref<PathCreator> pathCreator;
    Ref<ClapperboardController> _clapperboard;
    Ref<LevelUpdateFanfare> _levelFanfare;
    Ref<FloatingText> streakBonusFloatingText;  // In the scene, and not one that removes itself.
    Ref<SceneObject> floatingTextTemplate;      // Carries a FloatingText.
    Ref<Text> scoreText;                        // Shows the play object's own tally, which no booster multiplies.

    int patternsPerTheme = 7;

    // Points.
    int obstacleBonus = 5;
    int nearMissBonus = 10;
    float oneshotBonus = 10;          // From one checkpoint to the next in a single take.
    float maxTimeForBonus = 20;       // Each second under this between two checkpoints pays...
    float timeBonusModifier = 1;      // ...this much.
    float distanceBonusModifier = 1;  // For each unit of new ground.
    float onFireBonusPerSecond = 10;

    // Distances along the track.
    float starPowerDestroyRadius = 10;
    float maxSoundDistance = 20;
    float easyDifficultyDistanceThreshold = 75;
    float mediumDifficultyDistanceThreshold = 750;
    float hardDifficultyDistanceThreshold = 1425;
    float insaneDifficultyDistanceThreshold = 2100;

    // What the goose reports.
    void OnCheckpointReached(const Ref<Checkpoint>& checkpoint);
    void OnScoreTrigger();
    void OnNearMiss();
    void OnPlayerHit();
    /// A door is ahead: the next change of set counts again.
    void MovieSetPrep() { _updating = false; }
    void OnChangeMovieSet();
    /// Clears the obstacles round the goose, whatever `position` is.
    void DestroyObstacleAt(float position, float radius);

    void PlaySound(const SoundRegistryBind& sound, PlayModes mode);
    /// The quieter, the further `position` is from the camera along the track.
    void PlaySoundAt(const SoundRegistryBind& sound, float position, PlayModes mode);
    void StopSound(const SoundRegistryBind& sound);

    void AddScore(int amount) { OnAddScore(amount, *this); }
    void ApplyCheckpointBonus(Vec3 /*position*/) {}
    Difficulty GetCurrentDifficulty(float distance) const;

    /// The set that the goose is in, counting from 1.
    int StageNumber() const { return _clapperStageNumber; }
    /// The set that is being laid, some patterns ahead of the goose.
    Theme CurrentTheme() const { return _currentTheme; }
    /// Whole seconds in the Active state; 0 without a run controller.
    int SecondsOfPlay() const;
    /// Each value ends the invulnerability booster. The runner never sets it.
    const Property<bool>& IsEndInvulnerability() const { return _isEndInvulnerability; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    std::string MinigameKey() const override;
    void OnInitGame() override;
    void OnRulesStart() override {}
    void OnStartGame() override {}
    void OnFinishGame() override {}
    void OnPauseGame() override {}
    void OnContinueGame() override {}
    void OnUpdateSoundState(MinigameStates) override {}
    void OnInvulnerabilityToggle(bool isOn, float duration) override;
    void OnMinigameStateHasChanged(MinigameStates state) override;
    void OnAttemptFailed() override;

    bool IsMultiplierNeeded() const override { return false; }
    Vec3 GetEmitWorldPosition() const override { return Object().Position(); }
    std::string GetEmitterType() const override { return "distance"; }

private:
    struct Take {
        int ticket = 0;
        int number = 0;

        bool operator==(const Take&) const = default;
    };

    void SetUpClapperboard();
    void ExtendTrack();
    float GooseZ() const;

    void ScoreDistance();
    void ScoreStreak();
    void PayCheckpointBonuses(const Checkpoint& checkpoint);
    /// Shows `label`, "+" and the whole points at `textPosition`, if there is one.
    void PayBonus(float points, std::string_view label, std::optional<Vec3> textPosition);
    std::optional<Vec3> AboveGoose() const;

    void Clapper();
    void ResetGame();
    void OnClap();
    void OnClapperFinished();

    void SendLevelEvent(const char* name, std::optional<int> score = {});

    Property<bool> _initialized;
    Property<bool> _isEndInvulnerability;

    // The track.
    ThemeOrder _themeOrder;
    Theme _currentTheme = Theme::STUDIO;
    Difficulty _currentDifficulty = Difficulty::INTRO;
    int _themePatternCounter = 0;
    int _clapperStageNumber = 1;
    int _levFanfare = 1;
    bool _updating = false;  // This door's change of set has been counted.

    // The tally.
    float _longestDistance = 0;
    float _scoringDistance = 1;
    float _bonusScore = 0;
    float _currentStreakBonus = 0;  // Part of the tally already, but reported only when the streak ends.
    int _shownScore = 0;

    // The last checkpoint.
    Ref<Checkpoint> _currentCheckpoint;
    Vec3 _lastCheckpointPosition{0};
    double _lastCheckpointTime = 0;
    Take _lastCheckpointTake;

    // The takes.
    Take _take{1, 1};
    bool _playerHit = true;  // The next take puts the goose back; so does the first.
    Subscription _waitForStart;
    Subscription _waitForDeath;
    Subscription _waitForClapper;
};

}  // namespace Zavrik
