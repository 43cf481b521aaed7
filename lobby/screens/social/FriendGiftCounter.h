/// Shows how many gifts the player may still send, or, with none left, how long until the next ones come.
#pragma once

#include "app/wiring/Dependency.h"
#include "engine/reactive/Property.h"
#include "engine/time/DateTime.h"
#include "lobby/controllers/TimersController.h"

class Text;
namespace Lobby::Controller {
class RewardController;
class ServerTimeController;
}  // namespace Lobby::Controller

class FriendGiftCounter : public Component, public IDependency {
public:
    // Limit of the number on display; _count itself may be larger.
    static constexpr int MaxShown = 99;

    Ref<Text> _counterText, _labelText;

    // Takes the balance of gifts; zero or less hands the display over to the timer.
    void UpdateCounter(int count);

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

private:
    void OnTimerChanged(const Lobby::Controller::TimersController::RunningTimer& timer);
    void OnFinishAtChanged(const std::optional<DateTime>& finishAt);
    void ShowCount();

    // In order: the watch on the timer's finish time, the tick that measures what is left, and the
    // writer of the countdown text.
    Transient<Subscription> _timerFinishAtDisposable, _timerDisposable, _timeLeftFollower;
    // Last count heard; above zero it keeps the countdown off the text.
    int _count = 0;
    // Set by the tick; values of zero or less are not written out.
    Transient<Property<TimeSpan>> _timeLeft;
    Ref<Lobby::Controller::TimersController> _timersController;
    Ref<Lobby::Controller::RewardController> _rewardController;
    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    bool _timerInProgress = false;
};
