/*
 * Turns the run's live values into lines of debug text. Setup subscribes each label to its source,
 * and a lambda rewrites the label when a value arrives. The speed label's subscription belongs to
 * playerDisposable and the others to the component's lifetime, since the player can be replaced
 * within that time.
 */
#include "minigames/tray/hud/TrayGameDebugInfo.h"

#include "engine/ui/Text.h"
#include "minigames/tray/GameManager.h"
#include "minigames/tray/course/ChunkGenerator.h"
#include "minigames/tray/player/PlayerController.h"

// Boost.Describe reports only the enumerators listed here, so one added to the enum must be added
// here too.
BOOST_DESCRIBE_ENUM(MinigameModificators, Immortality, Shield, TimeSlow, GoldVision, ForceWave, ItemsAdd, ForceUp,
                    Shield2, GoldVision2)

namespace TrayGame {

void TrayGameDebugInfo::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    gameManager = container.GetService<GameManager>();
    // Read once, at setup: a later change of the flag does not show or hide the lines.
    debugInfoRoot->SetActive(*GameManager::DrawChunkDebugInfo);
    gameManager->GameTimeSecondsElapsed()
        .Subscribe([this](int seconds) { playTimeLabel->SetText(fmt::format("PlayTime: {}", seconds)); })
        .AddTo(lifetime);
    gameManager->ModificatorsChanged().Subscribe([this] { ShowModificators(); }).AddTo(lifetime);
    ShowModificators();
    Follow(*container.GetService<ChunkGenerator>(), lifetime);
    gameManager->PlayerController().Subscribe([this](const auto& player) { Follow(player); }).AddTo(lifetime);
}

void TrayGameDebugInfo::Follow(const ChunkGenerator& generator, const Lifetime& lifetime) {
    // Rounds up, so 0.504 reads as 51%, and 0.991 already reads as 100%.
    const auto describe = [](int index, float progress) {
        return fmt::format("Milestone: {}: {}%", index, CeilToInt(progress * 100));
    };
    generator.milestoneIndex.CombineLatest(generator.currentMilestoneProgress, describe)
        .Subscribe([this](const std::string& text) { milestoneInfoLabel->SetText(text); })
        .AddTo(lifetime);
    generator.ScoreMultipler
        .Subscribe([this](float rate) { scoreMultipler->SetText(fmt::format("ScoreMult: {:.1f}", rate)); })
        .AddTo(lifetime);
}

// Dropping the old player's subscription first keeps two players from writing to one label. With
// no player the label keeps its last text.
void TrayGameDebugInfo::Follow(const Ref<PlayerController>& player) {
    playerDisposable.Clear();
    if (!player) return;
    player->MovementSpeedCurrentInt
        .Subscribe([this](int speed) { playerSpeedLabel->SetText(fmt::format("Speed: {}", speed)); })
        .AddTo(playerDisposable);
}

// Rebuilds the whole line, so a kind that has gone drops out. Two kinds read as
// "[Shield][TimeSlow]".
void TrayGameDebugInfo::ShowModificators() {
    std::string text;
    for (const auto& [kind, sources] : gameManager->Modificators()) text += fmt::format("[{}]", EnumName(kind));
    modificatorsLabel->SetText(text);
}

}  // namespace TrayGame
