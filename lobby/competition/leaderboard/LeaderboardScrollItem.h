/// One player's row in a leaderboard: place, name, points and how the place has changed.
#pragma once

#include "engine/core/EnumNames.h"
#include "server/model/LeaderboardUser.h"
#include "ui/widgets/PoolableObject.h"

class Text;

class LeaderboardScrollItem : public PoolableObject {
public:
    enum class ShiftType { None, Equals, Positive, Negative };
    BOOST_DESCRIBE_NESTED_ENUM(ShiftType, None, Equals, Positive, Negative)

    /// The place of a player who has none yet.
    static constexpr int NoPosition = 2147483647;

    struct PositionShiftItem {
        ShiftType Type = ShiftType::None;
        Ref<SceneObject> Root;
        Ref<Text> Label;
    };

    Ref<Text> _positionLabel, _playerName, _points;
    float itemHeight = 100;
    std::vector<PositionShiftItem> _shiftItems;
    Ref<SceneObject> _rootShiftItems;

    static ShiftType ShiftOf(const std::optional<int32_t>& shift);

    /// Returns the row's height.
    float SetUser(const Lobby::Model::Generated::LeaderboardUser& data, bool isMaxScoreChallenge);
    /// The number in the place label, 0 when it is not one.
    int GetPosition() const;
};
