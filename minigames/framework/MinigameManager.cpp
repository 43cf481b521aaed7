// The course of a run. Its numbers are kept in MinigameManagerRecords.cpp, its boosters in MinigameManagerBoosters.cpp.
#include "minigames/framework/MinigameManager.h"

#include "app/ScenePhysicsSettings.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "app/wiring/DependancyContainer.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "app/wiring/NetworkEvents.h"
#include "app/wiring/PauseManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Timers.h"
#include "minigames/framework/IChallengeScores.h"
#include "minigames/framework/IInterstitialAdverts.h"
#include "minigames/framework/MinigameInstance.h"
#include "minigames/framework/MinigameTutorials.h"
#include "minigames/framework/TimescaleController.h"

namespace MinigameCommons {
namespace {

using enum MinigameStates;

// Both waits are in seconds on the real clock, because the time scale is 0 during the countdown
// and pauses.
constexpr double SecondsFromCountdownToPlay = 0.25;
constexpr double SecondsBetweenTimeChecks = 1;

void LetFocusControlTime(bool controlTime) {
    if (const auto pause = PauseManager::Instance()) pause->SetControlTime(controlTime);
}

bool IsPlayerTouchingAnything() { return !Input::Touches().empty() || Input::AnyKeyHeld(); }

}  // namespace

void MinigameManager::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    // A container of another type leaves this null; the scene timers then end with this component
    // alone.
    _lifetime = dynamic_cast<DependancyContainer*>(&container);
    // Captures the timers and not `this`, because the container may run it after this component is
    // gone. Whichever of the two ends first stops the timers.
    const auto endTimers = [timers = _sceneTimers] { timers.Dispose(); };
    Own(Subscription(endTimers));
    if (_lifetime) _lifetime->Object().Own(Subscription(endTimers));

    TakeServices(container);
    // The lobby hands over the arguments of a run that it launched; any other run is training, for no scheduled game.
    _launchArgs = container.GetService<MinigameLaunchArgs>();
    if (!_launchArgs) {
        _launchArgs = std::make_shared<MinigameLaunchArgs>(MinigameMode::Training, MinigameLaunchArgs::NoScheduledGame);
    }
    _mode.Set(_launchArgs->Mode());
    if (_analyticsAggregator) _analyticsAggregator->ChangeSessionMinigameID(true);
    Initialize();

    if (const auto pause = PauseManager::Instance()) {
        pause->Paused().Subscribe([this](bool isPaused) { PauseGame(isPaused); }).AddTo(lifetime);
    }
    // The state is set before the changes are watched, so the shared property's earlier value is
    // not taken for a step of this run.
    _previousMinigameState = Init;
    _minigameState.Set(Init);
    _minigameState.Pairwise()
        .Subscribe([this](const auto& change) { OnStateChanged(change.first, change.second); })
        .AddTo(lifetime);
}

void MinigameManager::TakeServices(IDependencyContainer& container) {
    _analyticsAggregator = container.GetService<AnalyticsAggregator>();
    soundManager = container.GetService<SoundManager>();
    if (soundManager) soundManager->PlayMusic(backgroundMusicClipName1.GetValue());
    _adsManager = container.GetService<IInterstitialAdverts>();
    if (_adsManager) _adsManager->LoadInterstitial();
    _challengeScores = container.GetService<IChallengeScores>();
}

void MinigameManager::Initialize() {
    if (!_minigameInstance) _minigameInstance = FindComponent<MinigameInstance>();
    if (_minigameInstance) AdoptPlayObject();

    if (const auto bus = MainEventHandler::Instance()) {
        bus->EventStream<Lobby::Connection::NetworkConnectionEvent>()
            .Filter([](const auto& event) { return !event->connected; })
            .Subscribe([this] { OnConnectionLost(); })
            .AddTo(_sceneTimers);
    }
    if (sceneMainCamera) HideUiFromCamera();
}

// From here on the play object and the controller work on the same score and state, so setting the
// state here also triggers the play object's hooks. If sharing throws, the error is logged and the
// start goes on with whatever was set up by then.
void MinigameManager::AdoptPlayObject() {
    _minigameInstance->SubscribeToAddScoreEvent(*this, std::bind_front(&MinigameManager::AddScores, this));
    _minigameInstance->SubscribeToAttemptFailedEvent(*this, [this] { AttemptFailed(); });
    try {
        _score.ShareWith(_minigameInstance->Score());
        _minigameState.ShareWith(_minigameInstance->MinigameState());
        SetMinigameKey(_minigameInstance->MinigameKey());
        // Reports count every game with a play object under the runner's name.
        SetMinigameName(MinigameName_Zavrik_Key);
    } catch (const std::exception& error) {
        Log::Error("MinigameManager failed to InitializeProperties: [{}]", error.what());
    }
}

// Starts from all layers and clears one bit for each UI layer: layer 5 removes the bit 1 << 5, or
// 32. A negative index means the name has no layer, and shifting by it would be undefined. The
// lookup uses the minigame key, so this runs after AdoptPlayObject.
void MinigameManager::HideUiFromCamera() {
    sceneMainCamera->cullingMask = ~0u;
    for (const char* name : {"UI", "LoadingView"}) {
        const int layer = ScenePhysicsSettings::NameToLayer(MinigameKey(), name);
        if (layer >= 0) sceneMainCamera->cullingMask &= ~(1u << layer);
    }
}

void MinigameManager::DependancyStart() {
    // The timer has to exist before the direct check below, because CheckFinishTime disposes it
    // when time has run out. Created afterwards, it would keep ticking.
    _gameTimeDisposable =
        Every(SecondsBetweenTimeChecks, Clock::Real).Subscribe([this] { CheckFinishTime(); }).AlsoEndWith(_sceneTimers);
    LetFocusControlTime(false);
    CheckFinishTime();
    StartGame();
    WatchContinueTime();
}

void MinigameManager::StartGame() {
    Screen::SetKeepAwake(true);
    // Game time stands still through the rules and the first countdown; the play object starts it
    // when play begins.
    Time::SetScale(0);
    _isFinished = false;
    _score.Set(0);
    _gameTimeElapsed = 0;
    _gameTimeSecondsElapsed.Set(0);
    _attemptsLeft.Set(AttemptsPerRun);
    // Kept so that an accepted continue can restore the full number.
    _startingAttempts = _attemptsLeft.Value();

    const bool showRules = *MinigameTutorials::enabled;
    if (showRules) {
        const std::string key = MinigameKey() + ShowGameRulesKey;
        // Counts how often the rules of this minigame were shown. The sum wraps at the largest
        // int, where plain addition would be undefined.
        StoredSettings::SetInt(key, WrappingAdd(StoredSettings::GetInt(key), 1));
        ReportRules(AnalyticsConsts::TUTORIAL_POPUP_APPEAR);
    }
    // The state changes before OnStartGame, so the play object finds the run already in Rules or
    // Countdown.
    _minigameState.Set(showRules ? Rules : Countdown);
    if (_minigameInstance) _minigameInstance->OnStartGame();
}

void MinigameManager::GameRulesClosed() {
    // A repeated or late close finds the run past the rules and must not throw it back into the
    // countdown.
    if (!IsIn(Init) && !IsIn(Rules)) return;
    ReportRules(AnalyticsConsts::TUTORIAL_POPUP_CLOSED);
    _minigameState.Set(Countdown);
}

void MinigameManager::GameCountDownClosed() {
    if (!IsIn(Countdown)) return;
    const auto beginPlay = [this] {
        // A pause may have begun meanwhile.
        if (!IsIn(Countdown) || !_isGameTimeLeft.Value()) return;
        // While in Countdown, the previous state tells where the countdown came from. After a
        // pause, game time must be restarted; after the rules or a continue, that is left to the
        // play object. It is read before the next line, which makes Countdown the previous state.
        if (_previousMinigameState == Pause && _minigameInstance) _minigameInstance->OnResumeGame();
        _minigameState.Set(Active);
    };
    After(SecondsFromCountdownToPlay, Clock::Real).Subscribe(beginPlay).AddTo(_sceneTimers);
}

void MinigameManager::OnStateChanged(MinigameStates previous, MinigameStates current) {
    _previousMinigameState = previous;
    if (current == PlayerDeath) {
        if (_minigameInstance) _minigameInstance->OnFinishGame();
        _isInvulnerabilityActive.Set(false);
    } else if (current == Active) {
        // The exchange lets the first entry into Active through and blocks later ones, such as the
        // return from a pause.
        if (!std::exchange(_minigameStartAnalyticsSent, true)) OnFirstPlay();
        RestartPauseTimer();
    }
}

void MinigameManager::OnFirstPlay() {
    _minigameStartedTime = Time::SinceSceneLoad();
    ReportStart();
    // Runs in every state until the scene's timers end. That does no harm outside play, because
    // GameInactivity checks for Active before it pauses.
    EveryFrame().Filter(IsPlayerTouchingAnything).Subscribe([this] { RestartPauseTimer(); }).AddTo(_sceneTimers);
}

int MinigameManager::MinigameTimeSinceStarted() const {
    return TruncateToInt(Time::SinceSceneLoad() - _minigameStartedTime);
}

void MinigameManager::OnUpdate() {
    if (!IsIn(Active)) return;
    _gameTimeElapsed += Time::Delta();
    // The fraction stays in _gameTimeElapsed and only whole seconds are published: 3.99 still
    // counts as 3. Adding truncated frame times instead would lose nearly all of the time.
    _gameTimeSecondsElapsed.Set(TruncateToInt(_gameTimeElapsed));
    SetGameDataParam("PLAYTIME", _gameTimeSecondsElapsed.Value());
}

void MinigameManager::RestartPauseTimer() {
    // Assigning the new timer replaces the one before, so the pause comes only after a full
    // stretch without input.
    _inactivityDisposable =
        After(_secondsOfNoInputForPause).Subscribe([this] { GameInactivity(); }).AlsoEndWith(_sceneTimers);
}

void MinigameManager::GameInactivity() {
    if (IsIn(Active)) PauseGame(true);
}

void MinigameManager::PauseGame(bool isPaused) {
    // Pausing is accepted from Active alone, and unpausing from Pause alone. Unpausing here only
    // keeps the screen awake again: the run stays in Pause until OnUnpauseGame, so regaining focus
    // does not restart play by itself.
    if (!IsIn(isPaused ? Active : Pause)) return;
    Screen::SetKeepAwake(!isPaused);
    _minigameState.Set(Pause);
}

void MinigameManager::OnUnpauseGame() {
    // The pause popup can still be tapped while it fades.
    if (!IsIn(Pause)) return;
    // A run paused during play gets a new countdown first. One paused in another state returns to
    // it: a connection lost during Countdown leads back to Countdown.
    _minigameState.Set(_previousMinigameState == Active ? Countdown : _previousMinigameState);
}

void MinigameManager::OnConnectionLost() {
    // These states have no play to interrupt, and leaving them for Pause would hide the rules or
    // the outcome. The state is set directly below because PauseGame would ignore a run in
    // Countdown.
    if (IsIn(Rules) || IsIn(Results) || IsIn(PlayerDeath)) return;
    try {
        _minigameState.Set(Pause);
    } catch (const std::exception& error) {
        // A view's failure must not reach the connection, which is busy reconnecting.
        Log::Debug("Pausing for a lost connection: {}", error.what());
    }
}

void MinigameManager::AttemptFailed() {
    // Several hits may be reported for one mistake; those that come after the end or during
    // invulnerability cost nothing.
    if (IsFinished() || _isInvulnerabilityActive.Value()) return;
    _attemptsLeft.Set(_attemptsLeft.Value() - 1);
    _gameTimeSecondsLeft.Set(SecondsLeftAfterLostAttempt);
    // With 2 attempts left, a failure leaves 1 and play goes on; with 1 left it leaves 0 and the
    // run is over, provided that the seconds set above are positive.
    if (_attemptsLeft.Value() <= 0 && _gameTimeSecondsLeft.Value() > 0) GameOver();
}

void MinigameManager::ContinueGamePrompt() {
    // Published before the slowdown, so the result is there when PlayerDeath is announced. The
    // callback checks its reference because another object runs the routine, and this one may be
    // gone when it completes.
    _minigameResults.Set(MakeResult());
    const auto controller = TimescaleController::instance();
    controller->StartRoutine(controller->EaseTimeScale(0, _animationDuration, true, [self = Ref(this)] {
        if (self) self->_minigameState.Set(PlayerDeath);
    }));
}

void MinigameManager::OnContinueTicketSuccess(bool isContinue) { isContinue ? OnContinueGameAccepted() : FinishGame(); }

void MinigameManager::OnContinueGameAccepted() {
    // Unlike StartGame, a continue restores the attempts but leaves the score and the elapsed time
    // as they are.
    _attemptsLeft.Set(_startingAttempts);
    // Works as a pulse: the value falls back at once, so that the next accepted continue is a
    // change again and reaches the observers.
    _continueAccepted.Set(true);
    _continueAccepted.Set(false);
    _minigameState.Set(Countdown);
}

// Moves on from PlayerDeath when too little time remains for a continue to be worthwhile. Checking
// each frame, not just on entry, also catches time that runs low while the player is still
// deciding. It fires once.
void MinigameManager::WatchContinueTime() {
    _timecheckListener =
        EveryFrame()
            .First([this] { return IsIn(PlayerDeath) && GameTimeSeconds() < MAX_TIME_LEFT_TO_SHOW_CONTINUE; })
            .Subscribe([this] { _minigameState.Set(Results); })
            .AlsoEndWith(_sceneTimers);
}

void MinigameManager::FinishGame() {
    // A declined continue and the message about expired time both lead here; the second call must
    // not send the score or show an advert again.
    if (std::exchange(_isFinished, true)) return;
    Screen::SetKeepAwake(false);
    LetFocusControlTime(true);
    Time::SetScale(1);
    if (soundManager) soundManager->StopSound(backgroundMusicClipName1.GetValue());
    After(0, Clock::Real).Subscribe([this] { PublishResult(); }).AddTo(_sceneTimers);
}

void MinigameManager::PublishResult() {
    const std::shared_ptr<IMinigameResult> result = MakeResult();
    CollectFinishGameData(result);
    if (_challengeScores && LaunchMode() == MinigameMode::Challenge) {
        _challengeScores->SendRunScore(_launchArgs, MinigameKey(), ChallengeScore(result->TokensCollected()));
    }
    if (_adsManager) _adsManager->TryShowInterstitial(_mode.Value(), "finish_minigame");
    // The result goes first, so that listeners to Results find it in place.
    _minigameResults.Set(result);
    _minigameState.Set(Results);
    // The run may have been in Results already, without a result to show.
    _minigameState.SetAndNotify(Results);
    Time::SetScale(1);
}

void MinigameManager::CheckFinishTime() {
    // Exactly 0 seconds still counts as time left; the first negative value ends it. The flag
    // makes this true once, so the message is not sent again.
    const bool hasRunOut = GameTimeSeconds() < 0 && _isGameTimeLeft.Value();
    if (!hasRunOut && !_debugFinishGame) return;

    // This also stops a countdown in progress from starting play: beginPlay checks the flag, while
    // the PauseGame call below acts on an Active run alone.
    _isGameTimeLeft.Set(false);
    _gameTimeDisposable.Dispose();
    if (IsIn(Results)) return;
    PauseGame(true);

    FinishMessageEvent message;
    message.text = Strings::Format(TextProvider::Translate(LocalizationKeys::ChallengeFinished_Notification_Text),
                                   TextProvider::GetChallengeTitle("daily"));
    message.buttonLabels = {TextProvider::Translate(LocalizationKeys::ChallengeFinished_Notification_Button)};
    // The player may answer after the scene has closed, so the handler holds a reference that it
    // can test, not a bare pointer.
    message.onComplete = [self = Ref(this)] {
        if (self) self->FinishGame();
    };
    MainEventHandler::AddToEventStream(std::move(message));
}

// The scene timers are absent here because the subscriptions owned since DependencyInitialize end
// them.
void MinigameManager::Dispose() {
    _gameTimeDisposable.Dispose();
    _gameTimeSecondsElapsed.Dispose();
    _score.Dispose();
    _minigameResults.Dispose();
    _attemptsLeft.Dispose();
    _modificators.Dispose();
    _boosterActorsActiveDisposable.Dispose();
    _boosterActors.Dispose();
    _minigameState.Dispose();
    _mode.Dispose();
    _timecheckListener.Dispose();
    if (soundManager) soundManager->StopAll();
}

}  // namespace MinigameCommons
