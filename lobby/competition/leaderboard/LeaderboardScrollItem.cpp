/*
 * Turns one leaderboard entry into label texts and shows the marker that fits the change of place.
 * SetUser fills the row and asks ShiftOf which marker applies. GetPosition reads the place back
 * from the label, so the label's text is the row's own record of its place.
 */
#include "lobby/competition/leaderboard/LeaderboardScrollItem.h"

#include <charconv>

#include "app/text/TextProvider.h"
#include "engine/ui/Text.h"

LeaderboardScrollItem::ShiftType LeaderboardScrollItem::ShiftOf(const std::optional<int32_t>& shift) {
    if (!shift) return ShiftType::None;
    if (*shift == 0) return ShiftType::Equals;
    return *shift > 0 ? ShiftType::Positive : ShiftType::Negative;
}

float LeaderboardScrollItem::SetUser(const Lobby::Model::Generated::LeaderboardUser& data, bool isMaxScoreChallenge) {
    if (_positionLabel) {
        _positionLabel->SetLiteralText(data.Position == NoPosition ? "--" : std::to_string(data.Position));
    }
    if (_playerName) _playerName->SetLiteralText(TextProvider::GetNickname(data.Nickname, data.Id));
    if (_points) {
        const std::optional<int32_t> points = isMaxScoreChallenge ? data.MaxPoints : data.TotalPoints;
        // A missing score leaves the label empty, a score of 0 shows "--", and 250 shows "250".
        _points->SetLiteralText(!points ? "" : *points == 0 ? "--" : std::to_string(*points));
    }
    const ShiftType kind = ShiftOf(data.Shift);
    if (!_rootShiftItems) return itemHeight;
    _rootShiftItems->SetActive(kind != ShiftType::None);
    if (kind == ShiftType::None) return itemHeight;
    for (const PositionShiftItem& item : _shiftItems) {
        if (item.Root) item.Root->SetActive(item.Type == kind);
        if (item.Type == kind && item.Label) {
            // to_string writes the minus itself, so just a gain needs a sign added: 3 gives "+3",
            // -2 gives "-2", 0 gives "0".
            item.Label->SetLiteralText((*data.Shift > 0 ? "+" : "") + std::to_string(*data.Shift));
        }
    }
    return itemHeight;
}

int LeaderboardScrollItem::GetPosition() const {
    if (!_positionLabel) return 0;
    const std::string& text = _positionLabel->GetText();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to parse, so "--" and an empty label both give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
