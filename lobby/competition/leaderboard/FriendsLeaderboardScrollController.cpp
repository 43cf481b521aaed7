/*
 * Looks up the daily challenge's controller when the dependencies arrive and keeps it; without a
 * ChallengesController there is nothing to look up.
 */
#include "lobby/competition/leaderboard/FriendsLeaderboardScrollController.h"

#include "lobby/controllers/ChallengesController.h"

using namespace Lobby::Controller;

void FriendsLeaderboardScrollController::DependencyInitialize(IDependencyContainer& container, const Lifetime&) {
    _challengesController = container.GetService<ChallengesController>();
    if (_challengesController)
        _selectedChallengeController = _challengesController->GetChallengeController(ChallengeType::Daily);
}
