/*
 * Carries a run from its start through misses and respawns. Framework states arrive in
 * OnMinigameStateHasChanged, and Active leads to OnPlayStart. OnGameOver either closes the run or
 * starts the delayed Respawn, which places the ball, moves the camera and, once that has finished,
 * goes through AfterRespawn back to OnPlayStart. The flags isFirstTouchOccured, isGameOver and
 * _attemptsOver choose the branches, so InitGame must clear the first two before a fresh start.
 */
#include "minigames/roll_jump/RollJumpMinigameInstance.h"

#include "app/audio/SoundManager.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "minigames/framework/AudienceMasterController.h"
#include "minigames/framework/MinigameManager.h"
#include "minigames/roll_jump/CameraController.h"
#include "minigames/roll_jump/PlatformGenerator.h"
#include "minigames/roll_jump/PresetsController.h"
#include "minigames/roll_jump/SnakeMovement.h"

namespace RollJumpGame {
namespace {
/// Below this the rig counts as low: a miss there rebuilds the column from the bottom.
constexpr float LowHeight = 50;
constexpr float RocketLead = 5;
constexpr float RespawnSearchGap = 5;

void Show(const Ref<SceneObject>& panel, bool shown) {
    if (panel) panel->SetActive(shown);
}

bool IsShown(const Ref<SceneObject>& panel) { return panel && panel->ActiveSelf(); }

// Without a rig the height is 0, which counts as low and leads to a column built from the bottom.
float RigHeight() {
    const Ref<CameraController> rig = *CameraController::instance;
    return rig ? rig->Object().Position().y : 0;
}
}  // namespace

std::string RollJumpMinigameInstance::MinigameKey() const { return MinigameManager::MinigameName_RollJump_Key; }

void RollJumpMinigameInstance::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    MinigameInstance::DependencyInitialize(container, lifetime);
    _ball = container.GetService<SnakeMovement>();
    if (scoreText) scoreText->Object().SetActive(false);
}

void RollJumpMinigameInstance::OnStart() {
    curScore = 0;
    _attemptsOver = false;
    InitGame();
}

void RollJumpMinigameInstance::InitGame() {
    if (_ball) _ball->DisableBall();
    isFirstTouchOccured = false;
    isGameOver = false;
    bestScore = StoredSettings::Has(BEST_SCORE) ? StoredSettings::GetInt(BEST_SCORE) : 0;
    DisableAllHud();
}

void RollJumpMinigameInstance::DisableAllHud() {
    for (const Ref<SceneObject>* panel :
         {&titleHUD, &gameHUD, &gameoverHUD, &reviveHUD, &tutorialHUD, &shopHUD, &shopEnvHUD}) {
        Show(*panel, false);
    }
}

// The state of the run.

void RollJumpMinigameInstance::OnMinigameStateHasChanged(MinigameStates state) {
    switch (state) {
        case MinigameStates::Active:
            // After the last miss, Active must not start play again; the flag holds until a
            // countdown opens a new run.
            if (_attemptsOver) {
                DisableAllHud();
                if (_ball) _ball->DisableBall();
            } else {
                OnPlayStart();
            }
            break;
        case MinigameStates::Pause: OnPauseGame(); break;
        case MinigameStates::PlayerDeath:
            if (_ball) _ball->SetState(BallStates::Dead);
            break;
        case MinigameStates::Countdown: {
            const Ref<IMinigameManager> run = _minigameManager;
            // A countdown after a pause, or with other than three attempts left, belongs to a run
            // already under way and changes nothing.
            if (!run || run->PreviousMinigameState() == MinigameStates::Pause || run->AttemptsLeft().Value() != 3)
                break;
            _attemptsOver = false;
            if (isGameOver) {
                isGameOver = false;
                // The last run ended in a miss, so the scene is put back at once. Passing false
                // leaves the start of play to the Active state.
                DelayedRespawn(0, false);
            }
            isGameOver = false;
            break;
        }
        default: break;
    }
}

void RollJumpMinigameInstance::OnPauseGame() { Time::SetScale(0); }

void RollJumpMinigameInstance::OnInvulnerabilityToggle(bool isOn, float duration) {
    if (!isOn || !_ball) return;
    _ball->BounceTween(true, duration);
    _ball->RocketSkill(false);
}

// Play.

void RollJumpMinigameInstance::OnPlayStart() {
    // Resuming after a pause comes this way, since the first touch has already happened. This
    // branch undoes the time scale of 0 set by OnPauseGame.
    if (isGameOver || isFirstTouchOccured || IsShown(shopHUD) || IsShown(shopEnvHUD)) {
        Time::SetScale(1);
        Show(titleHUD, true);
        if (_ball) {
            _ball->SetState(BallStates::Alive);
            _ball->StartGame(false);
            _ball->EnableBall();
        }
        return;
    }
    isFirstTouchOccured = true;
    Show(gameHUD, true);
    Show(titleHUD, false);
    if (const Ref<PresetsController> presets = *PresetsController::instance) presets->curTime = presets->changeTime;

    // Low down, the column is laid anew. Higher up, the balloons already there are kept, and after
    // a miss the ball starts with the booster.
    if (RigHeight() < LowHeight) {
        if (const Ref<PlatformGenerator> generator = *PlatformGenerator::instance) generator->StartGeneration();
        if (_ball) {
            _ball->SetState(BallStates::Alive);
            _ball->StartGame(false);
            _ball->EnableBall();
        }
    } else if (_ball) {
        _ball->SetState(BallStates::Alive);
        _ball->StartGame(restartWithBooster);
        _ball->EnableBall();
    }
    if (_audienceMaster) {
        _audienceMaster->Clap();
        _audienceMaster->CheerBoost(true);
    }
}

void RollJumpMinigameInstance::OnAddScore(int amount, Ref<IMinigameScoresEmitter> emitter) {
    MinigameInstance::OnAddScore(amount, std::move(emitter));
    curScore += amount;
    // Checked at each score past the threshold, so a backdrop changed in mid-run is attached at
    // the next score.
    if (curScore > gradientToSpaceScoreThreshold && gradientToSpace) {
        if (const Ref<CameraController> rig = *CameraController::instance; rig && rig->followRoot)
            gradientToSpace->SetParent(rig->followRoot);
    }
}

void RollJumpMinigameInstance::RocketMode(bool state) {
    if (const Ref<CameraController> rig = *CameraController::instance)
        rig->followOffset = state ? Axis::Up * RocketLead : Vec3(0);
}

// Misses.

void RollJumpMinigameInstance::OnAttemptFailed() {
    MinigameInstance::OnAttemptFailed();
    if (_audienceMaster) _audienceMaster->Sad();
    PlayBind(_miss);
    if (_minigameManager) _minigameManager->ToggleIsBoosterInteractable(false);
}

void RollJumpMinigameInstance::OnGameOver() {
    // After the final miss this stays true, and the next opening countdown takes it as the sign to
    // rebuild.
    isGameOver = true;
    restartWithBooster = true;
    Show(gameHUD, false);
    OnAttemptFailed();
    // Read after the failure has been reported, so that a change this makes to the count is seen.
    attemptsLeft = _minigameManager ? _minigameManager->AttemptsLeft().Value() : 0;
    if (attemptsLeft > 0) {
        PlayBind(_miss);
        if (const Ref<CameraController> rig = *CameraController::instance) rig->ApplyGameoverShake();
        for (const Ref<SceneObject>& sign : readySteadyGo) {
            if (sign) sign->SetLocalScale(0);
        }
        DelayedRespawn(_respawningDelay, true);
    } else {
        PlayBind(_gameover);
        _attemptsOver = true;
    }
}

void RollJumpMinigameInstance::DelayedRespawn(float pTimer, bool changeState) {
    // A respawn still waiting is dropped, so that two never place the ball in turn.
    _respawnCo->Stop();
    *_respawnCo = StartRoutine(Respawn(pTimer, changeState));
}

Routine RollJumpMinigameInstance::Respawn(float pTimer, bool changeState) {
    co_await Seconds(pTimer);
    DisableAllHud();
    const Ref<PlatformGenerator> generator = *PlatformGenerator::instance;
    const Ref<CameraController> rig = *CameraController::instance;
    if (generator) {
        // The search starts above the previous respawn height, so repeated misses move the ball
        // upward. With 60 stored, balloons at 63 and 68 give 68, because 63 is not above 65.
        const float lowest = generator->GetLowestBalloonHeight(spawnPosition + RespawnSearchGap);
        // With no balloon above, the ball comes back where the camera looks.
        const bool found = lowest < std::numeric_limits<float>::max();
        spawnPosition = found ? lowest : (rig && rig->followRoot ? rig->followRoot->Position().y : spawnPosition);
    }
    // The camera calls this when its move ends, by which time this object may be gone, hence the
    // test.
    const auto done = [self = Ref(this), changeState] {
        if (self) self->AfterRespawn(changeState);
    };
    // Low down, everything returns to the bottom, and the old balloons are cleared before
    // OnPlayStart lays new ones. Higher up, the ball goes to the height just found, the column
    // stays, and the camera gets a move of zero length for the sake of its callback.
    if (RigHeight() < LowHeight) {
        if (_ball) _ball->RespawnBall(0);
        if (generator) generator->ClearInstances();
        if (rig) rig->GoBackToOrigin(done);
    } else {
        if (_ball) _ball->RespawnBall(spawnPosition);
        if (rig) rig->OffsetPosition(Vec3(0), done);
    }
    // With no camera to report back, the respawn would never finish unless it were completed here.
    if (!rig) done();
}

void RollJumpMinigameInstance::AfterRespawn(bool changeState) {
    isGameOver = false;
    // This must come before OnPlayStart: with isFirstTouchOccured still set, that method would
    // take its resume branch and show the title. InitGame also disables the ball, which stays so
    // until play starts.
    InitGame();
    if (changeState) OnPlayStart();
}

void RollJumpMinigameInstance::PlayBind(const SoundRegistryBind& sound) const {
    if (sound.IsEmpty()) return;
    // The manager assigned to this object comes first, and the shared one stands in when there is
    // none.
    const Ref<SoundManager> sounds = soundManager ? soundManager : SoundManager::Instance();
    if (sounds) sounds->PlaySound(sound.GetValue(), PlayModes::Single, SoundOutputMixers::Effects, 1, 1);
}

}  // namespace RollJumpGame
