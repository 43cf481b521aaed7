#include "lobby/screens/tips/FtueEvent.h"

#include "app/wiring/MainEventHandler.h"
#include "engine/time/Timers.h"
#include "lobby/screens/games/StartMinigameButton.h"
#include "lobby/screens/tips/FtueManager.h"

namespace Ftue {

void FtueEvent::OnDisplayCheck() {
    if (!_opensOnSelfActive || FtueManager::IsFtueDisabledByUser()) return;
    *_displayTimer = After(_delayDisplayView, Clock::Real).Subscribe([this] { Display(); });
}

void FtueEvent::Display() {
    if (FtueManager::IsFtueDisabledByUser() || *_alreadyCreated) return;
    *_alreadyCreated = true;
    Post();
}

void FtueEvent::Post() {
    Object().SetActive(true);
    FtueOpened opened;
    opened.tip = *this;
    MainEventHandler::AddToEventStream(opened);
}

void FtueEvent::AdditionalCustomOpeningEvents() {
    *_openingTimer = After(_delayOnDisplayEvents, Clock::Real).Subscribe([this] { onDisplayEvents.Invoke(); });
}

void FtueEvent::AddAnalyticsCallToSendOnActionClick() {
    if (ftueAnalyticsEvent == FtueAnalyticsEvent::AnalyticsEvent::None) return;
    onViewClickAdditionalEvents.AddListener(
        [kind = ftueAnalyticsEvent] { MainEventHandler::AddToEventStream(FtueAnalyticsEvent(kind)); });
}

void CallToActionFtueEvent::OnCreate() {
    FtueEvent::OnCreate();
    *_isInit = true;
    OnDisplayCheck();
}

void CallToActionFtueEvent::OnEnable() {
    if (IsInit() && !Object().ActiveSelf()) OnDisplayCheck();
}

void CallToActionMinigameButtonInteractableFtueEvent::OnDisplayCheck() {
    if (!startMinigameButton || !_opensOnSelfActive) return;
    *_displayTimer = After(_delayDisplayView, Clock::Real).Subscribe([this] {
        // Only where the player sees it without scrolling.
        if (startMinigameButton && startMinigameButton->Index() >= 0 && startMinigameButton->Index() <= 1) Display();
    });
}

}  // namespace Ftue
