/// A milestone's row in a leaderboard, before the places that it pays for: its name and what it pays.
#pragma once

#include "engine/scene/Component.h"
#include "server/model/Balance.h"

class Text;

class LeaderboardMilestoneRewardItem : public Component {
public:
    Ref<Text> _count;

    void SetReward(const std::string& rewardName, int count);
};

class LeaderboardMilestoneScrollItem : public Component {
public:
    struct RewardPrototype {
        std::string Name;  ///< A wallet name, "ticket" or "spin".
        Ref<SceneObject> Prototype;
    };

    Ref<Text> _milestoneName;
    std::vector<RewardPrototype> _rewardPrototypes;
    float _height = 95;

    /// Returns the row's height. A reward without a template is left out.
    float SetData(const std::string& name, const std::vector<Lobby::Model::Generated::BalancePtr>& rewards);
};
