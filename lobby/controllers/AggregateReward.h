/// Several rewards that are shown as one.
#pragma once

#include <vector>

#include "server/model/AggregateBalance.h"
#include "server/model/Names.h"

namespace Lobby::Controller {

struct AggregateReward {
    Schema::AggregateBalance Balance;
    std::vector<int> Ids;
    std::vector<int> FriendIds;
    std::string Source;
    std::string Status;
    std::string Type;

    int rewardCount() const { return static_cast<int>(Ids.size()); }

    void Add(const Schema::RewardPtr& reward);
    /// Notes the sender, when that is a player.
    void AddFriend(const Schema::RewardPtr& reward);
};

}  // namespace Lobby::Controller
