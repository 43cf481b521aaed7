/// Mirrors the server's two countdowns, for the free ticket and the friend gift, and reports when one runs out.
#pragma once

#include <map>

#include "engine/reactive/ObservableList.h"
#include "engine/time/Task.h"
#include "lobby/controllers/BaseController.h"
#include "lobby/controllers/Names.h"
#include "server/model/Enums.h"
#include "server/model/TimerReactive.h"

namespace Lobby::Connection {
class INetworkConnection;
}

namespace Lobby::Controller {

class TimersController : public BaseController {
public:
    /// Null while no timer of the kind runs.
    using RunningTimer = std::shared_ptr<Schema::TimerReactive>;

    TimersController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                     const std::vector<Schema::TimerPtr>& timers, Ref<Connection::INetworkConnection> networkConnection,
                     Ref<ServerTimeController> serverTimeController,
                     Ref<Analytics::AnalyticsAggregator> analyticsAggregator);

    /// The timers of the login. Pushed ones are not added.
    const ObservableList<Schema::TimerPtr>& Timers() const { return _timers; }
    /// Those of `Timers` that pass, now and later. None without a filter.
    std::optional<Observable<Schema::TimerPtr>> ObserveTimer(std::function<bool(const Schema::TimerPtr&)> filter) const;

    const Property<RunningTimer>& FreeTicketTimer() const;
    /// Until the first friend-gift timer has been added, this gives a property that never changes.
    const Property<RunningTimer>& FriendGiftTimer() const;

    /// Never negative; zero without a timer or a finish time.
    TimeSpan GetTimerTimeLeft(const RunningTimer& timer) const;
    TimeSpan GetFreeTicketTimeLeft() const;

    /// Makes it the current timer of its kind. One of an unknown kind is ignored.
    void AddTimer(const Schema::TimerPtr& timer);
    void UpdateFinishTime(Schema::TimerType type, DateTime finishAt);
    /// Empties the kind's entry and collects the timer, which the server turns into its reward.
    void OnTimerFinished(Schema::TimerType type);
    /// Ends the kind's current timer now.
    void ConsumeAllTime(Schema::TimerType type);
    void OnWebSocketTimerReceived(const Schema::SocketEventPtr& event);

    using BaseController::Dispose;

protected:
    void Dispose(bool disposing) override;

private:
    const Property<RunningTimer>& TimerOf(Schema::TimerType type) const;
    /// Tells the server that the kind's timer is over, and again after ever longer waits while that fails, until a
    /// new timer of the kind runs.
    Task<> CollectTimer(Schema::TimerType type);
    void Report(const char* eventName);

    ObservableList<Schema::TimerPtr> _timers;
    std::map<Schema::TimerType, Property<RunningTimer>> _timerObservables;
    std::map<Schema::TimerType, Subscription> _timerDisposables;
    std::map<Schema::TimerType, Subscription> _collectRetries;
    std::map<Schema::TimerType, int> _failedCollects;
    Ref<Connection::INetworkConnection> _networkConnection;
    Ref<ServerTimeController> _serverTimeController;
    Ref<Analytics::AnalyticsAggregator> _analyticsAggregator;
    Property<RunningTimer> _noTimer;
};

}  // namespace Lobby::Controller
