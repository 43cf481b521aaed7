/// The register of the characters on the court and their scores, for a game of several players or teams.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ClassWide.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Dunk {

class PlayerController;

struct PlayerData {
    std::string playerName;
    int playerId = 0;  ///< The index of the character in the register.
    Color color = Color::White;
    int score = 0;
    int team = 0;
};

class PlayersAggregator : public Component {
public:
    static inline ClassWide<Ref<PlayersAggregator>> instance;

    std::vector<Ref<PlayerController>> playerControllers;

    Ref<PlayerController> MainPlayer() const { return _mainPlayer; }
    std::shared_ptr<PlayerData> MainPlayerData() const { return _mainPlayerData; }
    const std::vector<std::shared_ptr<PlayerData>>& PlayersData() const { return playersData; }
    const std::vector<std::shared_ptr<PlayerData>>& KickedPlayersData() const { return kickedPlayersData; }

    std::shared_ptr<PlayerData> GetPlayerData(const PlayerController& character) const;
    std::shared_ptr<PlayerData> GetPlayerData(int playerID) const;
    /// Sorts the register by score, highest first, and gives the character at the top or the bottom.
    Ref<PlayerController> Winner();
    Ref<PlayerController> Looser();
    void KickPlayer(const Ref<PlayerController>& character);
    void ActivateUsers();

    void OnCreate() override;

private:
    void SortByScore();

    std::vector<std::shared_ptr<PlayerData>> playersData, kickedPlayersData;
    Ref<PlayerController> _mainPlayer;
    std::shared_ptr<PlayerData> _mainPlayerData;
};

}  // namespace Dunk
