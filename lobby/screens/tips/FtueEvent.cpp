#include "lobby/screens/tips/FtueEvent.h"

#include "app/wiring/MainEventHandler.h"
#include "engine/reactive/Timers.h"
#include "lobby/screens/tips/FtueManager.h"

namespace Ftue {

void FtueEvent::OnDisplayCheck() {
    if (!_opensOnSelfActive || FtueManager::IsFtueDisabledByUser()) return;
    *_displayTimer = After(_delayDisplayView, Clock::Real).Subscribe([this] { Display(); });
}

void FtueEvent::Display() {
    if (FtueManager::IsFtueDisabledByUser() || *_alreadyCreated) return;
    *_alreadyCreated = true;
    Object().SetActive(true);
    FtueOpened opened;
    opened.tip = *this;
    MainEventHandler::AddToEventStream(opened);
}

void FtueEvent::AdditionalCustomOpeningEvents() {
    *_openingTimer = After(_delayOnDisplayEvents, Clock::Real).Subscribe([this] { onDisplayEvents.Invoke(); });
}

}  // namespace Ftue
