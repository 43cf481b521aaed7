/// Presents the real prize of a challenge period: the period's decorated prize scene, the prize in words, and a panel
/// that slides in once the scene is under way. Each opening is a new popup, which destroys itself when it has hidden.
///
///     const auto popup = Instantiate(*prizeTemplate, popupLayer).GetComponent<RealGoldPopup>();
///     popup->ShowPopup("weekly", [](RealGoldPopup&) { /* closed */ });
#pragma once

#include <functional>

#include "ui/popups/GUIPopup.h"

class Text;

class RealGoldPopup : public GUIPopup {
public:
    using OnClose = std::function<void(RealGoldPopup&)>;

    Ref<SceneObject> _environmentTemplate;
    Ref<SceneObject> _environmentParent;  ///< Where the prize scene goes; the popup's own object when unset.
    Ref<MBTweenAnimationAbstract> _showUiAnim;
    Ref<Text> _goldCountLabel;

    using GUIPopup::ShowPopup;
    /// `challengeType` is "daily", "weekly" or "monthly". `onClose` gets the popup once it has hidden.
    void ShowPopup(const std::string& challengeType, OnClose onClose);
    /// Starts the panel on its way in.
    void OnShowUi();
    /// For the popup's buttons: hides it, once.
    void OnCloseClick();

    Ref<SceneObject> EnvironmentInstance() const { return _environmentInstance; }

protected:
    void OnHidden() override;

private:
    Ref<SceneObject> _environmentInstance;
    Transient<OnClose> _onClose;
};
