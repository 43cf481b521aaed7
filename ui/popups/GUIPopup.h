/// The base of every popup: it owns a show/hide animation and publishes where it stands.
#pragma once

#include <vector>

#include "engine/reactive/Property.h"
#include "ui/tweens/MBTweenAnimationAbstract.h"

enum class PopupState { Appearing = 1, Appeared, Hiding, Hided };

/// A first-time tip below a popup, which may come up whenever the popup is shown.
class IDialogFtueEvent {
public:
    virtual ~IDialogFtueEvent() = default;
    virtual void OnDisplayCheck() = 0;
};

/// The popup's own object stays active; its animation switches the content below. An override of any hook calls the
/// base, and a subclass that overrides one ShowPopup keeps the others in sight with a using-declaration.
class GUIPopup : public Component {
public:
    Ref<MBTweenAnimationAbstract> showHideAnimation;

    const Property<PopupState>& State() const { return state; }
    /// Shown, or on its way in either direction.
    bool IsVisible() const;

    virtual void ShowPopup() { ShowPopup(0.0f); }
    virtual void ShowPopup(float delay);
    virtual void HidePopup();

    void OnCreate() override { OnAwake(); }
    void OnStart() override;
    void OnDestroy() override { OnOnDestroy(); }

protected:
    virtual void OnAwake();
    virtual void OnOnDestroy();
    virtual void OnShown() { state.Set(PopupState::Appeared); }
    virtual void OnHidden() { state.Set(PopupState::Hided); }

    Property<PopupState> state{PopupState::Hided};

private:
    std::vector<Ref<IDialogFtueEvent>> _dialogFtueEvents;
    Subscription _whenShown, _whenHidden;
};
