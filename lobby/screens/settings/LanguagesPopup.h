/// The choice of language: one button for each that the text sheet has.
#pragma once

#include "ui/popups/GUIQueuePopup.h"

class Button;
class Text;

class LanguageButton : public Component {
public:
    Ref<Text> _languageNameText;
    Ref<Button> _clickButton;

    void PopulateButton(const std::string& code);
    /// The choice also holds for later starts.
    void OnClick();

    void OnEnable() override;
    void OnDisable() override { _click.Dispose(); }

private:
    std::string _languageName, _languageCode;
    Subscription _click;
};

class LanguagesPopup : public GUIQueuePopup {
public:
    Ref<LanguageButton> _languageButtonTemplate;
    Ref<SceneObject> _languageContentContainer;
    Ref<Button> _closeButton;

    void OnCloseButtonClick();

    using GUIQueuePopup::ShowPopup;
    void ShowPopup() override;
    void HidePopup() override;
    bool IsAllowBackgroundClickClose() const override { return false; }
    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;

private:
    Subscription _closeClick;
};
