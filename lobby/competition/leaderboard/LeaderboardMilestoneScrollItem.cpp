/*
 * Builds a milestone row by copying, for each reward paid, the template whose name matches its
 * type, then hides the templates so that only the copies show.
 */
#include "lobby/competition/leaderboard/LeaderboardMilestoneScrollItem.h"

#include "app/text/TextProvider.h"
#include "engine/ui/Text.h"

void LeaderboardMilestoneRewardItem::SetReward(const std::string&, int count) {
    if (_count) _count->SetLiteralText(std::to_string(count));
}

float LeaderboardMilestoneScrollItem::SetData(const std::string& name,
                                              const std::vector<Lobby::Model::Generated::BalancePtr>& rewards) {
    if (_milestoneName) _milestoneName->SetText(TextProvider::GetChallengeMilestoneName(name));
    for (const auto& balance : rewards) {
        if (!balance) continue;
        // Balances are not merged: a type found in two of them gets two copies, each with its own
        // count.
        for (const auto& [type, count] : balance->GetNotEmptyPairs()) {
            const auto found = std::ranges::find(_rewardPrototypes, type, &RewardPrototype::Name);
            if (found == _rewardPrototypes.end() || !found->Prototype) continue;
            SceneObject& copy = Instantiate(*found->Prototype, found->Prototype->Parent());
            // The template may already be inactive from an earlier call, so the copy is switched
            // on explicitly.
            copy.SetActive(true);
            if (const auto item = copy.GetComponent<LeaderboardMilestoneRewardItem>()) item->SetReward(type, count);
        }
    }
    for (const RewardPrototype& prototype : _rewardPrototypes) {
        if (prototype.Prototype) prototype.Prototype->SetActive(false);
    }
    return _height;
}
