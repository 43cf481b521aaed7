/*
 * Applies local changes to the observable player by updating its properties.
 */
#include "server/model/UserReactive.h"

#include "engine/math/Math.h"
#include "server/model/Reward.h"

namespace Lobby::Model::Generated {

void UserReactive::AddReward(const RewardPtr& r) {
    // A reward without a balance changes nothing, since `Add` returns early on null.
    if (r) Balance.Add(r->Balance);
}

void UserReactive::ChangeNickname(std::string nickname) { _nickname.Set(std::move(nickname)); }

void UserReactive::PurchaseCompleted() { _purchasesCount.Set(WrappingAdd(_purchasesCount.Value(), 1)); }

}  // namespace Lobby::Model::Generated
