/*
 * Shows the spin, unavailable or collect button of a wheel according to its state, and passes taps
 * on to the wheel after a tap sound. DependencyInitialize ties the triggers to Refresh, which
 * reads the wheel's present values and hands them to UpdateButton.
 */
#include "lobby/competition/wheels/RouletteControlButtons.h"

#include "app/audio/SoundManager.h"
#include "app/audio/SoundsEnum.h"
#include "app/wiring/MainEventHandler.h"
#include "app/wiring/NetworkEvents.h"
#include "lobby/controllers/RateUsBehaviour.h"
#include "lobby/controllers/UserController.h"

using States = RouletteWheel::RotationStates;

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void RouletteControlButtons::Tap() {
    if (_soundManager) _soundManager->PlaySound(SoundsEnum::survey_tap);
}

void RouletteControlButtons::OnSpinButtonPressed() {
    Tap();
    _wheel->StartButtonPressed();
}

void RouletteControlButtons::OnCollectButtonPressed() {
    Tap();
    // Null makes the wheel collect the reward it currently holds; if it holds none, the call does
    // nothing.
    _wheel->CollectRewardPressed(nullptr);
    if (const auto prompt = RatingPrompt::Instance()) prompt->IncrementCustomCounter();
}

void RouletteControlButtons::OnUnavailableButtonPressed() {
    Tap();
    _wheel->UnavailableButtonPressed();
}

void RouletteControlButtons::UpdateButton(bool isSpinAvailable, States state) {
    // The wheel leaves RewardError for Stay within its own handler, so the buttons keep their look
    // for that moment.
    if (state == States::RewardError) return;
    const bool idle = state == States::Stay;
    const bool prize = state == States::RewardStay;
    Show(_spinAvailableRoot, isSpinAvailable && idle);
    Show(_overlayButtonSpin, isSpinAvailable && idle);
    Show(_spinUnavailableRoot, !isSpinAvailable && idle);
    Show(_rewardCollectRoot, prize);
    Show(_overlayButtonCollect, prize);
    // Blocks input from StartSpin through the stop effect and again during RewardCollect.
    Show(_inputBlocker, !idle && !prize);
}

void RouletteControlButtons::Refresh() {
    if (_wheel && _wheel->Controller())
        UpdateButton(_wheel->IsSpinAvailableReactive().Value(), _wheel->RotationState().Value());
}

void RouletteControlButtons::DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) {
    _soundManager = container.GetService<Audio::SoundManager>();
    // The wheel must have its controller by now. Without one nothing is subscribed, and
    // IsSpinAvailableReactive would dereference null.
    if (!_wheel || !_wheel->Controller()) return;
    _wheel->IsSpinAvailableReactive().Subscribe([this](bool) { Refresh(); }).AddTo(lifetime);
    // The passed value is ignored: Refresh reads both properties afresh, so availability and state
    // match.
    _wheel->RotationState().Subscribe([this](States) { Refresh(); }).AddTo(lifetime);
    if (const auto user = container.GetService<Lobby::Controller::UserController>()) {
        user->TrainingTicketHashSpent().Subscribe([this] { Refresh(); }).AddTo(lifetime);
    }
    if (const auto bus = MainEventHandler::Instance()) {
        bus->EventStream<Lobby::Connection::NetworkConnectionEvent>()
            .Filter([](const auto& event) { return event && event->connected; })
            .Subscribe([this] {
                try {
                    Refresh();
                } catch (const std::exception&) {
                }
            })
            .AddTo(lifetime);
    }
    Refresh();
}
