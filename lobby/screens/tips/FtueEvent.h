/// A first-time tip: a scene object beside the control that it explains, opened at most once on a device.
#pragma once

#include "app/wiring/IMainEvent.h"
#include "engine/reactive/Event.h"
#include "lobby/screens/tips/FtueAnalyticsEvent.h"
#include "ui/popups/GUIPopup.h"

namespace Ftue {

class FtueEvent : public Component, public IMainEvent {
public:
    /// Run when the tip's action is taken.
    Event<> onViewClickAdditionalEvents;
    /// Run when the tip opens.
    Event<> onDisplayEvents;
    /// The tip's identity; for a dialog also the key of its text.
    std::string key;
    bool _opensOnSelfActive = true;
    float _delayDisplayView = 0.5f;         ///< Real seconds.
    float _delayOnDisplayEvents = 0;        ///< Real seconds.
    float delayClickActionButtonDelay = 1;  ///< Real seconds, from the press to the tip's action.
    FtueAnalyticsEvent::AnalyticsEvent ftueAnalyticsEvent = FtueAnalyticsEvent::AnalyticsEvent::None;

    virtual void OnDisplayCheck();
    /// Opens the tip, unless tips are off or it has opened already.
    void Display();
    virtual void OnHideFtue() { Object().SetActive(false); }
    void AdditionalCustomOpeningEvents();

    void OnCreate() override { Object().SetActive(false); }

private:
    Transient<bool> _alreadyCreated;
    Transient<Subscription> _displayTimer, _openingTimer;
};

/// The bus's word that a tip has opened. It names the tip, which may be gone by the time someone looks.
struct FtueOpened : IMainEvent {
    Ref<FtueEvent> tip;
};

/// A tip that points at a control.
class CallToActionFtueEvent : public FtueEvent {
public:
    enum class PointerDirection { Up, Down };

    Ref<SceneObject> highlightedItem;
    PointerDirection pointerDirection = PointerDirection::Down;
};

/// One that only shows where the control is, such as beside a dialog that speaks of it.
class CallToActionHighlightOnlyFtueEvent : public CallToActionFtueEvent {};

/// A tip that the tips popup shows.
class DialogFtueEvent : public FtueEvent, public IDialogFtueEvent {
public:
    std::string titleTextKey, buttonTextKey;
    /// Pointed at while the dialog shows.
    std::vector<Ref<CallToActionFtueEvent>> callToActionData;
    Ref<FtueEvent> nextFtueEventOnClose;

    void OnDisplayCheck() override { FtueEvent::OnDisplayCheck(); }
};

}  // namespace Ftue
