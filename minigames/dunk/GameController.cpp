/*
 * Runs the shot clock and everything that answers a basket. OnFrame works only while the run is
 * active, started and not ended; a clock below zero costs an attempt and then stands still until
 * points are scored. OnAddScore passes the points on, refills the clock for a real basket, and
 * starts the effects and the delayed hoop turn. Screen colour and ticking hang on
 * OnCountdownChange, which UpdateCurTimeText calls only when the displayed second changes. An
 * invulnerability booster freezes the clock and blanks its text.
 */
#include "minigames/dunk/GameController.h"

#include "app/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/time/Waits.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "minigames/dunk/DunkMasterMinigameInstance.h"
#include "minigames/dunk/PlayerController.h"
#include "minigames/dunk/PlayersAggregator.h"
#include "minigames/framework/AudienceMasterController.h"
#include "minigames/framework/MinigameManager.h"
#include "ui/widgets/FloatingText.h"

namespace Dunk {

namespace {
constexpr float ScreenFlashSeconds = 0.8f;
constexpr float HoopTurnDelay = 0.75f;
constexpr float HoopTurnSeconds = 0.5f;
constexpr float LightsSeconds = 2;
}  // namespace

void GameController::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _soundManager = container.GetService<Audio::SoundManager>();
    _minigameInstance = container.GetService<DunkMasterMinigameInstance>();
    if (!_minigameInstance) return;
    _minigameInstance->MinigameState()
        .Subscribe([self = Ref(this)](MinigameStates state) {
            // Other states do not lower the flag; OnFrame checks the run's state itself.
            if (self && state == MinigameStates::Active) self->isGameStarted = true;
        })
        .AddTo(lifetime);
}

void GameController::OnStart() {
    isGameStarted = isGameEnded = false;
    curSessionTime = sessionTime;
    // Set before the text update, so that a whole sessionTime does not count as a change of second
    // at the start.
    curSec = static_cast<int>(sessionTime);
    UpdateCurTimeText();
    if (_audienceMaster) _audienceMaster->Clap();
    // The run manager's own sound manager, if it has one, replaces the one from the container.
    if (const Ref<MinigameCommons::MinigameManager> run = FindComponent<MinigameCommons::MinigameManager>();
        run && run->soundManager)
        _soundManager = run->soundManager;
    // The run may have begun before this object's first frame.
    if (_minigameInstance && _minigameInstance->MinigameState().Value() == MinigameStates::Active) isGameStarted = true;
}

void GameController::OnFrame() {
    if (!_minigameInstance) return;
    const Ref<IMinigameManager> run = _minigameInstance->MinigameManagerRef();
    if (!run || run->MinigameState().Value() != MinigameStates::Active || !isGameStarted || isGameEnded) return;

    if (_isGameTimerForlifeLoseActive && !_isInvulnerabilityFromBoosterActive) {
        curSessionTime -= Time::Delta();
        UpdateCurTimeText();
    }
    const Ref<PlayerController> player = *PlayerController::instance;
    // A jump in progress holds the failure back while the clock runs on below zero, so a shot
    // already in the air can still score and refill it.
    if (curSessionTime < 0 && !(player && player->isJumping)) AttempFailed();
    if (curSessionTime <= static_cast<float>(timeOfFinalBouncing)) isTimerStartBouncing = true;
    if (curSessionTime <= sessionAlertThreshold) isSliderAlarmed = true;
}

// The clock.

void GameController::UpdateCurTimeText() {
    // The booster has blanked the text, and writing here would bring it back.
    if (_isInvulnerabilityFromBoosterActive) return;
    // Adding 0.45 before rounding makes this nearly a round-up: 10.1 shows as 11, while 10.04
    // shows as 10.
    const int sec = RoundToInt(curSessionTime + 0.45);
    if (sec != curSec) OnCountdownChange(sec);
    if (curTimeText && curSessionTime > 0) curTimeText->SetText(std::to_string(sec));
}

void GameController::OnCountdownChange(int sec) {
    curSec = sec;
    // A full clock silences both loops but leaves inDangerTime as it was. After a refill from the
    // danger zone, the next second at or above _startCountTick therefore still sees the flag and
    // starts the calm loop.
    if (sec == static_cast<int>(sessionTime)) {
        StopClockSound(_soundShotClockTickDanger);
        StopClockSound(_soundShotClockTick);
        FlashScreen(lightGreyScreen);
    } else if (sec >= _startCountTick) {
        if (inDangerTime) {
            inDangerTime = false;
            StopClockSound(_soundShotClockTickDanger);
            PlayClockSound(_soundShotClockTick, PlayModes::Loop);
        }
        SetScreen(greyScreen);
    } else {
        // The loop starts once, on entering the danger zone, while the red flash below repeats
        // with each new second.
        if (!inDangerTime) {
            inDangerTime = true;
            StopClockSound(_soundShotClockTick);
            PlayClockSound(_soundShotClockTickDanger, PlayModes::Loop);
        }
        FlashScreen(redScreen);
        // The rounded value reaches 0 with about 0.05 seconds left, so the buzzer comes just
        // before the attempt can fail.
        if (sec == 0) PlayClockSound(_soundShotClockBuzzer, PlayModes::Single);
    }
}

void GameController::SetScreen(Color color) {
    if (jumbotronScreen) jumbotronScreen->color = color;
}

void GameController::FlashScreen(Color from) {
    if (!jumbotronScreen) return;
    // An unfinished flash would go on writing its own colour over this one.
    Tweens::Kill(*jumbotronScreen);
    jumbotronScreen->color = from;
    Tweens::Value(*jumbotronScreen, from, greyScreen, ScreenFlashSeconds,
                  [screen = jumbotronScreen](Color color) { screen->color = color; });
}

void GameController::PlayClockSound(const SoundRegistryBind& sound, PlayModes mode) {
    if (_soundManager && !sound.IsEmpty()) _soundManager->PlaySound(sound.GetValue(), mode);
}

void GameController::StopClockSound(const SoundRegistryBind& sound) {
    if (_soundManager && !sound.IsEmpty()) _soundManager->StopSound(sound.GetValue());
}

void GameController::UpdateSoundState(MinigameStates state) {
    // Looped sounds do not end by themselves, so any state but Active has to stop both.
    if (state != MinigameStates::Active) {
        StopClockSound(_soundShotClockTickDanger);
        StopClockSound(_soundShotClockTick);
    } else if (curSec < _startCountTick) {
        PlayClockSound(_soundShotClockTickDanger, PlayModes::Loop);
    }
}

void GameController::AttempFailed() {
    if (_minigameInstance) _minigameInstance->OnAttemptFailed();
    if (const Ref<PlayerController> player = *PlayerController::instance) player->AttemptFailed();
    // Refilled at once; left below zero, the clock would fail another attempt on the next frame.
    curSessionTime = sessionTime;
    UpdateCurTimeText();
    isTimerStartBouncing = isSliderAlarmed = false;
    RestartSliderScale();
    // The clock now waits at full until OnAddScore sets this again, so a player who has not scored
    // since is not charged twice.
    _isGameTimerForlifeLoseActive = false;
    if (_audienceMaster) _audienceMaster->Sad();
}

void GameController::RestartSliderScale() {
    if (!sliderScaleTween) return;
    // Killing a tween leaves the scale wherever it stands, so it is rewound to its starting size
    // first.
    sliderScaleTween.Rewind();
    sliderScaleTween.Kill();
    sliderScaleTween = {};
    isSliderAlarmed = false;
}

void GameController::ToggleInvulnerabilityFromBooster(bool isOn) {
    // Set before anything else, because UpdateCurTimeText below returns early while this is on.
    _isInvulnerabilityFromBoosterActive = isOn;
    if (jumbotronScreen) jumbotronScreen->Object().SetActive(!isOn);
    if (brokenScreen) brokenScreen->SetActive(isOn);
    if (!isOn) {
        UpdateCurTimeText();
        return;
    }
    curSessionTime = sessionTime;
    RestartSliderScale();
    if (curTimeText) curTimeText->SetText("");
}

void GameController::OnContinueGame() {
    isGameEnded = false;
    Time::SetScale(1);
}

// Points.

void GameController::OnAddScore(int score) {
    if (_minigameInstance) _minigameInstance->OnAddScore(score, {});
}

// A backboard target (isTarget) earns points and starts the clock running again, but it neither
// refills the clock nor turns the hoop.
void GameController::OnAddScore(int score, bool isPerfect, bool isTarget) {
    _isGameTimerForlifeLoseActive = true;
    OnAddScore(score);
    if (!isTarget) {
        curSessionTime = sessionTime;
        UpdateCurTimeText();
        UpdateHoopPositions();
        if (scoreTextVFX) scoreTextVFX->Play();
        if (hoopVFX) hoopVFX->Play();
    }
    const Ref<IMinigameManager> run = _minigameInstance ? _minigameInstance->MinigameManagerRef() : nullptr;
    // The instance was given the plain score; curScore and the floating text use the multiplied
    // one. A score of 2 at multiplier 3 adds 6 here.
    const int multiplier = run ? run->ScoreMultiplier().Value() : 1;
    curScore += score * multiplier;

    if (isPerfect) {
        if (hoopRootAnimation) hoopRootAnimation->Restart();
        PlayCannonPattern(cannonPatterns[Random::Range(0, static_cast<int>(cannonPatterns.size()))]);
        if (_audienceMaster) _audienceMaster->CheerBoost(true);
        if (scoreboardLights) {
            scoreboardLights->SetActive(true);
            CallAfter(LightsSeconds, [self = Ref(this)] {
                if (self) self->DisableScoreboardLights();
            });
        }
    } else if (_audienceMaster) {
        _audienceMaster->CheerBoost(false);
    }
    RestartSliderScale();
    StartRoutine(ShowScore(score * multiplier));
}

void GameController::PlayCannonPattern(const std::vector<Ref<ParticleSystem>>& pattern) {
    for (const Ref<ParticleSystem>& cannon : pattern) {
        if (cannon) cannon->Play();
    }
}

void GameController::DisableScoreboardLights() {
    if (scoreboardLights) scoreboardLights->SetActive(false);
}

Routine GameController::ShowScore(int score) {
    if (!floatScoreTemplate || scoreTextSpawnPoints.empty()) co_return;
    const Ref<SceneObject> point = Random::Pick(scoreTextSpawnPoints);
    if (!point) co_return;
    SceneObject& text = Instantiate(floatScoreTemplate->Object(), point->Position(), NoRotation);
    if (const Ref<FloatingText> floating = text.GetComponent<FloatingText>())
        floating->SetText("+" + std::to_string(score));
}

void GameController::OnBackboardTargetHit(int score) {
    if (backboardTarget) {
        // The target moves only when the punch has finished, and the captured reference is tested
        // because the target may be gone by then.
        Tweens::PunchScale(*backboardTarget, {0.5f, 0.5f, 0}, 0.5f, 7, 1).OnComplete([target = backboardTarget] {
            if (!target) return;
            const Vec3 spot(Random::Range(-1.2f, 1.2f), Random::Range(0.7f, 1.0f), 0);
            Tweens::LocalMove(*target, spot, 1);
        });
    }
    OnAddScore(score, false, true);
}

// The hoop.

void GameController::UpdateHoopPositions() { StartRoutine(UpdateHoopPositionsImpl()); }

Routine GameController::UpdateHoopPositionsImpl() {
    // The wait also lets the OnAddScore call that started this routine finish, so the thresholds
    // are compared with a curScore that includes the new points.
    co_await Seconds(HoopTurnDelay);
    // Walking from the back picks the highest threshold reached, provided the entries are in
    // ascending order. With thresholds 0, 10 and 20 and a score of 12, the entry for 20 is skipped
    // and the one for 10 is used.
    for (auto entry = hoopPositions.rbegin(); entry != hoopPositions.rend(); ++entry) {
        if (entry->scoreThreshold > curScore) continue;
        // An entry without angles leaves the hoop where it is.
        if (entry->angles.empty() || !hoopRotationRoot) co_return;
        Tweens::Rotate(*hoopRotationRoot, Random::Pick(entry->angles), HoopTurnSeconds).SetEase(Ease::OutBounce);
        co_return;
    }
}

Routine GameController::CoCountFinalScore() {
    co_await Seconds(1.5);
    const Ref<PlayersAggregator> players = *PlayersAggregator::instance;
    // With no aggregator or no main player the score counts as 0, and the routine ends right after
    // the first wait.
    const int score = players && players->MainPlayerData() ? players->MainPlayerData()->score : 0;
    for (int shown = 0; shown < score; ++shown) co_await NextFrame();
}

}  // namespace Dunk
