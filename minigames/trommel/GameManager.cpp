/*
 * Ties the state of a trommel run to its nozzle, its sounds and its level progress. A change of
 * state sets the time scale, and on play starts the spawning and puts in a default nozzle with its
 * water on. Score gains fill the level tokens; when these are full the generator is asked for a
 * boss chunk, and further gains are ignored until ProgressLevelUp empties them. The nozzle
 * property is shared by the water, sound and replacement code, which all allow for there being
 * none.
 */
#include "minigames/trommel/GameManager.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/DependancyContainer.h"
#include "engine/physics/Collider.h"
#include "minigames/trommel/chunks/ChunkGenerator.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "minigames/trommel/nozzle/NozzleBase.h"
#include "minigames/trommel/stones/StoneBase.h"

namespace TrommelGame {

namespace {
using enum MinigameStates;

/// Every sound of the drum that a state other than play silences, in this order.
constexpr const char* DrumSounds[] = {
    SoundsEnum::trommel_water_pressure, SoundsEnum::trommel_rotation,        SoundsEnum::trommel_water_idle,
    SoundsEnum::trommel_falling_rocks,  SoundsEnum::RS_trommel_rock,         SoundsEnum::trommel_boss_fight_begin,
    SoundsEnum::trommel_boss_fight_end, SoundsEnum::trommel_boss_rock_break,
};
}  // namespace

void GameManager::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    ChunkGameManager::DependencyInitialize(container, lifetime);
    // Subscribed before the generator is fetched, so StateChanged has to check for a null one.
    _minigameState.Subscribe([this](MinigameStates state) { StateChanged(state); }).AddTo(lifetime);
    _chunkGenerator = container.GetService<TrommelGame::ChunkGenerator>();
    // Pairs hold the old value first and the new one second, hence the swapped order in the call.
    _attemptsLeft.Pairwise()
        .Subscribe([this](const auto& change) {
            OnAttemptsLeftChanged(static_cast<float>(change.second), static_cast<float>(change.first));
        })
        .AddTo(lifetime);
    _score.Pairwise()
        .Subscribe([this](const auto& change) { OnScoreChanges(change.second - change.first); })
        .AddTo(lifetime);
    ProgressLevelTokensMax.Set(pointsPerProgressLevel);
    ProgressLevelTokens.Subscribe([this](int val) { OnProgressLevelTokensChanged(val); }).AddTo(*this);
    ForgetTotalScoreOnFirstLaunch();
}

void GameManager::StateChanged(MinigameStates state) {
    if (state == Active) {
        Time::SetScale(1);
        if (_chunkGenerator) _chunkGenerator->BeginSpawn();
        // Must come before the water is turned on, since SetWaterSteramEnabled does nothing
        // without a nozzle.
        CreateNozzle(NozzleType::Default);
        SetWaterSteramEnabled(true);
    } else if (state == Pause || state == Countdown) {
        Time::SetScale(0);
    }
    UpdateSoundState(state);
}

void GameManager::UpdateSoundState(MinigameStates state) {
    if (!soundManager) return;
    if (state == Active) {
        if (WaterSteramEnabled()) PlayEffect(SoundsEnum::trommel_water_pressure);
        PlayEffect(SoundsEnum::trommel_rotation);
        PlayEffect(SoundsEnum::trommel_water_idle);
        return;
    }
    // Reached in any state but Active, so a pause silences the drum just as the end of a run does.
    for (const char* key : DrumSounds) soundManager->StopSound(key);
}

void GameManager::PlayEffect(const std::string& key, bool looped) const {
    if (soundManager) soundManager->PlaySound(key, looped ? PlayModes::Loop : PlayModes::Single);
}

bool GameManager::WaterSteramEnabled() const {
    const Ref<NozzleBase> nozzle = _nozzle.Value();
    return nozzle && nozzle->JetEnabled();
}

void GameManager::SetWaterSteramEnabled(bool enabled) {
    const Ref<NozzleBase> nozzle = _nozzle.Value();
    if (!nozzle) return;
    nozzle->SetJetEnabled(enabled);
    // Outside play the jet is switched without a sound. UpdateSoundState then starts the sound on
    // entering Active if the jet is on.
    if (enabled && IsIn(Active)) {
        PlayEffect(SoundsEnum::trommel_water_pressure, true);
    } else if (!enabled && soundManager) {
        soundManager->StopSound(SoundsEnum::trommel_water_pressure);
    }
}

void GameManager::CreateNozzle(NozzleType nozzleType) {
    _prevNozzlePos = 0.5f;
    if (const Ref<NozzleBase> old = _nozzle.Value()) {
        // The aim has to be read before the old nozzle goes; without an old one the new nozzle
        // starts at the middle, 0.5.
        _prevNozzlePos = *NozzleBase::posPercent;
        _lifetime->Destroy(old->Object());
        _nozzle.Set(nullptr);
    }
    // The enum value is the index, so the templates must follow the order of NozzleType; at()
    // throws if one is missing.
    const Ref<SceneObject>& original = nozzleTemplates.at(static_cast<size_t>(nozzleType));
    SceneObject& copy = _lifetime->Instantiate(*original, Object(), Vec3(0), NoRotation);
    copy.SetPosition(nozzleSpawnPoint->Position());
    copy.SetRotation(NoRotation);
    const Ref<NozzleBase> nozzle = copy.GetComponent<NozzleBase>();
    _nozzle.Set(nozzle);
    nozzle->PosPercent(_prevNozzlePos);
}

void GameManager::OnScoreChanges(int scoreDelta) {
    const int tokens = ProgressLevelTokens.Value();
    if (tokens >= pointsPerProgressLevel) return;
    // A fall in score gives 0, and the surplus over a full level is lost: at 45 of 50 tokens, a
    // gain of 10 adds 5. The return above keeps the upper bound positive, as clamp needs.
    const int gain = std::clamp(scoreDelta, 0, pointsPerProgressLevel - tokens);
    if (gain > 0) ProgressLevelTokens.Set(tokens + gain);
}

void GameManager::OnProgressLevelTokensChanged(int val) {
    // Equality is enough because OnScoreChanges never goes past the maximum.
    if (val == pointsPerProgressLevel && _chunkGenerator) _chunkGenerator->AddBossChunk();
}

void GameManager::ProgressLevelUp() {
    ProgressLevelTokens.Set(0);
    ProgressLevel.Set(ProgressLevel.Value() + 1);
}

void GameManager::OnAttemptsLeftChanged(float attemptsLeftCurrent, float attemptsLeftPrev) {
    // Only a loss counts, so refilling the attempts makes no sound and no report.
    if (attemptsLeftCurrent >= attemptsLeftPrev) return;
    PlayEffect(SoundsEnum::minigame_life_lost);
    const Ref<StoneChunk> chunk = _chunkGenerator ? _chunkGenerator->CurrentChunk().Value() : nullptr;
    ReportLostAttempt(chunk ? chunk->TextForm() : "null");
}

void GameManager::StartGame() {
    ChunkGameManager::StartGame();
    ProgressLevel.Set(1);
    _prevNozzlePos = 0.5f;
}

void GameManager::FinishGame() {
    // Keeps a second call from finishing the run again.
    if (IsFinished()) return;
    SetWaterSteramEnabled(false);
    ChunkGameManager::FinishGame();
}

void GameManager::OnTriggerEnter(Collider& other) {
    // A stone swept away here still reports to its wave, or the wave would never end.
    const Ref<StoneBase> stone = other.Object().GetComponentInParent<StoneBase>();
    // Limited to common stones that are still solid; other kinds, and stones already in another
    // state, are left as they are.
    if (stone && stone.As<StoneCommon>() && stone->StoneState().Value() == StoneBase::State::Solid) {
        stone->BreakStone(false);
    }
}

void GameManager::Dispose() {
    _nozzle.Dispose();
    ProgressLevel.Dispose();
    ProgressLevelTokens.Dispose();
    ProgressLevelTokensMax.Dispose();
    ProgressLevelPercent.Dispose();
    if (soundManager) soundManager->StopAll();
    ChunkGameManager::Dispose();
}

}  // namespace TrommelGame
