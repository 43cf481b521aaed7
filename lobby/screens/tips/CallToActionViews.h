/// The pointers of the first-time tips: an arrow that shows where a control is, and one that lays a button of its
/// own over the control, whose press stands for the control's and leads on to the next tip.
///
/// A pointer rides with the tip's object, so that it moves with its page. It stands back while tips are off or the
/// tips dialog is open.
#pragma once

#include "engine/scene/Component.h"

class Button;

namespace Ftue {

class CallToActionFtueEvent;
class CallToActionInteractableFtueEvent;

class CallToActionBaseView : public Component {
public:
    Ref<SceneObject> _containerTransform;  ///< The pointer's graphics, moved onto the control.
    Ref<SceneObject> _pointerTransform;    ///< The arrow, which sits below the control and points up at it.

    Ref<CallToActionFtueEvent> Tip() const { return *_tip; }
    /// False, with an error, for a tip of another kind.
    virtual bool PopulateView(CallToActionFtueEvent& tip) = 0;
    virtual void Dispose();

    void OnCreate() override;

protected:
    /// Puts the pointer on `target` and turns it as the tip says.
    void BasePopulateView(SceneObject& target, CallToActionFtueEvent& tip);

    Transient<Ref<CallToActionFtueEvent>> _tip;

private:
    void Show(bool shown);

    Transient<std::vector<Subscription>> _bus;
};

class CallToActionHighlightOnlyView : public CallToActionBaseView {
public:
    bool PopulateView(CallToActionFtueEvent& tip) override;
};

class CallToActionInteractableView : public CallToActionBaseView {
public:
    Ref<Button> _ctaButton;

    bool PopulateView(CallToActionFtueEvent& tip) override;
    void Dispose() override;

protected:
    bool SetUpInteractable(CallToActionFtueEvent& tip, const char* error);
    /// What a press of the pointer's button does.
    void OnPressed();

private:
    void ChainedHandler(CallToActionInteractableFtueEvent& tip);
    void PlainHandler(CallToActionInteractableFtueEvent& tip);

    Transient<Subscription> _click;
};

/// The pointer on a tile of the game list, with a second button over the whole tile.
class CallToActionMinigameButtonInteractableView : public CallToActionInteractableView {
public:
    Ref<Button> _overlayCtaButton;

    bool PopulateView(CallToActionFtueEvent& tip) override;
    void Dispose() override;

private:
    Transient<Subscription> _overlayClick;
};

}  // namespace Ftue
