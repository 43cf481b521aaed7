/// The place kept for a list of the player's friends beside the leaderboard. It shows nothing yet.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/scene/Component.h"

namespace Lobby::Controller {
class ChallengeController;
class ChallengesController;
}  // namespace Lobby::Controller
class LeaderboardScrollItem;

class FriendsLeaderboardScrollController : public Component, public IDependency {
public:
    Ref<SceneObject> _contentRoot;
    Ref<LeaderboardScrollItem> _itemsPrototype;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override {}

private:
    Ref<Lobby::Controller::ChallengesController> _challengesController;
    Ref<Lobby::Controller::ChallengeController> _selectedChallengeController;
};
