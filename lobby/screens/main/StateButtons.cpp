/*
 * Makes a button's click open the lobby part set on it, by way of the tab bar, and then plays a
 * sound and sends an analytics event. A second kind of button opens no part and only puts a
 * message with one OK button into the main event stream.
 */
#include "lobby/screens/main/StateButtons.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "app/audio/SoundManager.h"
#include "app/text/LocalizationKeys.h"
#include "app/text/TextProvider.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/MessageEvents.h"
#include "engine/ui/Button.h"
#include "lobby/screens/main/SwitchMainViewStatesBar.h"

void SetMainViewUIStateBehaviour::OnButtonClick() {
    _switchMainViewStatesBar->SetState(_partType, _partOpenType);
    // Sound and analytics are extras: the part has already been asked for, and a missing service
    // or an empty event name skips just that step.
    if (_soundManager) _soundManager->PlaySound(AudioConfig::SoundTypes::ButtonConfirmClick);
    if (!_analyticsEventName.empty() && _analyticsAdapter) _analyticsAdapter->GetEvent(_analyticsEventName).Send();
}

void SetMainViewUIStateBehaviour::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _switchMainViewStatesBar = container.GetService<SwitchMainViewStatesBar>();
    _soundManager = container.GetService<SoundManager>();
    _analyticsAdapter = container.GetService<AnalyticsAggregator>();
    _button->onClick.Subscribe([this] { OnButtonClick(); }).AddTo(lifetime);
}

void MainViewButton::OnClick() {
    MessageEvent message;
    message.text = TextProvider::Translate(LocalizationKeys::Social_ComingSoon);
    message.buttonLabels = {TextProvider::Translate(LocalizationKeys::Button_OK)};
    MainEventHandler::AddToEventStream(std::move(message));
}
