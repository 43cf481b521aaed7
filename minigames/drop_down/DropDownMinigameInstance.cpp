/*
 * Runs the drop-down column and its reactions to the run's states. The pools are set up first and
 * then the first pillar is laid. Each request for a pillar reads the local score, moves the
 * difficulty on, picks a bonus or a difficulty pool, and has the pillar taken from it build its
 * own platforms. Difficulty and bonus progress are kept in fields between requests, so a request
 * made only to look ahead would change what comes next.
 */
#include "minigames/drop_down/DropDownMinigameInstance.h"

#include "app/audio/SoundManager.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "minigames/drop_down/DropDownBall.h"
#include "minigames/drop_down/DropDownCameraController.h"
#include "minigames/drop_down/DropDownPillarConstructor.h"
#include "minigames/drop_down/DropDownPlayerController.h"
#include "minigames/drop_down/DropDownPooler.h"
#include "minigames/drop_down/ProtoSimpleScoring.h"
#include "minigames/framework/MinigameManager.h"
#include "ui/widgets/FloatingText.h"

namespace DropDown {

// Pillars, platforms and pickups find the game through this, and check it for empty before use.
void DropDownMinigameInstance::OnCreate() { instance = this; }

void DropDownMinigameInstance::OnStart() {
    m_currentDifficulty = 0;
    // Without a table the bonus fields keep their values, and no pillar is laid either, since
    // CreateNextPillar needs the table too.
    if (!m_scoreTable) return;
    m_nextBonusLevel = m_scoreTable->bonusStartThreshold;
    m_nextBonusMod = m_scoreTable->bonusThresholdMultiplier;
    m_nextBonusBase = m_scoreTable->bonusBaseIncrement;
}

std::string DropDownMinigameInstance::MinigameKey() const { return MinigameManager::MinigameName_DropDown_Key; }

void DropDownMinigameInstance::PlaySound(const SoundRegistryBind& sound, PlayModes mode, float volume) {
    if (!soundManager || sound.IsEmpty()) return;
    soundManager->PlaySound(sound.GetValue(), mode, SoundOutputMixers::Effects, volume, 1);
}

void DropDownMinigameInstance::PlayAnySound(const std::vector<SoundRegistryBind>& sounds, float volume) {
    if (sounds.empty()) return;
    PlaySound(Random::Pick(sounds), PlayModes::Single, volume);
}

void DropDownMinigameInstance::StopSound(const SoundRegistryBind& sound) {
    if (soundManager && !sound.IsEmpty()) soundManager->StopSound(sound.GetValue());
}

// The column.

void DropDownMinigameInstance::CreatePool() {
    if (!m_pooler || !m_scoreTable) return;
    m_pooler->InitializePool(Object(), m_scoreTable->bonusPillars, m_scoreTable->difficultyPillars);
}

void DropDownMinigameInstance::InitializePools() {
    if (_poolsInitialized || !m_pooler || !m_scoreTable) return;
    // Set only once the pooler and the table are there, so a call that came too early can be
    // repeated. The rules stage and the start of the game both call this method, and the flag
    // keeps the second call from laying another first pillar.
    _poolsInitialized = true;
    m_pooler->InitializeBonusPools(Object(), m_scoreTable->bonusPillars);
    m_pooler->InitializeDifficultyPools(Object(), m_scoreTable->difficultyPillars);
    CreateNextPillar(Object().Position());
}

Ref<DropDownPillarConstructor> DropDownMinigameInstance::CreateNextPillar(Vec3 spawnPos) {
    if (!m_scoreTable || !m_scoreManager) return nullptr;
    const DropDownScoreTable& table = *m_scoreTable;
    const int score = m_scoreManager->m_currentScore;
    m_currentScore = score;

    const int levels = static_cast<int>(table.difficultyThresholds.size());
    // At most one level is gained per pillar, however far the score has jumped. With thresholds 0,
    // 50 and 100 and a score of 120, calls in a row give level 1, then 2, and then stay there. The
    // first threshold is never compared, and an empty list gives level 0.
    if (m_currentDifficulty >= levels - 1) {
        m_currentDifficulty = std::max(levels - 1, 0);
    } else if (table.difficultyThresholds[m_currentDifficulty + 1] < score) {
        ++m_currentDifficulty;
    }

    DropDownSceneObjectPool* pool = nullptr;
    // With no bonus pillar to choose from, the difficulty pillar comes instead.
    if (m_nextBonusLevel < score && !table.bonusPillars.empty() && m_pooler) {
        // Moves on by one step per bonus pillar. If the score is past several thresholds, the next
        // calls give bonus pillars too, until the threshold has caught up.
        IncreaseBonusThreshold();
        const int index = Random::Range(0, static_cast<int>(table.bonusPillars.size()));
        // A slot may still be empty; its pool is then made on first use.
        if (!m_pooler->BonusPlatformPool()[index])
            m_pooler->CreateBonusPlatformPool(index, table.bonusPillars[index], Object());
        pool = m_pooler->BonusPlatformPool()[index].get();
    } else {
        if (!m_pooler) return nullptr;
        auto& pools = m_pooler->DifficultPlatformPool();
        // The level follows the number of thresholds, which may differ from the number of pools,
        // so the index is checked before it is used.
        if (m_currentDifficulty >= static_cast<int>(pools.size())) return nullptr;
        if (!pools[m_currentDifficulty]) {
            m_pooler->CreateDifficultyPlatformPool(m_currentDifficulty, table.difficultyPillars[m_currentDifficulty],
                                                   Object());
        }
        pool = pools[m_currentDifficulty].get();
    }
    if (!pool) return nullptr;

    const Ref<SceneObject> pillar = pool->SpawnObjectAt(spawnPos, Object().Rotation());
    if (!pillar) return nullptr;
    const Ref<DropDownPillarConstructor> constructor = pillar->GetComponent<DropDownPillarConstructor>();
    // A pooled pillar may have been used before, so it is built anew at each spawn, with platforms
    // from the shared type pools.
    if (constructor) constructor->Create(&m_pooler->PlatformTypeDictionary());
    return constructor;
}

void DropDownMinigameInstance::IncreaseBonusThreshold() {
    // The step stays the same, as m_nextBonusBase does not change here: a multiplier of 1.5 and a
    // base of 10 take a threshold of 20 to 35, then to 50.
    m_nextBonusLevel = RoundToInt(m_nextBonusMod * static_cast<float>(m_nextBonusBase) + m_nextBonusLevel);
}

void DropDownMinigameInstance::ShowScore(int score) {
    if (!scoreTextTemplate || !m_ballObject) return;
    FloatingText& text = Instantiate(*scoreTextTemplate, m_ballObject->Object().Position(), NoRotation);
    text.SetText("+" + std::to_string(score));
    // Either 0 or 1, so the text drifts sideways at -0.2 or 0.2 while it rises.
    const int side = Random::Range(0, 2);
    text.SetSpeed({static_cast<float>(side) * 0.4f - 0.2f, 1, 0.1f});
}

void DropDownMinigameInstance::PlayBounceVFX(const SceneObject& effectTemplate, Vec3 spawnPos) {
    SceneObject& effect = ::Instantiate(effectTemplate, spawnPos, Euler(90, 0, 0), Object());
    effect.SetPosition(spawnPos);
}

void DropDownMinigameInstance::EndWait(float waitTime) { StartRoutine(WaitAndPause(waitTime)); }

Routine DropDownMinigameInstance::WaitAndPause(float waitTime) {
    co_await Seconds(waitTime);
    OnPauseGame();
}

// The run.

void DropDownMinigameInstance::OnStartGame() {
    // Without the rules stage nothing else lays the first pillar.
    InitializePools();
}

void DropDownMinigameInstance::OnFinishGame() {
    if (m_ballObject) m_ballObject->DestroyBall();
    if (m_controlObject) m_controlObject->m_disabled = true;
}

void DropDownMinigameInstance::OnInvulnerabilityToggle(bool isOn, float) {
    if (!m_ballObject) return;
    isOn ? m_ballObject->MeteorPickup(true) : m_ballObject->MeteorReset();
}

void DropDownMinigameInstance::OnPauseGame() {
    if (m_controlObject) m_controlObject->m_disabled = true;
    if (m_ballObject) {
        m_ballObject->Object().SetActive(false);
        m_ballObject->SetPaused(true);
    }
    // The time scale is global, so whatever runs on scaled time stands still until OnResumeGame or
    // OnContinueGame sets it back to 1.
    Time::SetScale(0);
}

void DropDownMinigameInstance::OnResumeGame() {
    if (m_controlObject) m_controlObject->m_disabled = false;
    if (m_ballObject) m_ballObject->Object().SetActive(true);
    Time::SetScale(1);
}

void DropDownMinigameInstance::OnContinueGame() {
    if (m_ballObject) m_ballObject->RespawnBall();
    if (m_controlObject) m_controlObject->m_disabled = false;
    Time::SetScale(1);
}

void DropDownMinigameInstance::OnAddScore(int amount, Ref<IMinigameScoresEmitter> emitter) {
    MinigameInstance::OnAddScore(amount, std::move(emitter));
    // The base class gets the plain amount, and the multiplier is read here for the text alone: 5
    // points at a multiplier of 2 show "+10".
    const int multiplier = _minigameManager ? _minigameManager->ScoreMultiplier().Value() : 1;
    ShowScore(amount * multiplier);
}

void DropDownMinigameInstance::OnAttemptFailed() {
    // While invulnerable, the failure ends here: the base class does not hear of it and the camera
    // does not shake.
    if (_minigameManager && _minigameManager->IsInvulnerabilityActive().Value()) return;
    MinigameInstance::OnAttemptFailed();
    if (m_cameraController) m_cameraController->CamShake();
}

}  // namespace DropDown
