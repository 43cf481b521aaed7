/*
 * Runs the goose through its takes, keeps the score and orders more track as checkpoints are
 * reached. Entering Countdown leads to Clapper, which plays the board; the clap frees the goose,
 * and the end of the board's animation sets Active, which lets time run. A hit counts as a failed
 * attempt once the death animation is over, and Clapper starts again while attempts remain. Points
 * go two ways: AddScore reports whole points, while a local tally that keeps fractions feeds the
 * score text.
 */
#include "minigames/runner/ZavrikMinigameInstance.h"

#include "app/analytics/Adapters.h"
#include "app/analytics/AnalyticsAggregator.h"
#include "app/analytics/AnalyticsConsts.h"
#include "app/audio/SoundManager.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Timers.h"
#include "engine/ui/Text.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/runner/CameraController.h"
#include "minigames/runner/ClapperboardController.h"
#include "minigames/runner/LevelUpdateFanfare.h"
#include "minigames/runner/PathCreator.h"
#include "minigames/runner/PlayerController.h"
#include "platform/device/IDevice.h"
#include "ui/widgets/FloatingText.h"

namespace Zavrik {

namespace {

constexpr int kPatternsAhead = 3;
constexpr int kTakesPerTicket = 3;
constexpr float kQuietestSound = 0.1f;
constexpr float kGooseTextHeight = 5;
const Vec3 kCheckpointTextOffset{1.5f, 5.4f, 2};

/// At once if the flag has that value already.
Observable<bool> When(const Property<bool>& flag, bool value) {
    return flag.First([value](bool present) { return present == value; });
}

}  // namespace

// Setting up.

void ZavrikMinigameInstance::OnCreate() { instance = this; }

void ZavrikMinigameInstance::OnStart() {
    if (_initialized.Value()) return;
    _themeOrder.Shuffle();
    SetUpClapperboard();
    if (_levelFanfare) _levelFanfare->_textInt = _levFanfare;
    if (!_currentCheckpoint) _currentCheckpoint = FindComponent<Checkpoint>();
    // Puts the last checkpoint a full bonus window before time 0. Reached at second 8, the first
    // checkpoint sees 28 seconds elapsed, so its time bonus is 20 - 28 = -8 and is not paid.
    _lastCheckpointTime = -maxTimeForBonus;
    // The modifier is points per unit, the step is units per point: 2 gives 0.5. For zero or less
    // the step stays 1, which also avoids dividing by zero.
    if (distanceBonusModifier > 0) _scoringDistance = 1 / distanceBonusModifier;
    for (int i = 0; i < kPatternsAhead && pathCreator; ++i) pathCreator->CreateNewPattern(_currentDifficulty);

    // Last, because a take that is waiting for this starts inside the call.
    _initialized.Set(true);
}

void ZavrikMinigameInstance::SetUpClapperboard() {
    if (!_clapperboard) return;
    _clapperboard->Object().SetActive(true);
    _clapperboard->AddOnClapListener([self = Ref(this)] { self->OnClap(); });
    _clapperboard->UpdatePlayerName("Goose");
    _clapperboard->UpdateScene(_clapperStageNumber);
    _clapperboard->UpdateValues(_take.number, _take.ticket);
}

void ZavrikMinigameInstance::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameInstance::DependencyInitialize(container, lifetime);
    if (!_analyticsAggregator) {
        const auto own = std::make_shared<AnalyticsAggregator>();
        own->WithAdapter(std::make_shared<Analytics::Adapters::GameAnalyticsAdapter>());
        _analyticsAggregator = own;
    }
}

std::string ZavrikMinigameInstance::MinigameKey() const { return MinigameManager::MinigameName_Zavrik_Key; }

void ZavrikMinigameInstance::OnInitGame() {
    const auto identify = [self = Ref(this)](const std::string& id) {
        // The id may arrive much later, so both the play object and its aggregator are tested when
        // it comes.
        if (self && self->_analyticsAggregator) self->_analyticsAggregator->SetUserId(id);
    };
    // A frame later, because this runs in the middle of the wiring that is about to supply the analytics hub.
    const auto ask = [this, identify] {
        AfterFrames(1).Subscribe([identify] { IDevice::Current().RequestAdvertisingId(identify); }).AddTo(_lifetime);
    };
    When(_initialized, true).Subscribe(ask).AddTo(_lifetime);
}

// The state of the run.

void ZavrikMinigameInstance::OnMinigameStateHasChanged(MinigameStates state) {
    MinigameInstance::OnMinigameStateHasChanged(state);
    if (state == MinigameStates::Active) {
        Time::SetScale(1);
    } else if (state == MinigameStates::Pause) {
        Time::SetScale(0);
    } else if (state == MinigameStates::Countdown) {
        // A death that was paused cannot play on, since time stands still until the clap. It counts now.
        _waitForDeath.IsActive() ? OnAttemptFailed() : Clapper();
    }
}

int ZavrikMinigameInstance::SecondsOfPlay() const {
    return _minigameManager ? _minigameManager->GameTimeSecondsElapsed().Value() : 0;
}

void ZavrikMinigameInstance::OnInvulnerabilityToggle(bool isOn, float /*duration*/) {
    if (!playerController) return;
    isOn ? playerController->StarPower() : playerController->FinishStarPower();
    DestroyObstacleAt(GooseZ(), starPowerDestroyRadius);
}

// Takes.

void ZavrikMinigameInstance::Clapper() {
    if (!_initialized.Value()) {
        _waitForStart = When(_initialized, true).Subscribe([this] { Clapper(); });
        return;
    }
    // OnPlayerHit has raised the number already: take 4 on ticket 1 becomes take 1 on ticket 2.
    if (_take.number > kTakesPerTicket) _take = {_take.ticket + 1, 1};
    if (!_clapperboard) return;

    _clapperboard->UpdateValues(_take.number, _take.ticket);
    // True for the first take and after a failure. A countdown that follows a mere pause finds it
    // false, so the goose stays where it was.
    if (std::exchange(_playerHit, false)) ResetGame();
    _clapperboard->PlayClapper();
    // Subscribed after PlayClapper, because When fires at once on a flag that is already true.
    _waitForClapper = When(_clapperboard->AnimationFinished, true).Subscribe([this] { OnClapperFinished(); });
}

void ZavrikMinigameInstance::ResetGame() {
    SendLevelEvent(AnalyticsConsts::MINIGAME_LEVEL_START);
    // The position is the origin until a checkpoint has been reached. _longestDistance is kept, so
    // ground that is run again earns nothing.
    if (playerController) playerController->ResetPlayer(_lastCheckpointPosition);
    if (cameraController) cameraController->ResetCam();
}

void ZavrikMinigameInstance::OnClap() {
    if (_minigameManager) _minigameManager->ToggleIsBoosterInteractable(true);
    if (playerController) playerController->ReleasePlayerController();
    if (_currentCheckpoint) _currentCheckpoint->ActionCheer();
}

// The board runs on real time, so the run may have been paused or ended meanwhile.
void ZavrikMinigameInstance::OnClapperFinished() {
    if (_minigameState.Value() == MinigameStates::Countdown) _minigameState.Set(MinigameStates::Active);
}

void ZavrikMinigameInstance::OnPlayerHit() {
    // The take number goes up at the hit, but the attempt is counted only when the death animation
    // ends.
    ++_take.number;
    _playerHit = true;
    if (!playerController || !playerController->DeathAnimationPlaying.Value()) return OnAttemptFailed();
    _waitForDeath = When(playerController->DeathAnimationPlaying, false).Subscribe([this] { OnAttemptFailed(); });
}

void ZavrikMinigameInstance::OnAttemptFailed() {
    _waitForDeath.Dispose();
    MinigameInstance::OnAttemptFailed();
    // OnPlayerHit has set it already, but a failure can also come straight to this override, and
    // the next take must put the goose back then too.
    _playerHit = true;
    if (!_minigameManager) return;
    _minigameManager->ToggleIsBoosterInteractable(false);
    // Both are read after the base call, so that its effect on attempts and state counts. With
    // none left, or at Results, no take follows.
    if (_minigameManager->AttemptsLeft().Value() > 0 && _minigameState.Value() != MinigameStates::Results) Clapper();
}

// The track.

float ZavrikMinigameInstance::GooseZ() const { return playerController ? playerController->Object().Position().z : 0; }

Difficulty ZavrikMinigameInstance::GetCurrentDifficulty(float distance) const {
    // Tested from the highest down, so the thresholds must rise from easy to insane. A distance
    // equal to a threshold belongs to the level below: 75 is INTRO, 800 is MEDIUM.
    if (distance > insaneDifficultyDistanceThreshold) return Difficulty::INSANE;
    if (distance > hardDifficultyDistanceThreshold) return Difficulty::HARD;
    if (distance > mediumDifficultyDistanceThreshold) return Difficulty::MEDIUM;
    if (distance > easyDifficultyDistanceThreshold) return Difficulty::EASY;
    return Difficulty::INTRO;
}

void ZavrikMinigameInstance::OnCheckpointReached(const Ref<Checkpoint>& checkpoint) {
    if (!checkpoint || !checkpoint->Activate()) return;
    ExtendTrack();
    // Must come before the fields below are overwritten: afterwards the elapsed time would be
    // about 0 and the takes equal, so both bonuses would be paid in full.
    PayCheckpointBonuses(*checkpoint);
    _currentCheckpoint = checkpoint;
    _lastCheckpointPosition = checkpoint->Object().Position();
    _lastCheckpointTime = Time::Now();
    _lastCheckpointTake = _take;
}

void ZavrikMinigameInstance::ExtendTrack() {
    // With patternsPerTheme at 7, six checkpoints in a row order a pattern and the seventh a
    // transition, which starts the count again.
    if (++_themePatternCounter < patternsPerTheme) {
        _currentDifficulty = GetCurrentDifficulty(GooseZ());
        if (pathCreator) pathCreator->CreateNewPattern(_currentDifficulty);
    } else {
        _themePatternCounter = 0;
        _currentTheme = _themeOrder.GetNewTheme();
        if (pathCreator) pathCreator->CreateThemeTransition(_currentTheme);
    }
}

void ZavrikMinigameInstance::OnChangeMovieSet() {
    if (std::exchange(_updating, true)) return;
    // The finish event must go out before the stage number rises: leaving set 1 sends a finish for
    // level 1 and then a start for level 2.
    SendLevelEvent(AnalyticsConsts::MINIGAME_LEVEL_FINISH, _shownScore);
    ++_clapperStageNumber;
    SendLevelEvent(AnalyticsConsts::MINIGAME_LEVEL_START);

    if (_levelFanfare) _levelFanfare->_textInt = _levFanfare++;
    if (_clapperboard) _clapperboard->UpdateScene(_clapperStageNumber);
    _lastCheckpointTime = Time::Now() - maxTimeForBonus;  // The walk between two sets earns no time bonus.
    if (playerController && playerController->_levelTransitionObject) {
        playerController->_levelTransitionObject->DisplayLevelMessage();
    }
}

void ZavrikMinigameInstance::DestroyObstacleAt(float /*position*/, float radius) {
    if (pathCreator) pathCreator->DestroyObstaclesInRange(GooseZ(), radius);
}

void ZavrikMinigameInstance::SendLevelEvent(const char* name, std::optional<int> score) {
    if (!_analyticsAggregator) return;
    auto event = _analyticsAggregator->GetEvent(name);
    event.AddParam(AnalyticsConsts::MINIGAME_NAME, MinigameName());
    event.AddParam(AnalyticsConsts::APP_VERSION, Application::Version());
    if (score) event.AddParam(AnalyticsConsts::TOKEN_SCORE, *score);
    event.AddParam(AnalyticsConsts::TOKEN_LEVEL, _clapperStageNumber).Send();
}

// Points.

void ZavrikMinigameInstance::OnFrame() {
    if (!playerController || playerController->IsHit()) return;
    ScoreDistance();
    ScoreStreak();
    // Each part is cut separately: 10.6 in bonuses and 20.7 in distance show as 30, not 31.
    _shownScore = TruncateToInt(_bonusScore) + TruncateToInt(_longestDistance);
    if (scoreText) scoreText->SetText(std::to_string(_shownScore));
}

// The part of a step that is left over is dropped: the next one is measured from here.
void ZavrikMinigameInstance::ScoreDistance() {
    const float gained = GooseZ() - _longestDistance;
    if (gained <= _scoringDistance) return;
    // With a step of 1 and the mark at 10, a goose at 11.6 reports 2 points and moves the mark to
    // 11.6. The tally needs no addition here, since OnFrame adds the mark itself.
    AddScore(RoundToInt(gained / _scoringDistance));
    _longestDistance = GooseZ();
}

void ZavrikMinigameInstance::ScoreStreak() {
    if (playerController->IsOnFire()) {
        const float points = onFireBonusPerSecond * Time::Delta();
        _bonusScore += points;
        _currentStreakBonus += points;
        if (streakBonusFloatingText) {
            streakBonusFloatingText->SetText(fmt::format("Streak Bonus\n+{}", TruncateToInt(_currentStreakBonus)));
        }
    } else if (_currentStreakBonus > 0) {
        // Setting the bonus to 0 in the same step makes the streak pay once: 25.5 points are
        // reported as 25.
        AddScore(TruncateToInt(std::exchange(_currentStreakBonus, 0)));
    }
}

void ZavrikMinigameInstance::OnScoreTrigger() { PayBonus(obstacleBonus, "", AboveGoose()); }

void ZavrikMinigameInstance::OnNearMiss() { PayBonus(nearMissBonus, "Near Miss\n", AboveGoose()); }

void ZavrikMinigameInstance::PayCheckpointBonuses(const Checkpoint& checkpoint) {
    const Vec3 texts = checkpoint.Object().Position() + kCheckpointTextOffset;
    const auto elapsed = static_cast<float>(Time::Now() - _lastCheckpointTime);
    const float timeBonus = (maxTimeForBonus - elapsed) * timeBonusModifier;
    // With the default values, 12.5 seconds after the last checkpoint the bonus is 7.5. A bonus of
    // 1 point or less is neither paid nor shown.
    if (timeBonus > 1) PayBonus(timeBonus, "Time Bonus\n", texts + checkpoint._bonusSpeedPos);
    // A hit in between raises the take number and forfeits this. The first checkpoint does not pay
    // it, since _lastCheckpointTake starts as {0, 0} and _take as {1, 1}.
    if (_take == _lastCheckpointTake) PayBonus(oneshotBonus, "OneShot Bonus\n", texts + checkpoint._bonusOneTakePos);
}

void ZavrikMinigameInstance::PayBonus(float points, std::string_view label, std::optional<Vec3> textPosition) {
    const int wholePoints = TruncateToInt(points);
    // Whole points are reported, but the tally keeps the fraction: 7.5 reports 7 and adds 7.5.
    // Points are paid even if no text can be shown.
    AddScore(wholePoints);
    _bonusScore += points;
    if (!floatingTextTemplate || !textPosition) return;
    const auto text = Instantiate(*floatingTextTemplate, *textPosition, NoRotation).GetComponent<FloatingText>();
    if (text) text->SetText(fmt::format("{}+{}", label, wholePoints));
}

std::optional<Vec3> ZavrikMinigameInstance::AboveGoose() const {
    if (!playerController) return std::nullopt;
    return playerController->Object().Position() + Axis::Up * kGooseTextHeight;
}

// Sounds.

void ZavrikMinigameInstance::PlaySound(const SoundRegistryBind& sound, PlayModes mode) {
    if (sound.IsEmpty()) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->PlaySound(sound.GetValue(), mode);
}

void ZavrikMinigameInstance::PlaySoundAt(const SoundRegistryBind& sound, float position, PlayModes mode) {
    if (sound.IsEmpty() || !cameraController) return;
    // Falls off in a straight line: 5 units away with a range of 20 gives 0.75. Past the range it
    // is negative, which the next test catches.
    const float volume = 1 - std::abs(cameraController->Object().Position().z - position) / maxSoundDistance;
    if (volume <= kQuietestSound) return;
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) {
        sounds->PlaySound(sound.GetValue(), mode, SoundOutputMixers::Effects, volume);
    }
}

void ZavrikMinigameInstance::StopSound(const SoundRegistryBind& sound) {
    if (const Ref<SoundManager> sounds = SoundManager::Instance()) sounds->StopSound(sound.GetValue());
}

}  // namespace Zavrik
