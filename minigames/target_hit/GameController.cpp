/*
 * Runs the game from its first active state to the loss of the last ring. InitializeGame stops the
 * moving parts and clears the flags, and OnPlay then sets them going, so the two are called in
 * that order at the start and on a continue. OnScore adds points, tells the OnScored listeners and
 * spawns effects, while OnMiss takes a ring off the GameModel, drops it in a routine and ends play
 * when none is left. The thrower, the mover and the goose are switched together through
 * SetSceneObjectsEnabled.
 */
#include "minigames/target_hit/GameController.h"

#include "app/audio/SoundManager.h"
#include "engine/storage/StoredSettings.h"
#include "minigames/framework/AudienceMasterController.h"
#include "minigames/target_hit/Characters.h"
#include "minigames/target_hit/GameModel.h"
#include "minigames/target_hit/TargetHitMinigameInstance.h"
#include "minigames/target_hit/TargetZones.h"
#include "minigames/target_hit/ThrowController.h"
#include "minigames/target_hit/ThrowObjectController.h"
#include "platform/haptics/IHaptics.h"

namespace TargetHit {

namespace {
constexpr float BreakOffSeconds = 0.35f;
constexpr float BreakOffDrop = 10;
}  // namespace

// Wiring.

void GameController::OnCreate() {
    instance = this;
    isGameOver = false;
    isGameStart = false;
    if (!_targetMovementObject) _targetMovementObject = FindComponent<Target::Movement>(Include::Inactive);
}

void GameController::OnStart() {
    // OnContinueGame moves the target back to this position when resetPlayer is set.
    if (archerTargetRoot) _targetInitialPosition = archerTargetRoot->Position();
    InitializeGame();
}

void GameController::DependencyInitialize(IDependencyContainer& container, const Lifetime& /*lifetime*/) {
    _minigameInstance = container.GetService<TargetHitMinigameInstance>();
    if (_minigameInstance) {
        // First lets only the earliest Active state through, so a later return to Active does not
        // reset a game in progress.
        _firstActive = _minigameInstance->MinigameState()
                           .First([](MinigameStates state) { return state == MinigameStates::Active; })
                           .Subscribe([self = Ref(this)](MinigameStates) {
                               if (!self) return;
                               self->InitializeGame();
                               self->OnPlay();
                           });
    }
    soundManager = container.GetService<Audio::SoundManager>();
}

void GameController::Dispose() {
    OnHitCorr.Stop();
    if (const Ref<ThrowController> thrower = *ThrowController::instance) thrower->Dispose();
}

// The state of play.

void GameController::InitializeGame() {
    DisableSceneObjects();
    isFirstTouchOccured = false;
    isGameStart = false;
    isGameOver = false;
    Time::SetScale(1);
    multiplyMode = 0;
    curTime = 0;
    curBestScore = StoredSettings::GetInt(PlayerPrefs_BestScore, 0);
    // DisableSceneObjects has just set this flag, so it is cleared again here to let the goose's
    // blend settle while she waits for play.
    if (_contestantController) _contestantController->_gameEnd = false;
    if (_audienceMaster) _audienceMaster->Clap();
}

void GameController::OnPlay() {
    // Play starts once per InitializeGame, which clears the flag; further calls change nothing.
    if (isFirstTouchOccured) return;
    isFirstTouchOccured = true;
    isGameStart = true;
    EnableSceneObjects();
    if (_chefController) _chefController->Throw(true, false, 1);
}

void GameController::OnContinueGame() {
    playedCount = INITIAL_AMOUNT_OF_TRIES;
    StoredSettings::SetInt(PlayerPrefs_PlayedCount, playedCount);
    // This has to come before OnPlay, which would otherwise return at its first-touch check. It
    // leaves curScore alone, so the score carries on through a continue.
    InitializeGame();
    if (resetPlayer) {
        if (archerTargetRoot) archerTargetRoot->SetPosition(_targetInitialPosition);
        if (const Ref<GameModel> model = GameModel::Instance()) model->ResetTubesAndColliders();
        resetPlayer = false;
    }
    OnPlay();
}

void GameController::SetSceneObjectsEnabled(bool value) {
    if (_targetMovementObject) _targetMovementObject->SetEnabled(value);
    if (const Ref<GameModel> model = GameModel::Instance()) model->SetEnabled(value);
    if (const Ref<ThrowController> thrower = *ThrowController::instance) thrower->SetEnabled(value);
    if (_contestantController) _contestantController->_gameEnd = !value;
}

void GameController::OnPhysicsStep() {
    if (!isTimeScaleEnabled || *isGameOver) return;
    const Ref<GameModel> model = GameModel::Instance();
    // The speed-up applies only while more than two rings remain; OnMiss puts the scale back to 1
    // when the count drops to two.
    if (!model || model->ActiveParts() <= 2) return;
    if (curTime > timeScaleThresholds.x - 0.01f && curTime < timeScaleThresholds.y + 0.01f) {
        // With thresholds 40 and 70 and a range of 1 to 1.3, a curTime of 55 gives 0.5 and a scale
        // of 1.15. The clamp absorbs the 0.01 of slack at either end, and beyond the window the
        // last scale set stays in force.
        const float along = (curTime - timeScaleThresholds.x) / (timeScaleThresholds.y - timeScaleThresholds.x);
        Time::SetScale(Lerp(timeScaleRange.x, timeScaleRange.y, std::clamp(along, 0.f, 1.f)));
    }
}

// Hits and misses.

void GameController::OnScore(int score, Vec3 pos) {
    // The cap comes before the bonus is used: a ring worth 3 with multiplyMode 7 and a maximum of
    // 5 adds 8 points.
    multiplyMode = std::min(multiplyMode, maxMultiplyMode);
    curScore += score + multiplyMode;
    if (_minigameInstance) _minigameInstance->OnAddScore(score + multiplyMode, nullptr);
    curBestScore = std::max(curBestScore, curScore);
    // Listeners get the base score without the bonus, and curScore already includes this hit when
    // they run.
    OnScored->Invoke(score);

    // The effect is looked up by base score; a score with no entry still counts but shows nothing.
    const auto match =
        std::ranges::find_if(scoreVFXinfos, [score](const ScoreVFXInfo& info) { return info.score == score; });
    if (match != scoreVFXinfos.end()) {
        const auto index = static_cast<std::size_t>(match - scoreVFXinfos.begin());
        const Ref<IMinigameManager> run = _minigameInstance ? _minigameInstance->MinigameManagerRef() : nullptr;
        const bool doubled = run && run->ScoreMultiplier().Value() > 1;
        Ref<SceneObject> effect;
        if (!doubled) {
            effect = match->template_;
        } else if (index < doubleScoreVFXinfos.size()) {
            // The index found in the plain list picks the doubled effect too, so both lists must
            // keep the same order. Where the doubled list is shorter, no effect appears.
            effect = doubleScoreVFXinfos[index].template_;
        }
        if (effect) Instantiate(*effect, pos, NoRotation);
    }

    for (int i = 0; i < multiplyMode; ++i) {
        // One distance serves both axes, so the bonus effects land on the diagonals around the
        // hit: 0.5 puts one at plus or minus 0.5 in x and in z.
        const float r = Random::Range(multiplyModeRadius.x, multiplyModeRadius.y);
        const float signX = Random::Value() > 0.5f ? 1.f : -1.f;
        const float signZ = Random::Value() > 0.5f ? 1.f : -1.f;
        StartRoutine(SpawnMultiplyVFX({pos.x + signX * r, pos.y, pos.z + signZ * r}));
    }
}

Routine GameController::SpawnMultiplyVFX(Vec3 position) {
    co_await Seconds(Random::Range(multiplyModeDelay.x, multiplyModeDelay.y));
    if (multiplyModeTemplate) Instantiate(*multiplyModeTemplate, position, NoRotation);
}

void GameController::OnMiss() {
    if (const Ref<ThrowController> thrower = *ThrowController::instance) thrower->DestroyAllThrowed(false, 0);

    const Ref<GameModel> model = GameModel::Instance();
    Ref<TargetZoneController> broken;
    if (model && model->ActiveParts() > 0 && model->ActiveParts() <= static_cast<int>(model->Parts().size())) {
        // Parts run from the innermost out, so the last active one is the outermost: with 3
        // active, index 2 breaks. It must be fetched before RemovePart lowers the count.
        broken = model->Parts()[model->ActiveParts() - 1];
        model->RemovePart();
    }

    PlaySound(_soundUmbrellaBreak);
    PlaySound(_soundGooseHit);
    if (!_soundGooseHurts.empty()) PlaySound(Random::Pick(_soundGooseHurts), 1, _sfxGoosePitch);
    const int left = model ? model->ActiveParts() : 0;
    if (left <= 2) Time::SetScale(1);

    // The rings' visuals share one parent, so these are all the knives stuck in the target.
    const Ref<SceneObject> renderPart = broken ? broken->RenderPart() : nullptr;
    if (const Ref<SceneObject> visuals = renderPart ? renderPart->Parent() : nullptr) {
        for (const Ref<ThrowObjectController>& knife : visuals->GetComponentsInChildren<ThrowObjectController>())
            Destroy(knife->Object());
    }

    // A missing model gives a count of 0 and so ends the game as well.
    if (left <= 0) {
        playedCount += 1;
        StoredSettings::SetInt(PlayerPrefs_PlayedCount, playedCount);
        StoredSettings::SetInt(PlayerPrefs_Coins, curCoins);
        isGameOver = true;
        if (_chefController) _chefController->Throw(false, false, 1);
        if (_contestantController) _contestantController->_gameEnd = true;
        DisableSceneObjects();
    }

    // The routine belongs to this controller, which SetSceneObjectsEnabled does not switch off, so
    // the last ring can still fall after the game has ended.
    if (renderPart) OnHitCorr = StartRoutine(BreakOff(renderPart, broken->Object().Parent()));

    if (_minigameInstance) {
        _minigameInstance->OnAttemptFailed();
        // The attempts are read after OnAttemptFailed has been called. With none left, the next
        // continue restores the rings and the target's position; otherwise it goes on with the
        // rings that remain.
        if (const Ref<IMinigameManager> run = _minigameInstance->MinigameManagerRef();
            run && run->AttemptsLeft().Value() <= 0)
            resetPlayer = true;
    }
    if (_audienceMaster) _audienceMaster->Sad();
    PlaySoundWithDelay(_soundChefChuckle, _chefChuckleDelay);
}

Routine GameController::BreakOff(Ref<SceneObject> renderPart, Ref<SceneObject> zoneParent) {
    const Vec3 from = renderPart->Position();
    const Vec3 to = from - Vec3(0, BreakOffDrop, 0);
    float time = 0;
    while (time < BreakOffSeconds) {
        // Time is added before the move, so the ring drops in its first frame: a step of 0.07
        // seconds is a fifth of the way, or 2 units down.
        time += Time::Delta();
        // The ring can be destroyed between two frames, so it is tested again after each wait.
        if (!renderPart) co_return;
        renderPart->SetPosition(Lerp(from, to, std::min(time / BreakOffSeconds, 1.f)));
        co_await NextFrame();
    }
    // Hiding the visual and its zone's parent is what ResetTubesAndColliders reverses, along with
    // the drop.
    if (renderPart) renderPart->SetActive(false);
    if (zoneParent) zoneParent->SetActive(false);
}

// Voices and pulses.

void GameController::ChefThrowUpdate(bool challengeWave, float speedMod) {
    if (challengeWave) {
        if (_chefController) _chefController->Throw(true, true, speedMod);
        if (!_soundChefGrumbles.empty()) PlaySound(Random::Pick(_soundChefGrumbles));
    } else if (_chefController) {
        // An ordinary wave ignores speedMod and returns the chef to his base speed.
        _chefController->Throw(true, false, 1);
    }
}

void GameController::GooseHonk(float delayMod) {
    if (_soundGooseHonks.empty()) return;
    const int count = static_cast<int>(_soundGooseHonks.size());
    // The two draws are independent, so the same honk may sound twice. With a delayMod of 1 they
    // are requested for 1 and 1.5 seconds.
    const int a = Random::Range(0, count), b = Random::Range(0, count);
    PlaySoundWithDelay(_soundGooseHonks[a], delayMod, 0.8f, _sfxGoosePitch);
    PlaySoundWithDelay(_soundGooseHonks[b], delayMod + 0.5f, 0.8f, _sfxGoosePitch);
}

void GameController::OnShowedStartLight() { IHaptics::Current().Play(HapticPulse::LightImpact); }
void GameController::OnShowedStartHeavy() { IHaptics::Current().Play(HapticPulse::Success); }

void GameController::PlaySound(const SoundRegistryBind& sound, float volume, float pitch) const {
    if (soundManager && !sound.IsEmpty())
        soundManager->PlaySound(sound.GetValue(), PlayModes::Single, SoundOutputMixers::Effects, volume, pitch);
}

void GameController::PlaySoundWithDelay(const SoundRegistryBind& sound, float delay, float volume, float pitch) const {
    if (soundManager && !sound.IsEmpty()) soundManager->PlaySoundWithDelay(sound.GetValue(), delay, volume, pitch);
}

}  // namespace TargetHit
