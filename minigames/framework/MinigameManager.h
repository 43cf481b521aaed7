/// The run controller: it takes one run from the rules through play and pauses to its result.
///
/// It swaps its state and score for the play object's, so it must be initialised before anything that watches them:
/// `WireScene({manager})`.
#pragma once

#include "app/audio/SoundRegistryBind.h"
#include "app/wiring/Dependency.h"
#include "engine/core/ClassWide.h"
#include "engine/reactive/ObservableDictionary.h"
#include "engine/reactive/ObservableList.h"
#include "minigames/framework/IMinigameManager.h"
#include "minigames/framework/MinigameBoosterActor.h"
#include "minigames/framework/MinigameScoreData.h"

class Camera;
class DependancyContainer;
class IChallengeScores;
class IInterstitialAdverts;

namespace Analytics {
class AnalyticsAggregator;
}
namespace Audio {
class SoundManager;
}

namespace MinigameCommons {

class MinigameInstance;

class MinigameManager : public Component,
                        public IMinigameManager,
                        public IDependency,
                        public IDependencyStartable,
                        public ITypeProvider {
public:
    /// Whoever holds a modificator: a booster, a play object, a controller.
    using ModificatorSource = Ref<const Tracked>;
    using ModificatorMap = ObservableDictionary<MinigameModificators, std::vector<ModificatorSource>>;

    static constexpr auto MinigameName_Universal_Key = "Universal";
    static constexpr auto MinigameName_CitySmash_Key = "CitySmash";
    static constexpr auto MinigameName_TrommelGame_Key = "TrommelGame";
    static constexpr auto MinigameName_TrayGame_Key = "TrayGame";
    static constexpr auto MinigameName_DropDown_Key = "DropDown";
    static constexpr auto MinigameName_RollJump_Key = "RollJump";
    static constexpr auto MinigameName_TargetHit_Key = "TargetHit";
    static constexpr auto MinigameName_DunkMaster_Key = "DunkMaster";
    static constexpr auto MinigameName_Zavrik_Key = "Zavrik";
    static constexpr auto TotalScoreKey = "_total_score";
    static constexpr auto ShowGameRulesKey = "ShowGameRulesCount";
    /// With fewer seconds of game time left, no continue is offered.
    static constexpr int MAX_TIME_LEFT_TO_SHOW_CONTINUE = 15;
    static constexpr int AttemptsPerRun = 3;
    static constexpr int SecondsLeftAfterLostAttempt = 100;

    Ref<Camera> sceneMainCamera;  ///< Is made blind to the UI's layers.
    SoundRegistryBind backgroundMusicClipName1;
    bool _debugFinishGame = false;  ///< Acts as if the game time had run out.
    int _secondsOfNoInputForPause = 30;
    Ref<MinigameInstance> _minigameInstance;  ///< Looked for in the scene when unset. A game may have none.
    std::vector<Ref<MinigameBoosterActor>> BoosterActorTemplates;
    std::shared_ptr<MinigameBoosterTimmings> minigameBoosterTimmings;

    Ref<Audio::SoundManager> soundManager;  ///< From the container; may be empty.

    // What the run publishes.

    const Property<std::shared_ptr<IMinigameResult>>& MinigameResults() const override { return _minigameResults; }
    const Property<MinigameStates>& MinigameState() const override { return _minigameState; }
    MinigameStates PreviousMinigameState() const override { return _previousMinigameState; }
    const Property<int>& AttemptsLeft() const override { return _attemptsLeft; }
    const Property<bool>& IsGameTimeLeft() const override { return _isGameTimeLeft; }
    const Property<bool>& IsBoosterInteractable() const override { return _isBoosterInteractable; }
    const Property<bool>& IsInvulnerabilityActive() const override { return _isInvulnerabilityActive; }
    const Property<int>& ScoreMultiplier() const override { return _scoreMultiplier; }
    const Property<int>& GameTimeSecondsLeft() const override { return _gameTimeSecondsLeft; }
    const Property<int>& GameTimeSecondsElapsed() const override { return _gameTimeSecondsElapsed; }
    const std::map<std::string, int>& MinigameData() const override { return _minigameData; }
    Ref<IMinigameLaunchArgs> LaunchArgs() const override { return _launchArgs; }
    std::string MinigameName() const override { return _minigameName; }
    virtual void SetMinigameName(std::string name) { _minigameName = std::move(name); }
    std::string MinigameKey() const override { return _minigameKey; }
    virtual void SetMinigameKey(std::string key) { _minigameKey = std::move(key); }
    const Property<MinigameMode>& Mode() const { return _mode; }
    const Property<int>& Score() const { return _score; }
    /// Pulses true when a continue is accepted.
    const Property<bool>& ContinueAccepted() const { return _continueAccepted; }

    int GameTimeSeconds() const override { return _gameTimeSecondsLeft.Value(); }
    bool IsMinigameStateActive() const { return IsIn(MinigameStates::Active); }
    /// Whole seconds of scene time since play first began.
    int MinigameTimeSinceStarted() const;
    /// From FinishGame on, which is a frame before Results. An override of AttemptFailed or FinishGame tests it too.
    bool IsFinished() const { return _isFinished || IsIn(MinigameStates::Results); }

    // The course of the run.

    virtual void StartGame();
    void GameRulesClosed();
    void GameCountDownClosed();
    /// False only keeps the screen awake again: the run stays paused until OnUnpauseGame.
    virtual void PauseGame(bool isPaused);
    /// Play always resumes through the countdown.
    void OnUnpauseGame();
    void AttemptFailed() override;
    /// Slows time to a stop, and then enters PlayerDeath.
    virtual void ContinueGamePrompt();
    void OnContinueTicketSuccess(bool isContinue) override;
    virtual void OnContinueGameAccepted();
    virtual void GameOver() { FinishGame(); }
    /// Acts once in a run. The result and Results follow in the next frame.
    virtual void FinishGame();
    virtual void RestartPauseTimer();
    virtual void GameInactivity();
    void AnimationPlaying(float timeUntilFinished) override { _animationDuration = timeUntilFinished; }

    // Hooks for subclasses and tools.
    virtual void TriggerEndChallenge() {}
    virtual void ResetActiveBoostersOnDeath() {}
    virtual void InitBoosterControllers() {}
    virtual void RefreshGameTimeLeft() {}
    virtual Ref<MinigameBoosterActor> CreateBoosterActor(const std::string& /*boosterShortName*/) { return {}; }

    // Score and game data.

    virtual void AddScores(int amount, Ref<IMinigameScoresEmitter> emitter);
    void SetScoreMultiplier(int mult) { _scoreMultiplier.Set(mult); }
    const Observable<MinigameScoreData>& OnScoreEmitted() const { return _onScoreEmitted; }
    void SetGameDataParam(const std::string& paramName, int amount) { _minigameData[paramName] = amount; }
    /// 0 when absent.
    int GetGameDataParam(const std::string& paramName) const;
    void IncreaseGameDataParam(const std::string& paramName, int amount);
    /// Adds a result to the stored totals and reports it. Null does nothing.
    void CollectFinishGameData(const std::shared_ptr<IMinigameResult>& result);
    void CollectFinishGameData() { CollectFinishGameData(_minigameResults.Value()); }

    // Modificators and boosters.

    const ModificatorMap& Modificators() const { return _modificators; }
    /// A source that adds a kind twice has to remove it twice.
    void AddModificator(MinigameModificators modificator, ModificatorSource source);
    void RemoveModificator(MinigameModificators modificator, const ModificatorSource& source);
    virtual void OnInvulnerabilityToggle(bool isInvincible, float duration);
    void ToggleIsBoosterInteractable(bool isUsable) override { _isBoosterInteractable.Set(isUsable); }

    /// For others to fill.
    ObservableList<Ref<MinigameBoosterActor>>& BoosterActors() { return _boosterActors; }
    void OnBoosterActorStart(const MinigameBoosterActor& boosterActor);
    void OnBoosterActorEnd(const MinigameBoosterActor& boosterActor);
    bool IsAnyBoosterModificatorIsActive() const;
    bool CanBoosterActivate(const MinigameBoosterActor& boosterActor) const;
    /// Reports the use of a booster that the player owns. It does not lower the count.
    bool TryToSpendBooster(const std::string& boosterShortName);
    /// The first of that name, of any tier.
    Ref<MinigameBoosterActor> GetBoosterActor(const std::string& boosterName, int tier = 0) const;
    std::vector<Ref<MinigameBoosterActor>> GetBoosterActors(const std::string& boosterName) const;
    std::optional<BoosterTiming> GetMinigameBoosterTimings(const std::string& boosterName) const;
    Ref<SceneObject> GetBoosterActorTemplate(const std::string& boosterName) const;
    std::string GetUniversalNameKeyForBoosters() const { return MinigameName_Universal_Key; }

    TypeList GetTypes() const override { return OwnTypeAnd<MinigameManager, IMinigameManager>(); }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void DependancyStart() override;
    void Dispose() override;
    void OnFrame() override { OnUpdate(); }

protected:
    virtual void Initialize();
    /// Counts the play time.
    virtual void OnUpdate();

    bool IsIn(MinigameStates state) const { return _minigameState.Value() == state; }

    /// For games without a play object, which has a flag of its own.
    static inline ClassWide<bool> _isFirstLaunch{true};

    Property<int> _attemptsLeft{AttemptsPerRun};
    Property<MinigameMode> _mode{MinigameMode::Training};
    Property<MinigameStates> _minigameState{MinigameStates::Init};
    Property<int> _score;
    Property<int> _scoreMultiplier{1};
    Property<int> _gameTimeSecondsLeft;
    Property<bool> _isInvulnerabilityActive;
    Ref<DependancyContainer> _lifetime;
    /// Lasts as long as the container's object, which outlives the container's disposal.
    Lifetime _sceneTimers;
    Lifetime _boosterActorsActiveDisposable;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;

private:
    void TakeServices(IDependencyContainer& container);
    void AdoptPlayObject();
    void HideUiFromCamera();
    void OnConnectionLost();
    void OnStateChanged(MinigameStates previous, MinigameStates current);
    void OnFirstPlay();
    void CheckFinishTime();
    void WatchContinueTime();
    void PublishResult();
    std::shared_ptr<IMinigameResult> MakeResult() const;
    /// The launch arguments' mode.
    MinigameMode LaunchMode() const;
    void ReportRules(const char* eventName);
    void ReportStart();

    std::string _minigameName, _minigameKey;
    MinigameStates _previousMinigameState = MinigameStates::Init;
    Property<bool> _continueAccepted;
    Property<std::shared_ptr<IMinigameResult>> _minigameResults;
    Property<int> _gameTimeSecondsElapsed;
    Property<bool> _isBoosterInteractable{true};
    Property<bool> _isGameTimeLeft{true};
    Ref<IMinigameLaunchArgs> _launchArgs;
    Ref<IInterstitialAdverts> _adsManager;
    Ref<IChallengeScores> _challengeScores;  ///< Only a run that the lobby launched has them.
    Subscription _gameTimeDisposable, _inactivityDisposable, _timecheckListener;
    float _animationDuration = 0;
    double _gameTimeElapsed = 0;
    double _minigameStartedTime = 0;
    int _startingAttempts = AttemptsPerRun;
    bool _minigameStartAnalyticsSent = false;
    bool _isFinished = false;

    ModificatorMap _modificators;
    Subject<MinigameScoreData> _onScoreEmitted;
    ObservableList<Ref<MinigameBoosterActor>> _boosterActors;
    std::map<std::string, int> _minigameData;
    int _currentDailyScore = 0;
    int _currentWeeklyScore = 0;
    int _tallyOfTimesTwoScoreCountFromBooster = 0;
};

}  // namespace MinigameCommons

using MinigameCommons::MinigameManager;
