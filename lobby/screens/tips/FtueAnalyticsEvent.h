/// Something that the player may be doing for the first time, posted on the event bus.
#pragma once

#include <string>

#include "app/wiring/IMainEvent.h"
#include "engine/core/EnumNames.h"
#include "minigames/framework/MinigameStates.h"

namespace Ftue {

struct FtueAnalyticsEvent : IMainEvent {
    enum class AnalyticsEvent {
        None,
        TipsTurnedOff,
        FirstPremiumGame,
        FirstArcadeGame,
        FirstTicketToContinue,
        FirstFreeSpin,
        FirstPremiumSpin,
        First24HTabOpen,
        First7DTabOpen,
        First28DTabOpen,
        FirstSocialTabOpen,
        FirstInviteFriendsOpen,
        FirstFriendInvite,
        FirstSendGiftOpen,
        FirstChallengeDoubleDown,
        FirstArcadeDoubleDown,
    };
    BOOST_DESCRIBE_NESTED_ENUM(AnalyticsEvent, None, TipsTurnedOff, FirstPremiumGame, FirstArcadeGame,
                               FirstTicketToContinue, FirstFreeSpin, FirstPremiumSpin, First24HTabOpen, First7DTabOpen,
                               First28DTabOpen, FirstSocialTabOpen, FirstInviteFriendsOpen, FirstFriendInvite,
                               FirstSendGiftOpen, FirstChallengeDoubleDown, FirstArcadeDoubleDown)

    explicit FtueAnalyticsEvent(AnalyticsEvent kind) : analyticsEvent(kind) {}

    AnalyticsEvent analyticsEvent;
};

struct FtueAnalyticsGameData : FtueAnalyticsEvent {
    FtueAnalyticsGameData(MinigameMode mode, int score, AnalyticsEvent kind)
        : FtueAnalyticsGameData(mode, "", score, kind) {}
    FtueAnalyticsGameData(MinigameMode mode, std::string name, int score, AnalyticsEvent kind)
        : FtueAnalyticsGameData(mode, std::move(name), score, 0, kind) {}
    FtueAnalyticsGameData(MinigameMode mode, std::string name, int score, int time, AnalyticsEvent kind)
        : FtueAnalyticsEvent(kind), mode(mode), name(std::move(name)), score(score), time(time) {}

    MinigameMode mode;
    std::string name;  ///< The minigame's key.
    int score;
    int time;  ///< Seconds.
};

struct FtueAnalyticsFriendInviteData : FtueAnalyticsEvent {
    FtueAnalyticsFriendInviteData(std::string provider, AnalyticsEvent kind)
        : FtueAnalyticsEvent(kind), provider(std::move(provider)) {}

    std::string provider;  ///< How the friend was invited.
};

struct FtueAnalyticsSpinData : FtueAnalyticsEvent {
    FtueAnalyticsSpinData(int id, bool isPremiumSpin, AnalyticsEvent kind, bool isBoosted)
        : FtueAnalyticsEvent(kind), id(id), isPremiumSpin(isPremiumSpin), isBoosted(isBoosted) {}

    int id;  ///< The lot that was won.
    bool isPremiumSpin;
    bool isBoosted;
};

}  // namespace Ftue
