/*
 * Drives the waves as a small state machine whose steps are taken by a subscriber to its own
 * state. BeginSpawn leads from Init to Spawn and Game; a cleared wave leads through Despawn and
 * Rest, and after a pause back to Spawn. Waves queued in advance, such as bosses, go before rolled
 * ones. DependencyInitialize must come first, since BeginSpawn does nothing until the state is
 * Init.
 */
#include "minigames/trommel/chunks/ChunkGenerator.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/analytics/AnalyticsConsts.h"
#include "app/wiring/DependancyContainer.h"
#include "minigames/trommel/GameManager.h"
#include "minigames/trommel/chunks/StoneChunk.h"
#include "server/model/BalanceReactive.h"
#include "server/model/Configuration.h"
#include "server/model/IWalletOwner.h"

namespace TrommelGame {

namespace {
// Each template in a pool must carry a StoneChunk, because the component is used without a test.
int LevelOf(const Ref<SceneObject>& chunkTemplate) {
    return chunkTemplate->GetComponent<StoneChunk>()->difficultyLevel;
}
}  // namespace

void ChunkGenerator::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _container = dynamic_cast<DependancyContainer*>(&container);
    _gameManager = container.GetService<TrommelGame::GameManager>();
    _configuration = container.GetService<Schema::Configuration>();
    _userController = container.GetService<IWalletOwner>();
    _analyticsAdapter = container.GetService<Analytics::AnalyticsAggregator>();
    // The settings must be assigned before this point. The sum is the play time at which the pace
    // curve reaches its end.
    _generationTimeTotal =
        MinigameDifficultyMilestones::CalculateMilestonesDurationSum(_genSettings->GeneratorMilestones.Milestones);
    // Subscribed before Init is set, so that no step of the machine is missed.
    _state.Subscribe([this](States state) { OnState(state); }).AddTo(lifetime);
    _state.Set(States::Init);
}

// Spawn and Despawn pass straight on to the next state from inside this handler. Init and Game do
// nothing here: they wait for BeginSpawn and for a cleared wave.
void ChunkGenerator::OnState(States state) {
    switch (state) {
        case States::Spawn:
            SpawnNextChunk();
            _state.Set(States::Game);
            break;
        case States::Despawn:
            _currentChunkDisposable.Clear();
            _state.Set(States::Rest);
            break;
        case States::Rest: this->Rest(); break;
        default: break;
    }
}

void ChunkGenerator::BeginSpawn() {
    if (_state.Value() == States::Init) _state.Set(States::Spawn);
}

void ChunkGenerator::Rest() { StartRoutine(RestCorr()); }

Routine ChunkGenerator::RestCorr() {
    co_await Seconds(_restTime);
    _state.Set(States::Spawn);
}

// Takes the first queued wave, or else rolls a difficulty from the play time and picks from the
// pool.
void ChunkGenerator::SpawnNextChunk() {
    Ref<SceneObject> next;
    const int playTime = _gameManager ? _gameManager->GameTimeSecondsElapsed().Value() : 0;
    if (_predefinedSequence.Count() > 0) {
        next = _predefinedSequence[0];
        _predefinedSequence.RemoveAt(0);
    } else {
        const Difficulties difficulty = MinigameDifficultyMilestones::RollDifficulty(
            _genSettings->GeneratorMilestones.Milestones, playTime, _currentMilestoneIndex);
        next = GetChunkFromPool(static_cast<int>(difficulty));
    }
    // With no milestones the curve stays at its start.
    const float progress = _generationTimeTotal > 0 ? Clamp01(static_cast<float>(playTime) / _generationTimeTotal) : 0;
    // Set before the wave is created, because StoneChunk reads the pace while it is being
    // initialized. With milestones of 120 s in all, 30 s of play evaluates the curve at 0.25, and
    // anything past 120 s at 1.
    _chunksTimeScale.Set(_genSettings->endlessmovingTimeScaleCurve.Evaluate(progress));
    if (!next) throw std::logic_error("the trommel has no wave at or below the rolled level");
    SpawnChunk(*next);
}

void ChunkGenerator::SpawnChunk(const SceneObject& chunkTemplate) {
    _currentChunkDisposable.Clear();
    SceneObject& copy = _container->Instantiate(chunkTemplate, Object(), Vec3(0), NoRotation);
    const Ref<StoneChunk> chunk = copy.GetComponent<StoneChunk>();
    // Has to happen before the wave's first frame, as it rewrites the launch times.
    chunk->Inverse();
    // Published before the subscription below, so that OnChunkState finds the new wave when a
    // state arrives.
    _currentChunk.Set(chunk);
    chunk->State()
        .Subscribe([this](StoneChunk::States state) { OnChunkState(static_cast<int>(state)); })
        .AddTo(_currentChunkDisposable);
}

// Climbs from level 0, and each level that has waves replaces the earlier pick. With waves at
// levels 0 and 2, a difficulty of 3 gives one of level 2. The result is null if no level up to the
// difficulty has any.
Ref<SceneObject> ChunkGenerator::GetChunkFromPool(int difficulty) const {
    Ref<SceneObject> pick;
    for (int level = 0; level <= difficulty; ++level) {
        std::vector<Ref<SceneObject>> candidates;
        for (const Ref<SceneObject>& chunk : _genSettings->chunkPool)
            if (LevelOf(chunk) == level) candidates.push_back(chunk);
        if (!candidates.empty()) pick = Random::Pick(candidates);
    }
    return pick;
}

// Inserting at the front puts the boss ahead of other queued waves, so of two bosses added before
// the next spawn the later one comes first. The running wave is not cut short.
void ChunkGenerator::AddBossChunk() {
    if (const Ref<SceneObject> boss = GetBossChunk()) _predefinedSequence.Insert(0, boss);
}

Ref<SceneObject> ChunkGenerator::GetBossChunk() {
    const auto& pool = _genSettings->bossesChunkPool;
    if (pool.empty()) return nullptr;
    const auto atLevel = [&](int level) {
        std::vector<Ref<SceneObject>> found;
        for (const Ref<SceneObject>& chunk : pool)
            if (LevelOf(chunk) == level) found.push_back(chunk);
        return found;
    };
    std::vector<Ref<SceneObject>> candidates = atLevel(_nextBossDifficulty);
    // A level without a boss falls back to the highest in the pool. With bosses at 0 and 2,
    // successive calls give levels 0, 2, 2 and so on.
    if (candidates.empty()) {
        int highest = LevelOf(pool.front());
        for (const Ref<SceneObject>& chunk : pool) highest = std::max(highest, LevelOf(chunk));
        candidates = atLevel(highest);
    }
    ++_nextBossDifficulty;
    return Random::Pick(candidates);
}

// The state comes as an int because the header only forward-declares StoneChunk and so cannot name
// its nested enum.
void ChunkGenerator::OnChunkState(int chunkState) {
    if (static_cast<StoneChunk::States>(chunkState) != StoneChunk::States::Cleared) return;
    const Ref<StoneChunk> chunk = _currentChunk.Value();
    if (chunk && chunk->IsBoss()) {
        if (_gameManager) _gameManager->ProgressLevelUp();
        // Reported before ClearChunk, while the wave can still give its name.
        ReportBossDefeat(*chunk);
    }
    ClearChunk();
    // Once the game is finished the state stays at Game, and no further wave is spawned.
    if (!_gameManager || !_gameManager->IsFinished()) _state.Set(States::Despawn);
}

void ChunkGenerator::ReportBossDefeat(const StoneChunk& chunk) const {
    if (!_analyticsAdapter) return;
    _analyticsAdapter->GetEvent(AnalyticsConsts::TROMMEL_BOSS_DEFEAT)
        .AddParam(AnalyticsConsts::BOSS_NAME, chunk.TextForm())
        .AddParam(AnalyticsConsts::MINIGAME_TIME, _gameManager ? _gameManager->MinigameTimeSinceStarted() : 0)
        .AddParam(AnalyticsConsts::LIFE_COUNT, _gameManager ? _gameManager->AttemptsLeft().Value() : 0)
        .AddParam(AnalyticsConsts::BONUS_COUNT, BonusCount())
        .Send();
}

// Adds up the player's boosters of tier 0 for this minigame: two of one kind and three of another
// give 5.
int ChunkGenerator::BonusCount() const {
    // Played without the lobby there is no catalogue and no wallet, so no bonus.
    if (!_configuration || !_userController) return 0;
    int count = 0;
    for (const Schema::BoosterPtr& booster : _configuration->GetBoostersByTier(0)) {
        if (!booster || booster->MinigameKey != MinigameManager::MinigameName_TrommelGame_Key) continue;
        const Property<int>* owned = _userController->Wallet().GetBoosterCount(
            MinigameManager::MinigameName_TrommelGame_Key, booster->BoosterName);
        if (owned) count += owned->Value();
    }
    return count;
}

// Drops the subscription before destroying the wave. The property is not reset, and next changes
// when SpawnChunk publishes the following wave.
void ChunkGenerator::ClearChunk() {
    _currentChunkDisposable.Clear();
    if (const Ref<StoneChunk> chunk = _currentChunk.Value()) _container->Destroy(chunk->Object());
}

void ChunkGenerator::Dispose() {
    _currentChunkDisposable.Dispose();
    _currentChunk.Dispose();
    _predefinedSequence.Dispose();
    _chunksTimeScale.Dispose();
    _state.Dispose();
}

}  // namespace TrommelGame
