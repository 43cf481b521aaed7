/*
 * Folds rewards into one total, collecting their ids and senders along the way.
 */
#include "lobby/controllers/AggregateReward.h"

#include "engine/math/Math.h"
#include "lobby/controllers/RewardController.h"

namespace Lobby::Controller {

void AggregateReward::Add(const Schema::RewardPtr& reward) {
    Ids.push_back(reward->Id);
    AddFriend(reward);
    // A reward without a balance still counts through its id and sender.
    if (!reward->Balance) return;
    for (const auto& [name, count] : reward->Balance->GetNotEmptyPairs()) {
        int& sum = Balance.dictionaryBalance[name];
        sum = WrappingAdd(sum, count);
    }
}

void AggregateReward::AddFriend(const Schema::RewardPtr& reward) {
    bool admin = false;
    const int id = RewardController::GetFriendId(reward, admin);
    // Admins and non-positive ids are left out; a friend who sent two rewards is listed twice.
    if (id > 0 && !admin) FriendIds.push_back(id);
}

}  // namespace Lobby::Controller
