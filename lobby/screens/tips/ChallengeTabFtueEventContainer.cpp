#include "lobby/screens/tips/ChallengeTabFtueEventContainer.h"

#include "lobby/screens/tips/FtueEvent.h"

namespace Ftue {

void ChallengeTabFtueEventContainer::InitChallengeTabFtueInfo(const std::string& challengeType) {
    using Kind = FtueAnalyticsEvent::AnalyticsEvent;
    std::string baseKey;
    Kind kind = Kind::None;
    if (challengeType == "daily") {
        if (_challengeTabDialogEvent) _challengeTabDialogEvent->ftueAnalyticsEvent = Kind::First24HTabOpen;
        return;
    }
    if (challengeType == "weekly") {
        kind = Kind::First7DTabOpen;
        baseKey = "FTUE_Weekly_Challenge";
    } else if (challengeType == "monthly") {
        kind = Kind::First28DTabOpen;
        baseKey = "FTUE_Monthly_Challenge";
    } else {
        return;
    }
    if (_challengeTabDialogEvent) _challengeTabDialogEvent->ftueAnalyticsEvent = kind;
    if (_challengeTabCtaEvent) {
        _challengeTabCtaEvent->key = baseKey + "_CTA";
        _challengeTabCtaEvent->Display();
    }
    if (_challengeTabDialogEvent) {
        _challengeTabDialogEvent->key = baseKey;
        _challengeTabDialogEvent->titleTextKey = baseKey + "_Title";
    }
}

}  // namespace Ftue
