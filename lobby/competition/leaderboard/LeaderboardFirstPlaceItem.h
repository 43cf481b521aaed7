/// The leader's card above the list, with the challenge's description or, while the leader may not win again, how
/// many days remain until it may.
#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "server/model/LeaderboardUser.h"

namespace Lobby::Controller {
class ChallengeController;
class ChallengesController;
class ServerTimeController;
}  // namespace Lobby::Controller
class Text;

class LeaderboardFirstPlaceItem : public Component {
public:
    Ref<Text> _nickname, _score, _description, _notAvailableText;

    /// Steps of `stepMinutes` from `now` until `end` is no longer ahead. A zero step counts as one step.
    static int StepsUntil(DateTime now, DateTime end, int stepMinutes);

    void Init(const Ref<Lobby::Controller::ServerTimeController>& serverTime,
              const Ref<Lobby::Controller::ChallengesController>& challenges, const Lifetime& lifetime);
    /// Without a row the card hides.
    void SetUser(const Lobby::Model::Generated::LeaderboardUserPtr& row,
                 const Ref<Lobby::Controller::ChallengeController>& controller);
    void OnChallengePeriodStarts(const std::string& name);

private:
    void RefreshNotAvailableText();
    static std::string PrizeWordOf(const std::string& type);

    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    Ref<Lobby::Controller::ChallengesController> _challengesController;
    Ref<Lobby::Controller::ChallengeController> _currentChallengeController;
    Lobby::Model::Generated::LeaderboardUserPtr _currentData;
    std::string _prizeTypeLoc;
};
