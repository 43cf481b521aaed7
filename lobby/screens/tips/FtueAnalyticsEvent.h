/// Something that the player may be doing for the first time, posted on the event bus.
#pragma once

#include "app/wiring/IMainEvent.h"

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

    explicit FtueAnalyticsEvent(AnalyticsEvent kind) : analyticsEvent(kind) {}

    AnalyticsEvent analyticsEvent;
};

}  // namespace Ftue
