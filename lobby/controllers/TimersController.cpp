/*
 * Runs at most one timer for each of two kinds, friend gift and ticket, and asks the server for
 * the reward when it ends. Timers from the start list and from the socket both reach AddTimer,
 * which publishes a copy and lets UpdateFinishTime schedule OnTimerFinished. That clears the
 * published timer and calls CollectTimer, which tries again after a delay until the server answers
 * or a new timer of the kind is running. The published timer, the scheduled finish, the retry and
 * the failure count are each kept by kind.
 */
#include "lobby/controllers/TimersController.h"

#include "app/analytics/AnalyticsAggregator.h"
#include "engine/reactive/PresentAndFuture.h"
#include "engine/time/Timers.h"
#include "lobby/controllers/RetrySeconds.h"
#include "lobby/controllers/ServerTimeController.h"
#include "server/connection/ServerProtocol.h"
#include "server/model/RootSubscriptionTypeQueryBuilder.h"
#include "server/model/SocketEvent.h"

namespace Lobby::Controller {

using Schema::TimerPtr;
using Schema::TimerType;

namespace {

// Compares without regard to case. Any other kind gives nullopt, and AddTimer then ignores the
// timer.
std::optional<TimerType> KindOf(const Schema::Timer& timer) {
    for (const TimerType type : {TimerType::FriendGift, TimerType::Ticket}) {
        if (Strings::EqualsIgnoreCase(timer.Type, WireText(type))) return type;
    }
    return std::nullopt;
}

}  // namespace

TimersController::TimersController(Ref<Connection::ServerProtocol> protocol, Schema::ConfigurationPtr configuration,
                                   const std::vector<TimerPtr>& timers,
                                   Ref<Connection::INetworkConnection> networkConnection,
                                   Ref<ServerTimeController> serverTimeController,
                                   Ref<Analytics::AnalyticsAggregator> analyticsAggregator)
    : BaseController(std::move(protocol), std::move(configuration)),
      _networkConnection(std::move(networkConnection)),
      _serverTimeController(std::move(serverTimeController)),
      _analyticsAggregator(std::move(analyticsAggregator)) {
    // Made in advance, so that FreeTicketTimer gives the property that will later hold the timer.
    // TimerOf would otherwise give _noTimer, and whoever watched that would not hear of the first
    // ticket timer.
    _timerObservables.try_emplace(TimerType::Ticket);
    ObserveTimer([](const TimerPtr& timer) {
        return timer != nullptr;
    })->Subscribe([this](const TimerPtr& timer) {
          AddTimer(timer);
      }).AddTo(_lifetime);

    const auto everyField = Schema::SocketEventQueryBuilder().WithAllFields();
    _networkConnection->Subscribe(Schema::RootSubscriptionTypeQueryBuilder().WithLaunchTimer(everyField))
        .Subscribe([this](const Schema::SocketEventPtr& event) { OnWebSocketTimerReceived(event); })
        .AddTo(_lifetime);

    for (const TimerPtr& timer : timers) _timers.Add(timer);
}

std::optional<Observable<TimerPtr>> TimersController::ObserveTimer(std::function<bool(const TimerPtr&)> filter) const {
    if (!filter) return std::nullopt;
    const auto present = [self = Ref(this)] { return self ? self->_timers.Snapshot() : std::vector<TimerPtr>(); };
    const auto added = _timers.Added().Map([](const auto& change) { return change.value; });
    return PresentAndFuture<TimerPtr>(present, added).Filter(filter);
}

const Property<TimersController::RunningTimer>& TimersController::TimerOf(TimerType type) const {
    const auto entry = _timerObservables.find(type);
    return entry == _timerObservables.end() ? _noTimer : entry->second;
}

const Property<TimersController::RunningTimer>& TimersController::FreeTicketTimer() const {
    return TimerOf(TimerType::Ticket);
}

const Property<TimersController::RunningTimer>& TimersController::FriendGiftTimer() const {
    return TimerOf(TimerType::FriendGift);
}

// Zero stands for no timer and for no finish time as well as for one that has passed: 5 seconds
// late gives zero, not -5.
TimeSpan TimersController::GetTimerTimeLeft(const RunningTimer& timer) const {
    if (!timer || !timer->FinishAt().Value()) return TimeSpan::zero();
    return std::max(*timer->FinishAt().Value() - _serverTimeController->Now(), TimeSpan::zero());
}

TimeSpan TimersController::GetFreeTicketTimeLeft() const { return GetTimerTimeLeft(FreeTicketTimer().Value()); }

void TimersController::AddTimer(const TimerPtr& timer) {
    const auto type = timer ? KindOf(*timer) : std::nullopt;
    if (!type) return;

    const auto running = std::make_shared<Schema::TimerReactive>();
    running->CopyFrom(timer);
    _collectRetries.erase(*type);
    // Published before the finish time is handled, because a timer that is already over ends
    // inside UpdateFinishTime, which clears this property. In the other order it would stay
    // published.
    _timerObservables[*type].Set(running);
    if (timer->FinishAt) UpdateFinishTime(*type, *timer->FinishAt);
}

void TimersController::UpdateFinishTime(TimerType type, DateTime finishAt) {
    const double secondsLeft = TotalSeconds(finishAt - _serverTimeController->Now());
    // Drops the finish scheduled earlier, which would otherwise end the new timer at the old one's
    // time.
    _timerDisposables.erase(type);
    if (secondsLeft <= 0) return OnTimerFinished(type);

    _timerDisposables[type] =
        After(secondsLeft, Clock::Real).Subscribe([this, type] { OnTimerFinished(type); }).AlsoEndWith(_lifetime);
}

void TimersController::OnTimerFinished(TimerType type) {
    Report(AnalyticsConsts::FREE_TICKET_TIMER_FINISH);
    // Must be null before CollectTimer runs, which takes a timer found here as a new one and then
    // gives up its retries.
    _timerObservables[type].Set(nullptr);
    _failedCollects[type] = 0;
    CollectTimer(type);
}

Task<> TimersController::CollectTimer(TimerType type) {
    _collectRetries.erase(type);
    // The server grants the timer's reward only for this request: without it the reward never comes.
    const bool collected = (co_await Protocol->CollectTimer(type)) != nullptr;
    // A new timer may have started during the wait for the answer. Its own finish will collect, so
    // no retry is set up.
    if (collected || TimerOf(type).Value()) co_return;

    // The count is passed before it is raised, so the first failure waits RetrySeconds(0) and the
    // second RetrySeconds(1).
    _collectRetries[type] = After(RetrySeconds(_failedCollects[type]++), Clock::Real)
                                .Subscribe([this, type] { CollectTimer(type); })
                                .AlsoEndWith(_lifetime);
}

void TimersController::ConsumeAllTime(TimerType type) {
    const RunningTimer timer = TimerOf(type).Value();
    if (!timer) return;
    const DateTime now = _serverTimeController->Now();
    timer->SetFinishAt(now);
    // With no time left, this finishes the timer at once, and the call returns with the property
    // already cleared.
    UpdateFinishTime(type, now);
}

void TimersController::OnWebSocketTimerReceived(const Schema::SocketEventPtr& event) {
    Report(AnalyticsConsts::FREE_TICKET_TIMER_START);
    if (event) AddTimer(event->Timer);
}

void TimersController::Report(const char* eventName) {
    if (_analyticsAggregator) _analyticsAggregator->GetEvent(eventName).Send();
}

void TimersController::Dispose(bool disposing) {
    if (disposing) {
        _timers.Dispose();
        // The entries stay, ended, because screens may still hold references to them.
        for (auto& [type, timer] : _timerObservables) {
            timer.Dispose();
            timer.Set(nullptr);
        }
        // Dropping the subscriptions cancels the finishes and retries that are still waiting.
        _timerDisposables.clear();
        _collectRetries.clear();
    }
    BaseController::Dispose(disposing);
}

}  // namespace Lobby::Controller
