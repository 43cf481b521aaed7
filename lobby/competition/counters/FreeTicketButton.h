/// The button of the free-ticket timer: shows the time left, then offers the ticket. A timer-cut prize lands on it.
#pragma once

#include <optional>

#include "engine/reactive/Property.h"
#include "engine/time/DateTime.h"
#include "engine/time/Task.h"
#include "lobby/controllers/Names.h"
#include "server/model/Names.h"
#include "ui/flights/MovingPointsReceptacle.h"

class Button;
class ClipPlayer;
class MBTweenAnimation;
class SwitchMainViewStatesBar;
class Text;
class TicketsCountBehaviour;

class FreeTicketButton : public MovingPointsReceptacle, public ITypeProvider {
public:
    Ref<Button> _button;
    Ref<Text> _timeLeftLabel;
    Ref<SceneObject> _freeTicketOnButton;  ///< Where the collected ticket takes off.
    Ref<ClipPlayer> _ticketBounceAnim;
    Ref<MBTweenAnimation> _timerBounceTweenAnim;
    Ref<SceneObject> _collectGlowRoot, _collectParticlesRoot;
    Ref<SceneObject> _buttonRoot;
    Ref<MovingPoint> _ticketFlightTemplate;
    Ref<SceneObject> _collectStateRoot, _timerStateRoot;
    /// Seconds of game time.
    float _collectTimerDuration = 2;
    float _collectTicketDuration = 2;

    void OnButtonClicked();
    bool IsRewardExists() const;
    void UpdateButtonState();

    void DependencyInitialize(IDependencyContainer& container, const Lifetime& lifetime) override;
    void Dispose() override;

protected:
    void OnSubmitComplete(MovingPoint& flight) override;

private:
    /// The ticket flies once the server holds it. One that the server did not take stays on the button.
    Task<> CollectReward();
    void PlayTicketCollect(int collectCount);
    void PlayCollectCutTimeAnim(int rollSeconds);
    void PlayTimerRollAnim(int rollSeconds, float duration);
    /// Sets the flag for so many seconds.
    void Hold(bool FreeTicketButton::* flag, float seconds);
    void OnFreeTimerChanged(const std::shared_ptr<Schema::TimerReactive>& timer);
    void TimerFinishAtChanged(std::optional<DateTime> finishAt);
    void Tick(DateTime finishAt);
    void OnFreeTicketRewardAdded();
    void UpdateTimerLabel(TimeSpan timeLeft);

    Ref<Lobby::Controller::TimersController> _timersController;
    Ref<Lobby::Controller::RewardController> _rewardController;
    Ref<Lobby::Controller::ServerTimeController> _serverTimeController;
    Ref<TicketsCountBehaviour> _ticketsCountBehaviour;
    Ref<SwitchMainViewStatesBar> _switchMainViewStatesBar;
    Ref<Analytics::AnalyticsAggregator> _analyticsAdapter;
    Subscription _timerFinishAtDisposable, _freeTicketTimerDisposable;
    Property<TimeSpan> _timeLeft;
    bool _collectAnimIsPlaying = false;
    bool _cutTimerAnimIsPlaying = false;
    bool _timerRollAnimIsPlaying = false;
    bool _timerInProgress = false;
};
