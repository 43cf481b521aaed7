/// Makes up sample messages for the ticker.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/core/EnumNames.h"
#include "lobby/controllers/Names.h"
#include "server/model/OnlineNotification.h"

// The order carries meaning: GetRandomFakeNotification treats the run from PlayerEnteredLeaders
// (1) to PlayerAKickPlayerBFromRunnersUp (4) as weekly and the others as daily, and it takes the
// last entry as the end of its draw. A name is also the message type by which the text is looked
// up.
enum class FakeMessageType {
    PlayersJoinChallenge,
    PlayerEnteredLeaders,
    PlayerEnteredRunnersUp,
    PlayerAKickPlayerBFromLeaders,
    PlayerAKickPlayerBFromRunnersUp,
    PlayerEnteredTop50InDailyChallenge,
    PlayerMadeBestAttemptInTrommelGame,
    PlayerMadeBestAttemptInTrayGame,
    PlayerReachFirstPlaceInTrayGameTraining,
    PlayerReachFirstPlaceInTrommelGameTraining,
};
// Boost.Describe reflects just the enumerators listed here, so the list has to keep up with the
// enum.
BOOST_DESCRIBE_ENUM(FakeMessageType, PlayersJoinChallenge, PlayerEnteredLeaders, PlayerEnteredRunnersUp,
                    PlayerAKickPlayerBFromLeaders, PlayerAKickPlayerBFromRunnersUp, PlayerEnteredTop50InDailyChallenge,
                    PlayerMadeBestAttemptInTrommelGame, PlayerMadeBestAttemptInTrayGame,
                    PlayerReachFirstPlaceInTrayGameTraining, PlayerReachFirstPlaceInTrommelGameTraining)

class OnlineNotificationsFaker : public Component, public IDependency {
public:
    Lobby::Model::OnlineNotification GetRandomFakeNotification() const;

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    // While this is null the nickname draw gets id 0.
    Ref<Lobby::Controller::UserController> _userController;
};
