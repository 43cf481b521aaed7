/// The observable player, with the changes that the client makes between two replies.
#pragma once

#include "server/model/UserReactiveFields.h"

namespace Lobby::Model::Generated {

class UserReactive : public UserReactiveFields {
public:
    void AddReward(const RewardPtr& r);
    void ChangeNickname(std::string nickname);
    void PurchaseCompleted();
};

}  // namespace Lobby::Model::Generated
