/*
 * Keeps one score record per character slot and ranks the records on demand. A record's id is the
 * slot's index in `playerControllers`, given when the register is created; sorting moves only the
 * records, so lookups go by id and not by position. A kicked character's slot is emptied but not
 * removed, which keeps the ids of the others valid.
 */
#include "minigames/dunk/PlayersAggregator.h"

#include <algorithm>

#include "minigames/dunk/PlayerController.h"

namespace Dunk {

void PlayersAggregator::OnCreate() {
    // With a register already in place, this one destroys its own object and returns before it
    // builds a record.
    if (*instance) {
        Destroy(Ref(&Object()));
        return;
    }
    instance = this;
    playersData.clear();
    for (int index = 0; index < static_cast<int>(playerControllers.size()); ++index) {
        auto data = std::make_shared<PlayerData>(PlayerData{.playerName = "You", .playerId = index});
        playersData.push_back(data);
        const Ref<PlayerController>& character = playerControllers[index];
        if (character && character->isPlayer) {
            _mainPlayer = character;
            _mainPlayerData = data;
        }
    }
}

// Goes by way of the slot index, so the character must still be in its slot; a kicked one gives
// null.
std::shared_ptr<PlayerData> PlayersAggregator::GetPlayerData(const PlayerController& character) const {
    const auto slot = std::ranges::find_if(
        playerControllers, [&](const Ref<PlayerController>& entry) { return entry && &*entry == &character; });
    if (slot == playerControllers.end()) return nullptr;
    return GetPlayerData(static_cast<int>(slot - playerControllers.begin()));
}

std::shared_ptr<PlayerData> PlayersAggregator::GetPlayerData(int playerID) const {
    const auto found = std::ranges::find_if(playersData, [&](const auto& data) { return data->playerId == playerID; });
    return found == playersData.end() ? nullptr : *found;
}

void PlayersAggregator::SortByScore() {
    // An insertion sort, so that equal scores keep their order.
    for (std::size_t next = 1; next < playersData.size(); ++next) {
        for (std::size_t at = next; at > 0 && playersData[at - 1]->score < playersData[at]->score; --at)
            std::swap(playersData[at - 1], playersData[at]);
    }
}

// Scores of 2, 5 and 5 for ids 0, 1 and 2 sort to ids 1, 2, 0, so id 1 wins the tie because it
// stood first. The result is null if the slot is empty.
Ref<PlayerController> PlayersAggregator::Winner() {
    SortByScore();
    if (playersData.empty()) return nullptr;
    const int id = playersData.front()->playerId;
    return id < static_cast<int>(playerControllers.size()) ? playerControllers[id] : nullptr;
}

Ref<PlayerController> PlayersAggregator::Looser() {
    SortByScore();
    if (playersData.empty()) return nullptr;
    const int id = playersData.back()->playerId;
    return id < static_cast<int>(playerControllers.size()) ? playerControllers[id] : nullptr;
}

void PlayersAggregator::KickPlayer(const Ref<PlayerController>& character) {
    if (!character) return;
    // The record is looked up before the slot is cleared, because the lookup finds the character
    // through its slot. Once moved to the kicked list, it no longer counts in the ranking.
    if (const std::shared_ptr<PlayerData> data = GetPlayerData(*character)) {
        std::erase(playersData, data);
        kickedPlayersData.push_back(data);
    }
    for (Ref<PlayerController>& slot : playerControllers) {
        if (slot && &*slot == &*character) slot = nullptr;
    }
    Destroy(Ref(&character->Object()));
}

void PlayersAggregator::ActivateUsers() {
    for (const Ref<PlayerController>& character : playerControllers) {
        if (character) character->Object().SetActive(true);
    }
}

}  // namespace Dunk
