/// Picks the line of encouragement that a challenge's result shows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/wiring/Dependency.h"
#include "minigames/framework/IMinigameManager.h"

struct PlayerReinforcementMessageData {
    struct DataEntry {
        std::string Id;
        glm::ivec2 ScoresRange{0};               ///< Lowest and highest. No upper bound unless y is above x.
        std::vector<std::string> MinigameNames;  ///< Keys; empty for all.
        bool FriendsRequired = false;            ///< Such a line is never chosen.

        bool IsScoresMatch(int curScores) const;
    };

    std::vector<DataEntry> _entries;

    /// The game's own table. Throws if it is damaged.
    static std::shared_ptr<PlayerReinforcementMessageData> Load();

    const std::vector<DataEntry>& Entries() const { return _entries; }
};

class PlayerReinforcementMessageManager : public Component, public IDependency, public ITypeProvider {
public:
    std::shared_ptr<PlayerReinforcementMessageData> _messageData;

    /// One of the lines that fit the minigame and the score, or the empty text.
    std::string GetMessage(int score) const;
    /// Replaces each "{NAME}" by a random percentage, by that value of the run's game data, or else by 0.
    std::string FillPlaceholders(std::string text) const;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    bool Fits(const PlayerReinforcementMessageData::DataEntry& entry, int score) const;
    int ValueOf(const std::string& placeholder) const;

    Ref<IMinigameManager> _minigameManager;
};
