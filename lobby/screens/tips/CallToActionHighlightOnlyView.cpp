/*
 * Puts a pointer at the position of the control a tip highlights, and shows or hides itself as
 * tips are switched on or off. PopulateView checks the tip's type before it changes anything, so a
 * rejected tip leaves the view as it was.
 */
#include "lobby/screens/tips/CallToActionHighlightOnlyView.h"

#include "app/wiring/MainEventHandler.h"
#include "engine/core/Log.h"
#include "lobby/screens/tips/FtueEvent.h"
#include "lobby/screens/tips/FtueManager.h"
#include "lobby/screens/tips/FtuePopup.h"

namespace Ftue {

bool CallToActionHighlightOnlyView::PopulateView(CallToActionFtueEvent& tip) {
    if (!dynamic_cast<CallToActionHighlightOnlyFtueEvent*>(&tip)) {
        Log::Error("CALL TO ACTION: DATA TYPE DOES NOT MATCH! RETURNING!");
        return false;
    }
    _tip = tip;
    // Runs before highlightedItem is read, so a target set by these events still counts.
    tip.AdditionalCustomOpeningEvents();
    if (_containerTransform && tip.highlightedItem) _containerTransform->SetPosition(tip.highlightedItem->Position());
    if (_pointerTransform && tip.pointerDirection == CallToActionFtueEvent::PointerDirection::Down) {
        _pointerTransform->SetLocalScale({1, -1, 1});
    }
    return true;
}

void CallToActionHighlightOnlyView::OnCreate() {
    const auto bus = MainEventHandler::Instance();
    if (!bus) return;
    // Subscribed at creation, not on enabling, so the hidden object can still hear the event that
    // shows it again.
    _bus->push_back(
        bus->EventStream<ToggleAllFtueEvent>().Subscribe([this](const std::shared_ptr<ToggleAllFtueEvent>& event) {
            Object().SetActive(!event->FtueEventsDisabled());
        }));
}

}  // namespace Ftue
