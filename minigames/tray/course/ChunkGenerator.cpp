/*
 * Builds the course as a queue of pooled chunks, each placed where the last one ends. Play time
 * drives the milestone, which sets the difficulty weights, the score multiplier and the rate at
 * which the bonus chance grows. Three timers, which run while spawning is allowed, add chunks
 * ahead, fire the extra spawn rules and return the oldest chunk once it is far enough behind. The
 * frame update wakes chunks near the player and counts passed obstacles. Wiring must come first,
 * since it fills the catalogue and the milestones that the rest reads.
 */
#include "minigames/tray/course/ChunkGenerator.h"

#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/Chunk.h"
#include "minigames/tray/course/CoursePools.h"
#include "minigames/tray/objects/LevelObjectBase.h"

namespace TrayGame {

namespace {
using enum ChunkTypes;

constexpr double SecondsBetweenSpawns = 0.6;
constexpr double SecondsBetweenClears = 0.91;
constexpr double SecondsBetweenRules = 1;

// GameStart and the two types that join one line to two count as neither here, so SpawnChunk puts
// no link after them.
bool HasOneLine(ChunkTypes type) { return type == Single || type == EnviromentSingleTransition; }
bool HasTwoLines(ChunkTypes type) { return type == Double || type == EnviromentDoubleTransition; }
bool IsTransition(ChunkTypes type) { return type == EnviromentSingleTransition || type == EnviromentDoubleTransition; }
}  // namespace

void ChunkGenerator::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    if (chunkTemplates.empty()) throw std::invalid_argument("the tray has no chunk templates");
    gameManager = container.GetService<GameManager>();
    _chunkPool->Init(chunkTemplates);
    for (const auto& original : chunkTemplates) {
        const Ref<Chunk> chunk = original->GetComponent<Chunk>();
        _chunkGenData.push_back({original, chunk->chunkType, chunk->difficulty});
    }
    // The settings must be in place before the clock is subscribed to, because its handler looks
    // up the current milestone at once.
    ApplyGameConfig(gameManager->LocalGameConfig().ChunkGeneratorSettings);
    gameManager->GameTimeSecondsElapsed()
        .Subscribe([this](int seconds) { OnPlayTimeChanged(seconds); })
        .AddTo(lifetime);
    IsInitialized = true;
}

void ChunkGenerator::ApplyGameConfig(const ChunkGeneratorSettings& settings) {
    // Durations serve as divisors for the progress, the bonus rate and the repeats of the last
    // milestone, so zero must be kept out.
    const auto takesNoTime = [](const auto& milestone) { return milestone.DurationSeconds <= 0; };
    if (settings.GeneratorMilestones.empty() || std::ranges::any_of(settings.GeneratorMilestones, takesNoTime)) {
        throw std::invalid_argument("the tray needs milestones, each of a second or more");
    }
    generatorMilestones = settings.GeneratorMilestones;
    spawnRules = settings.SpawnRules;  // A copy, since a rule remembers that it has fired.
    spawnDist = settings.ChunkSpawnDistance;
    clearDist = settings.ChunkClearDistance;
}

void ChunkGenerator::OnPlayTimeChanged(int seconds) {
    // The milestone is brought up to date first, since the bonus rate below is worked out from it.
    UpdateMilestone(seconds);
    const ChunkGeneratorMilestone& milestone = CurrentMilestone();
    // Spreads the bonuses still owed over the milestone's whole length: 3 wanted, 1 given and 20
    // seconds make the chance grow by 0.1 a second.
    bonusSpawnChanceSpeed =
        static_cast<float>(milestone.BonusesCount - bousSpawned[milestoneIndex.Value()]) / milestone.DurationSeconds;
    if (seconds % environmentTypeChangePeriodSec == 0) ChangeEnvironment();
    for (ChunkSpawnRule& rule : spawnRules) rule.condition.OnGameTimeChanged(seconds);
}

// Walks the list, taking off each duration that has passed. With milestones of 10 and 20 seconds,
// second 15 is 5 seconds into index 1. Second 31 is 1 second into index 2, the first repeat of the
// last milestone, and second 50 starts index 3.
void ChunkGenerator::UpdateMilestone(int seconds) {
    const int count = static_cast<int>(generatorMilestones.size());
    for (int i = 0; i < count; ++i) {
        if (seconds < generatorMilestones[i].DurationSeconds) return EnterMilestone(i, seconds);
        seconds -= generatorMilestones[i].DurationSeconds;
    }
    // The second at which the list runs out belongs to no milestone, and changes nothing.
    const int duration = generatorMilestones.back().DurationSeconds;
    if (seconds > 0) EnterMilestone(count + seconds / duration, seconds % duration);
}

void ChunkGenerator::EnterMilestone(int index, int secondsInto) {
    // The index goes first, because CurrentMilestone reads it for the two values below.
    milestoneIndex.Set(index);
    ScoreMultipler.Set(CurrentMilestone().ScoreMultipler);
    currentMilestoneProgress.Set(static_cast<float>(secondsInto) / CurrentMilestone().DurationSeconds);
}

const ChunkGeneratorMilestone& ChunkGenerator::CurrentMilestone() const {
    // Indices past the end belong to repeats and share the last entry's settings.
    return generatorMilestones[std::min<size_t>(milestoneIndex.Value(), generatorMilestones.size() - 1)];
}

// Picks a scenery at random and does nothing if it is the current one. Otherwise a transition
// chunk is laid at the end of the course, with as many lines as the course has there, and later
// chunks take the new scenery.
void ChunkGenerator::ChangeEnvironment() {
    const EnvironmentTypes next = Random::Pick(Sceneries);
    if (next == environmentType.Value()) return;
    if (!spawnedChunks.empty()) {
        const bool endsInTwoLines = LastChunkType() == SingleToDouble || HasTwoLines(LastChunkType());
        const Ref<Chunk> chunk = SpawnLink(endsInTwoLines ? EnviromentDoubleTransition : EnviromentSingleTransition);
        // SpawnChunk leaves transition chunks undressed, so the mixed scenery is put on here,
        // while environmentType still holds the old value.
        if (chunk) Dress(*chunk, TransitionEnvitomentType(environmentType.Value(), next));
    }
    environmentType.Set(next);
}

EnvironmentTypes ChunkGenerator::TransitionEnvitomentType(EnvironmentTypes from, EnvironmentTypes to) {
    // The mixed scenery is found by its enumerator's name, the two names joined by "To", so
    // renaming an enumerator can break the lookup and leave the old scenery in use.
    return ParseEnum<EnvironmentTypes>(EnumName(from) + "To" + EnumName(to)).value_or(from);
}

void ChunkGenerator::SetAllowSpawn(bool allow) {
    _allowSpawn = allow;
    // Old timers are dropped first, so allowing twice in a row does not double them.
    _spawnIterationDisposables.Clear();
    if (!allow) return;
    SpawnIteration();
    Every(SecondsBetweenSpawns).Subscribe([this] { SpawnIteration(); }).AddTo(_spawnIterationDisposables);
    Every(SecondsBetweenClears).Subscribe([this] { ClearIteration(); }).AddTo(_spawnIterationDisposables);
    Every(SecondsBetweenRules).Subscribe([this] { RuleIteration(); }).AddTo(_spawnIterationDisposables);
}

void ChunkGenerator::SpawnIteration() {
    // Adds one chunk, and a link if needed, per step. At a distance of 500, a course that ends at
    // x 900 grows once the player reaches x 400.
    if (CourseEnd().x - gameManager->PlayerPosition().x <= spawnDist) SpawnChunk();
}

void ChunkGenerator::RuleIteration() {
    for (ChunkSpawnRule& rule : spawnRules) {
        if (!rule.condition.CanBeConsumed()) continue;
        // Consumed before the spawn, so the rule counts as used even if no chunk comes of it.
        rule.condition.Consume();
        const ChunkDifficulty difficulty = GetRandomDifficultyFromChunkDifficultyDatas(rule.difficultyData);
        SpawnChunk(GetRandomChunkName(difficulty, {Single}).ChunkName());
    }
}

void ChunkGenerator::ClearIteration() {
    if (spawnedChunks.empty()) return;
    const Ref<Chunk> oldest = spawnedChunks[0];
    // Measured from the chunk's far end: with a distance of 90, a chunk that ends at x 100 goes
    // once the player reaches x 190. At most one goes per step.
    if (gameManager->PlayerPosition().x - oldest->EndWorldPosition().x < clearDist) return;
    spawnedChunks.RemoveAt(0);
    oldest->ReturnToPool();
}

// The next chunk is chosen before its link, because the link depends on both neighbours. A Double
// after a Single first gets a SingleToDouble, which moves the course's end on for the chunk
// itself.
void ChunkGenerator::SpawnChunk() {
    const bool isFirst = spawnedChunksTotalCount == 0;
    const ChunkDifficulty difficulty = GetRandomDifficultyFromChunkDifficultyDatas(CurrentMilestone().DifficultyData);
    // This reference outlasts the link's spawn because the catalogue is filled at wiring and not
    // changed by spawning.
    const ChunkGenData& entry =
        GetRandomChunkName(difficulty, isFirst ? std::vector{GameStart} : std::vector{Single, Double});
    if (!isFirst) {
        const ChunkTypes last = LastChunkType();
        if (HasOneLine(last) && entry.ChunkType == Double) SpawnLink(SingleToDouble);
        if (HasTwoLines(last) && entry.ChunkType == Single) SpawnLink(DoubleToSingle);
    }
    SpawnChunk(entry.ChunkName());
}

Ref<Chunk> ChunkGenerator::SpawnLink(ChunkTypes type) {
    // Links are looked up under the difficulty None, so a link template marked with another
    // difficulty is not a candidate.
    return SpawnChunk(GetRandomChunkName(ChunkDifficulty::None, {type}).ChunkName());
}

Ref<Chunk> ChunkGenerator::SpawnChunk(const std::string& name) {
    // An unknown name gives no chunk and leaves the course and the count as they were.
    const Ref<Chunk> chunk = _chunkPool->SpawnChunk(name, CourseEnd());
    if (!chunk) return nullptr;
    if (!IsTransition(chunk->chunkType)) Dress(*chunk, environmentType.Value());
    chunk->SpawnLevelObjects();

    // Linked before the chunk joins the list, while LastChunk still means its predecessor.
    if (const Ref<Chunk> last = LastChunk()) {
        chunk->PrevChunk.Set(last);
        last->NextChunk.Set(chunk);
    }
    ++spawnedChunksTotalCount;
    spawnedChunks.Add(chunk);
    return chunk;
}

void ChunkGenerator::Dress(Chunk& chunk, EnvironmentTypes scenery) {
    // An ordinary chunk that stands in for a transition is dressed twice.
    if (chunk.environment) chunk.environment->ReturnToPool();
    chunk.environment = _environmentPool->SpanwEnvironment(scenery, chunk.environmentsNames, chunk.Object().Position());
}

const ChunkGenerator::ChunkGenData& ChunkGenerator::GetRandomChunkName(
    ChunkDifficulty difficulty, const std::vector<ChunkTypes>& allowedTypes) const {
    std::vector<const ChunkGenData*> candidates;
    for (const ChunkGenData& entry : _chunkGenData) {
        const bool isAllowed = std::ranges::count(allowedTypes, entry.ChunkType) > 0;
        // A GameStart template fits whatever its difficulty, since the first chunk's difficulty is
        // rolled like the others.
        if (isAllowed && (entry.ChunkDifficulty == difficulty || entry.ChunkType == GameStart))
            candidates.push_back(&entry);
    }
    return candidates.empty() ? _chunkGenData.back() : *Random::Pick(candidates);
}

ChunkDifficulty ChunkGenerator::GetRandomDifficultyFromChunkDifficultyDatas(
    const std::vector<ChunkDifficultyData>& data) {
    if (data.empty()) return ChunkDifficulty::Easy;
    int total = 0;
    for (const ChunkDifficultyData& entry : data) total += entry.Weight;
    // With weights 1 and 3 the roll runs from 0 to 4: 0 and 1 fall to the first entry, 2 to 4 to
    // the second.
    int roll = Random::Range(0, total + 1);
    for (const ChunkDifficultyData& entry : data) {
        roll -= entry.Weight;
        if (roll <= 0) return entry.Difficulty;
    }
    return data.front().Difficulty;
}

std::vector<ChunkTypes> ChunkGenerator::GetMatchChunkTypes2(ChunkTypes prev) {
    switch (prev) {
        case Single:
        case EnviromentSingleTransition: return {Single, SingleToDouble, EnviromentSingleTransition};
        case SingleToDouble: return {Double, EnviromentDoubleTransition};
        case Double: return {Double, DoubleToSingle, EnviromentDoubleTransition};
        case DoubleToSingle: return {Single, EnviromentSingleTransition};
        case EnviromentDoubleTransition: return {Double, EnviromentDoubleTransition, DoubleToSingle};
        case GameStart: return {Single};
    }
    return {};
}

Ref<Chunk> ChunkGenerator::LastChunk() const {
    return spawnedChunks.empty() ? nullptr : spawnedChunks[spawnedChunks.Count() - 1];
}

// An empty course counts as one line, and CourseEnd puts its first chunk at the origin.
ChunkTypes ChunkGenerator::LastChunkType() const { return LastChunk() ? LastChunk()->chunkType : Single; }

Vec3 ChunkGenerator::CourseEnd() const { return LastChunk() ? LastChunk()->EndWorldPosition() : Vec3(0); }

Ref<Chunk> ChunkGenerator::GetChunkOnPositionX(float x) const {
    Ref<Chunk> found;
    for (const auto& chunk : spawnedChunks) {
        // Relies on the list being in order of x. With starts at 0, 50 and 100, x 70 stops at the
        // third and gives the second.
        if (chunk->Object().Position().x > x) break;
        found = chunk;
    }
    return found;
}

Ref<LevelObjectBase> ChunkGenerator::SpawnLevelObject(const std::string& levelObjectName, Vec3 position) {
    return _levelObjectsPool->SpawnLevelObject(levelObjectName, position);
}

void ChunkGenerator::StopLevelObjects() {
    for (const auto& chunk : spawnedChunks) chunk->StopLevelObjects();
}

void ChunkGenerator::BreakObstaclesBetween(float fromX, float toX) {
    for (const auto& chunk : spawnedChunks) {
        for (const auto& levelObject : chunk->SpawnedLevelObjects()) {
            const float x = levelObject->Object().Position().x;
            // Both ends are included, and fromX must be the smaller, or nothing matches.
            if (x >= fromX && x <= toX && !levelObject->IsBrokenByPlayer()) levelObject->BreakObstacles();
        }
    }
}

void ChunkGenerator::OnFrame() {
    if (!IsInitialized || !_allowSpawn || !_chunkPool || !_chunkPool->IsInitialized) return;
    // The bonus pause and chance stand still outside active play, while waking and counting go on
    // as long as spawning is allowed.
    if (gameManager->IsMinigameStateActive()) {
        bonusSpawnPauseTimeElpased += Time::Delta();
        bonusSpawnChance = Clamp01(bonusSpawnChance + bonusSpawnChanceSpeed * Time::Delta());
    }
    const Vec3 player = gameManager->PlayerPosition();
    for (const auto& chunk : spawnedChunks) {
        chunk->TryToTrigger(player);
        CountPassedObstacles(*chunk, player.x);
    }
}

void ChunkGenerator::CountPassedObstacles(const Chunk& chunk, float playerX) {
    for (const auto& levelObject : chunk.SpawnedLevelObjects()) {
        if (!levelObject->HasObstacles() || levelObject->IsPassedByPlayer) continue;
        if (levelObject->Object().Position().x >= playerX) continue;
        // The flag makes each obstacle count once, although this runs every frame.
        levelObject->IsPassedByPlayer = true;
        gameManager->IncreaseGameDataParam("OBSTACLECOUNT", 1);
    }
}

bool ChunkGenerator::AllowBonusSpawn() {
    const float roll = Random::Value();
    // The comparison is strict, so a chance of 0 is refused even on a roll of 0.
    if (bonusSpawnPauseTimeElpased < bonusSpawnPauseTime || bonusSpawnChance <= roll) return false;
    bonusSpawnPauseTimeElpased = 0;
    bonusSpawnChance = 0;
    // Counted under the current milestone, which lowers the rate at the next second's update.
    ++bousSpawned[milestoneIndex.Value()];
    return true;
}

void ChunkGenerator::Reset() {
    for (const auto& chunk : spawnedChunks) chunk->ReturnToPool();
    bousSpawned.clear();
    spawnedChunks.Clear();
    // A zero count makes the next chunk a GameStart, and the emptied list puts it at the origin
    // again.
    spawnedChunksTotalCount = 0;
}

}  // namespace TrayGame
