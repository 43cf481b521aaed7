/*
 * Fills the popup with one button per known language, copied from a template, and switches the
 * language when one is clicked. The close button is listened to only between ShowPopup and
 * HidePopup.
 */
#include "lobby/screens/settings/LanguagesPopup.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"
#include "platform/localization/NativeName.h"
#include "ui/popups/UIManager.h"

void LanguageButton::PopulateButton(const std::string& code) {
    if (!_languageNameText) return;
    _languageCode = code;
    _languageName = Localization::Current().GetLanguageFromCode(code);
    // Only the first word of the native name fits the label's text, so "Português (Brasil)" would
    // read "Português".
    _languageNameText->SetLiteralText(Strings::Split(NativeName(code), ' ').front());
    Object().SetName(_languageName);
    // The copy comes from a switched-off template, so it appears only once its name and code are
    // set.
    Object().SetActive(true);
}

void LanguageButton::OnClick() { Localization::Current().SetLanguageAndCode(_languageName, _languageCode); }

void LanguageButton::OnEnable() {
    _click = _clickButton->onClick.Subscribe([this] { OnClick(); });
}

void LanguagesPopup::OnCloseButtonClick() { _uiManager->Back({}, CloseSource::Procedural); }

void LanguagesPopup::ShowPopup() {
    _closeClick = _closeButton->onClick.Subscribe([this] { OnCloseButtonClick(); });
    GUIQueuePopup::ShowPopup();
}

void LanguagesPopup::HidePopup() {
    _closeClick.Dispose();
    GUIQueuePopup::HidePopup();
}

void LanguagesPopup::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    GUIQueuePopup::DependencyInitialize(container, lifetime);
    // Switched off before copying, so that neither the template nor an unfilled copy is seen.
    _languageButtonTemplate->Object().SetActive(false);
    for (const std::string& code : Localization::Current().GetAllLanguageCodes()) {
        if (!code.empty()) Instantiate(*_languageButtonTemplate, _languageContentContainer).PopulateButton(code);
    }
}
