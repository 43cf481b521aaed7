/// The tray's tuning. The field names are the keys of its JSON text.
#pragma once

#include <string>
#include <vector>

#include "minigames/tray/ChunkKinds.h"

namespace TrayGame {

struct ChunkDifficultyData {
    ChunkDifficulty Difficulty = ChunkDifficulty::Easy;
    int Weight = 0;
};

struct ChunkGeneratorMilestone {
    int DurationSeconds = 0;
    std::vector<ChunkDifficultyData> DifficultyData;
    float ScoreMultipler = 0;  ///< Points a second for each item.
    int BonusesCount = 0;
};

struct ChunkSpawnCondition {
    virtual ~ChunkSpawnCondition() = default;
    virtual bool CanBeConsumed() const { return true; }
};

/// Holds once in a scene, from a play time on.
struct ChunkSpawnTimeCondition : ChunkSpawnCondition {
    int TrigerPlayTime = 0;  ///< Seconds.
    bool consumed = false;
    int seconds = 0;

    bool CanBeConsumed() const override { return !consumed && seconds >= TrigerPlayTime; }
    void Consume() { consumed = true; }
    void OnGameTimeChanged(int playSeconds) { seconds = playSeconds; }
};

/// An extra one-line chunk. It gets no connector.
struct ChunkSpawnRule {
    ChunkSpawnTimeCondition condition;
    std::vector<ChunkDifficultyData> difficultyData;
};

struct ChunkGeneratorSettings {
    std::vector<ChunkGeneratorMilestone> GeneratorMilestones;  ///< In play order. The last one repeats.
    std::vector<ChunkSpawnRule> SpawnRules;
    float ChunkSpawnDistance = 0;
    float ChunkClearDistance = 0;
};

struct PlayerSettings {
    float Gravity = 0;  ///< Negative is down.
    float JumpHeight = 0;
    float JumpForcePercentReduction = 0;  ///< The fraction of a jump that each further item loses.
    float MovementSpeed = 0;
    float PositionChangeSpeedMultipler = 0;  ///< The gain of the pull towards a line's z.
    int ItemsInitialCount = 0;
    float ItemsInterval = 0;
    int LinesInitialCount = 0;  ///< 0 gives one line.
    float LinesXOffset = 0;
    float ShieldJumpMultipler = 0;
};

struct TrayGameConfig {
    TrayGame::ChunkGeneratorSettings ChunkGeneratorSettings;
    TrayGame::PlayerSettings PlayerSettings;
};

struct ConfigScriptable {
    TrayGameConfig Config;

    /// Missing keys keep a new record's values; a difficulty is its number or its name. Throws for damaged text, and
    /// then changes nothing.
    void UpdateData(const std::string& json);
};

}  // namespace TrayGame
