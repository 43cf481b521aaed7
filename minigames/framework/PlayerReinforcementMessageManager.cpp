/*
 * Filters the table by minigame and score, draws one id at random from the lines that fit, has
 * TextProvider look up its text and then fills in the numbers. `_messageData` has to be set before
 * a message is asked for, since nothing here loads it on demand. The minigame manager is used
 * twice, for its key in the filter and for its game data in the placeholders, and both uses cope
 * without one.
 */
#include "minigames/framework/PlayerReinforcementMessageManager.h"

#include "app/text/TextProvider.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/storage/Assets.h"

bool PlayerReinforcementMessageData::DataEntry::IsScoresMatch(int curScores) const {
    // Both ends count: {10, 20} takes 20 and refuses 21. {50, 0} and {50, 50} have no upper end,
    // so they take 50 and everything above.
    return curScores >= ScoresRange.x && (ScoresRange.y <= ScoresRange.x || curScores <= ScoresRange.y);
}

std::shared_ptr<PlayerReinforcementMessageData> PlayerReinforcementMessageData::Load() {
    constexpr auto File = "tables/encouragement.json";
    auto data = std::make_shared<PlayerReinforcementMessageData>();
    try {
        for (const Json& row : Json::parse(Assets::Read(File))) {
            // Only the id is required. A row without scores gets {0, 0}, which fits every score
            // from 0 up.
            data->_entries.push_back({.Id = row.at("id"),
                                      .ScoresRange = {row.value("lowestScore", 0), row.value("highestScore", 0)},
                                      .MinigameNames = row.value("minigames", std::vector<std::string>()),
                                      .FriendsRequired = row.value("friendsRequired", false)});
        }
    } catch (const std::exception&) {
        // One bad row, such as one without an id, fails the whole table, so a caller never gets
        // half of it.
        Assets::ReportDamaged(File);
        throw;
    }
    return data;
}

void PlayerReinforcementMessageManager::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _minigameManager = container.GetService<IMinigameManager>();
}

std::string PlayerReinforcementMessageManager::GetMessage(int score) const {
    if (!_messageData) return {};

    std::vector<std::string> ids;
    for (const auto& entry : _messageData->Entries()) {
        if (Fits(entry, score)) ids.push_back(entry.Id);
    }
    if (ids.empty()) return {};
    return FillPlaceholders(TextProvider::GetPositivePlayerReinforcementMessage(Random::Pick(ids)));
}

std::string PlayerReinforcementMessageManager::FillPlaceholders(std::string text) const {
    while (true) {
        const std::size_t open = text.find('{');
        const std::size_t close = text.find('}');
        // A missing '{' is npos, the largest value, so the second test also ends the loop when no
        // '{' is left.
        if (close == std::string::npos || close < open) return text;

        const std::string name = text.substr(open + 1, close - open - 1);
        text = Strings::Replace(text, "{" + name + "}", std::to_string(ValueOf(name)));
    }
}

bool PlayerReinforcementMessageManager::Fits(const PlayerReinforcementMessageData::DataEntry& entry, int score) const {
    // A line without names fits even when there is no manager; a line with names then fits
    // nowhere.
    const bool isForThisGame =
        entry.MinigameNames.empty() ||
        (_minigameManager && std::ranges::count(entry.MinigameNames, _minigameManager->MinigameKey()) > 0);
    return isForThisGame && entry.IsScoresMatch(score) && !entry.FriendsRequired;
}

int PlayerReinforcementMessageManager::ValueOf(const std::string& placeholder) const {
    if (placeholder == "RANDOMPERCENT1") return Random::Range(1, 10);
    if (placeholder == "RANDOMPERCENT2") return Random::Range(10, 50);
    if (placeholder == "RANDOMPERCENT3" || placeholder == "RANDOMPERCENT4") return Random::Range(65, 85);
    if (!_minigameManager) return 0;

    const auto& data = _minigameManager->MinigameData();
    const auto found = data.find(placeholder);
    // An unknown name becomes 0, so the braces still leave the text and the loop in
    // FillPlaceholders can end.
    return found == data.end() ? 0 : found->second;
}
