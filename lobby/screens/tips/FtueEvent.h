/// A first-time tip: a scene object beside the control that it explains, opened at most once on a device.
///
/// There are dialogs, which the tips popup shows, and pointers, which point at a control and may lay a button of their
/// own over it. A tip's object is inactive until the tip opens.
#pragma once

#include <functional>

#include "app/wiring/IMainEvent.h"
#include "engine/reactive/Event.h"
#include "lobby/screens/tips/FtueAnalyticsEvent.h"
#include "ui/popups/GUIPopup.h"

class Button;
class StartMinigameButton;

namespace Ftue {

/// A gift that a dialog tip asks the server for. The value's name is the key that the server knows it by.
struct FtueGift {
    enum class FTUEKeyType {
        None,
        Premium_Game,
        Arcade_Game,
        Premium_Wheel,
        Ad_Wheel,
        Ticket_To_Continue_Premium,
        Ticket_To_Continue,
    };
    BOOST_DESCRIBE_NESTED_ENUM(FTUEKeyType, None, Premium_Game, Arcade_Game, Premium_Wheel, Ad_Wheel,
                               Ticket_To_Continue_Premium, Ticket_To_Continue)

    FTUEKeyType ftueKey = FTUEKeyType::None;
};

class FtueEvent : public Component, public IMainEvent {
public:
    /// Run when the tip's action is taken.
    Event<> onViewClickAdditionalEvents;
    /// Run when the tip opens.
    Event<> onDisplayEvents;
    std::string _optionalNotesForDevs;
    /// The tip's identity; for a dialog also the key of its text.
    std::string key;
    bool _opensOnSelfActive = true;
    float _delayDisplayView = 0.2f;         ///< Real seconds.
    float delayClickActionButtonDelay = 1;  ///< Real seconds, from the press to the tip's action.
    float _delayOnDisplayEvents = 0;        ///< Real seconds.
    FtueAnalyticsEvent::AnalyticsEvent ftueAnalyticsEvent = FtueAnalyticsEvent::AnalyticsEvent::None;

    /// Opens the tip after its delay, when it opens by itself and tips are on.
    virtual void OnDisplayCheck();
    /// Opens the tip, unless tips are off or it has opened already.
    void Display();
    /// Opens the tip whether or not it has opened before, as the tip before it in a chain does.
    void Post();
    virtual void OnHideFtue() { Object().SetActive(false); }
    /// Runs `onDisplayEvents` once, after their delay.
    void AdditionalCustomOpeningEvents();
    /// Makes the tip's action report its first-time analytics kind.
    void AddAnalyticsCallToSendOnActionClick();

    void OnCreate() override { Object().SetActive(false); }

protected:
    bool IsInit() const { return *_isInit; }
    Transient<bool> _isInit;
    Transient<Subscription> _displayTimer;

private:
    Transient<bool> _alreadyCreated;
    Transient<Subscription> _openingTimer;
};

/// The bus's word that a tip has opened. It names the tip, which may be gone by the time someone looks.
struct FtueOpened : IMainEvent {
    Ref<FtueEvent> tip;
};

/// A tip that leads on to another when its action is taken.
class IChainableFtueEvent {
public:
    virtual ~IChainableFtueEvent() = default;
    virtual FtueEvent& GetObject() = 0;
    virtual Ref<FtueEvent> GetChainedObjectEvent() const = 0;
};

/// A tip that points at a control. It checks whether to open as soon as it is made.
class CallToActionFtueEvent : public FtueEvent {
public:
    enum class PointerDirection { Up, Down };

    Ref<SceneObject> highlightedItem;
    PointerDirection pointerDirection = PointerDirection::Up;
    /// Takes the control's anchored position before its own is zeroed, for a control whose pivot is off its centre.
    bool forcePositionMatch = false;
    /// Lays the pointer's button exactly over the control, anchors and pivot included.
    bool forceChildPositionMatch = false;

    void OnCreate() override;
    void OnEnable() override;
};

/// One that only shows where the control is, such as beside a dialog that speaks of it.
class CallToActionHighlightOnlyFtueEvent : public CallToActionFtueEvent {};

/// One that lays a button of its own over the control; its press stands for the control's and leads on.
class CallToActionInteractableFtueEvent : public CallToActionFtueEvent, public IChainableFtueEvent {
public:
    Ref<Button> ctaButton;  ///< The real control.
    Ref<FtueEvent> nextFtueEventOnClose;

    FtueEvent& GetObject() override { return *this; }
    Ref<FtueEvent> GetChainedObjectEvent() const override { return nextFtueEventOnClose; }
};

/// One over a tile of the game list. It opens by itself only on the first two tiles.
class CallToActionMinigameButtonInteractableFtueEvent : public CallToActionInteractableFtueEvent {
public:
    Ref<StartMinigameButton> startMinigameButton;

    void OnDisplayCheck() override;
};

/// A tip that the tips popup shows, with an optional gift.
class DialogFtueEvent : public FtueEvent, public IDialogFtueEvent, public IChainableFtueEvent {
public:
    std::string titleTextKey, buttonTextKey;
    FtueGift optionalFtueGift;
    /// Pointed at while the dialog shows.
    std::vector<Ref<CallToActionFtueEvent>> callToActionData;
    Ref<FtueEvent> nextFtueEventOnClose;
    /// The click of the control that a pointer stood for, run once the dialog's action is taken. Set at run time.
    Transient<std::function<void()>> clickEvent;

    void OnDisplayCheck() override { FtueEvent::OnDisplayCheck(); }
    FtueEvent& GetObject() override { return *this; }
    Ref<FtueEvent> GetChainedObjectEvent() const override { return nextFtueEventOnClose; }
};

}  // namespace Ftue
