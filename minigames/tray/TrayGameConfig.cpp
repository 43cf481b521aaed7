/*
 * Turns the configuration's JSON text into the tuning records. UpdateData parses the text and
 * reads the two top sections; from there ReadMember and the from_json overloads call one another
 * down to the single values. Each level writes over a record that already holds its defaults, so a
 * partial text is enough.
 */
#include "minigames/tray/TrayGameConfig.h"

#include "engine/core/Json.h"

namespace TrayGame {

namespace {
// An absent key and an explicit null are treated alike: the field is not touched. A value of the
// wrong type is not skipped, and the library's exception passes up through UpdateData.
template <class T>
void ReadMember(const Json& record, const char* key, T& field) {
    if (const Json* member = FindMember(record, key); member && !member->is_null()) member->get_to(field);
}
}  // namespace

// The JSON library finds these by their name, in the records' own namespace.

static void from_json(const Json& json, ChunkDifficulty& difficulty) {
    // Numbers follow the enum's order from 0, so 2 and "Hard" give the same difficulty. Moving an
    // enumerator would change what stored numbers mean.
    const auto known = json.is_string() ? ParseEnum<ChunkDifficulty>(json.get<std::string>())
                                        : static_cast<ChunkDifficulty>(json.get<int>());
    if (!known) throw std::invalid_argument("no such difficulty: " + ToJsonText(json));
    difficulty = *known;
}

static void from_json(const Json& json, ChunkDifficultyData& data) {
    ReadMember(json, "Difficulty", data.Difficulty);
    ReadMember(json, "Weight", data.Weight);
}

static void from_json(const Json& json, ChunkGeneratorMilestone& milestone) {
    ReadMember(json, "DurationSeconds", milestone.DurationSeconds);
    // Replaces the whole list when the key is there; without it the list stays empty.
    ReadMember(json, "DifficultyData", milestone.DifficultyData);
    ReadMember(json, "ScoreMultipler", milestone.ScoreMultipler);
    ReadMember(json, "BonusesCount", milestone.BonusesCount);
}

static void from_json(const Json& json, ChunkSpawnTimeCondition& condition) {
    // The other two fields, consumed and seconds, are progress within a scene and not tuning, so
    // they are not read and start at false and 0.
    ReadMember(json, "TrigerPlayTime", condition.TrigerPlayTime);
}

static void from_json(const Json& json, ChunkSpawnRule& rule) {
    ReadMember(json, "condition", rule.condition);
    ReadMember(json, "difficultyData", rule.difficultyData);
}

static void from_json(const Json& json, ChunkGeneratorSettings& settings) {
    ReadMember(json, "GeneratorMilestones", settings.GeneratorMilestones);
    ReadMember(json, "SpawnRules", settings.SpawnRules);
    ReadMember(json, "ChunkSpawnDistance", settings.ChunkSpawnDistance);
    ReadMember(json, "ChunkClearDistance", settings.ChunkClearDistance);
}

static void from_json(const Json& json, PlayerSettings& settings) {
    ReadMember(json, "Gravity", settings.Gravity);
    ReadMember(json, "JumpHeight", settings.JumpHeight);
    ReadMember(json, "JumpForcePercentReduction", settings.JumpForcePercentReduction);
    ReadMember(json, "MovementSpeed", settings.MovementSpeed);
    ReadMember(json, "PositionChangeSpeedMultipler", settings.PositionChangeSpeedMultipler);
    ReadMember(json, "ItemsInitialCount", settings.ItemsInitialCount);
    ReadMember(json, "ItemsInterval", settings.ItemsInterval);
    ReadMember(json, "LinesInitialCount", settings.LinesInitialCount);
    ReadMember(json, "LinesXOffset", settings.LinesXOffset);
    ReadMember(json, "ShieldJumpMultipler", settings.ShieldJumpMultipler);
}

void ConfigScriptable::UpdateData(const std::string& json) {
    const std::optional<Json> document = ParseJson(json);
    if (!document) throw std::invalid_argument("the tray's configuration is not JSON");
    // Filled apart from Config and moved in as the last step, so an exception on the way leaves
    // the old tuning whole. Starting from a new record also means that a key dropped from the text
    // falls back to its default and does not keep the value of an earlier update.
    TrayGameConfig read;
    ReadMember(*document, "ChunkGeneratorSettings", read.ChunkGeneratorSettings);
    ReadMember(*document, "PlayerSettings", read.PlayerSettings);
    Config = std::move(read);
}

}  // namespace TrayGame
