/*
 * Builds events that carry the common parameters and fans them out to the adapters and to a stream
 * shared by the hubs of a world. GetEvent copies the hub's time, session and user data at once, so
 * later changes do not reach an event already made. Adapters belong in place before SetUserId,
 * which tells only those present.
 */
#include "app/analytics/AnalyticsAggregator.h"

#include "engine/core/ClassWide.h"
#include "engine/core/Uuid.h"
#include "engine/math/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/time/Time.h"

namespace Analytics {
namespace {

ClassWide<Subject<SentEvent>> allEvents;

}  // namespace

AnalyticsAggregator::AnalyticsIntermediateEvent::AnalyticsIntermediateEvent(AnalyticsAggregator& aggregator,
                                                                            std::string eventName)
    : _eventName(std::move(eventName)), _aggregator(aggregator) {}

void AnalyticsAggregator::AnalyticsIntermediateEvent::Send() {
    for (const auto& adapter : _aggregator->_adapters) adapter->LogEventWithParameters(_eventName, _parameters);
    // Has to follow the loop, since the exchange takes the parameters away from the event. Sending
    // the same object again would carry only what was added since, without the common parameters.
    allEvents->Emit({_eventName, std::exchange(_parameters, {})});
}

const Observable<SentEvent>& AnalyticsAggregator::AllEvents() { return *allEvents; }

// The new count is stored at once: a stored 4 makes this session 5 and the next hub's 6.
AnalyticsAggregator::AnalyticsAggregator()
    : _sessionCount(WrappingAdd(StoredSettings::GetInt(AnalyticsConsts::SESSION_COUNT), 1)) {
    StoredSettings::SetInt(AnalyticsConsts::SESSION_COUNT, _sessionCount);
}

AnalyticsAggregator& AnalyticsAggregator::WithAdapter(std::shared_ptr<IAnalyticsAdapter> adapter) {
    _adapters.push_back(std::move(adapter));
    return *this;
}

AnalyticsAggregator::AnalyticsIntermediateEvent AnalyticsAggregator::GetEvent(std::string eventName) {
    AnalyticsIntermediateEvent event(*this, std::move(eventName));
    // Flooring to whole seconds leaves ParameterText no fraction to write: 75.9 seconds become
    // "00:01:15".
    event.AddParam(AnalyticsConsts::IN_GAME_TIME, std::chrono::floor<std::chrono::seconds>(SpanOfSeconds(Time::Now())))
        .AddParam(AnalyticsConsts::SESSION_COUNT, _sessionCount)
        .AddParam(AnalyticsConsts::TIMESTAMP, Time::UtcNow());

    const auto addWhenSet = [&](const char* name, const std::string& value) {
        // A value not yet set is left out rather than sent empty, so an event made before
        // SetUserId has no user parameter.
        if (!value.empty()) event.AddParam(name, value);
    };
    addWhenSet(AnalyticsConsts::USER_ID, _userId);
    addWhenSet(AnalyticsConsts::WHOLE_SESSION_ID, _sessionId);
    addWhenSet(AnalyticsConsts::SESSION_ID_OF_MINIGAME, _sessionGameId);
    addWhenSet(AnalyticsConsts::BUNDLE_CRC, _bundleCRC);
    return event;
}

void AnalyticsAggregator::SetUserId(const std::string& userId) {
    _userId = userId;
    // Adapters may send their held events during this call. Those keep the parameters they were
    // made with and do not gain the session id created below.
    for (const auto& adapter : _adapters) adapter->SetUserId(userId);
    SetSessionId(userId);
}

void AnalyticsAggregator::SetSessionId(const std::string&) { _sessionId = NewUuid(); }

// Each start of play gets a fresh id; the empty text makes GetEvent omit the parameter between
// games.
void AnalyticsAggregator::ChangeSessionMinigameID(bool isPlaying) { _sessionGameId = isPlaying ? NewUuid() : ""; }

void AnalyticsAggregator::LogPayment(const std::string& product, double price, const std::string& currency,
                                     const std::string& transactionId) {
    for (const auto& adapter : _adapters) adapter->LogPayment(product, price, currency, transactionId, false);
}

void AnalyticsAggregator::Dispose() {
    lifetime.Dispose();
    for (const auto& adapter : _adapters) adapter->Dispose();
}

}  // namespace Analytics
