/*
 * Carries events to the outside services and holds them back until the user is known. AppsFlyer
 * and GameAnalyticsAdapter queue in LogEventWithParameters while they have no user, and their
 * SetUserId drains the queue through that same method. The user must therefore be recorded before
 * SendEnqueued runs, or each event would go straight back into the queue.
 */
#include "app/analytics/Adapters.h"

#include "app/Settings.h"
#include "app/analytics/AnalyticsConsts.h"
#include "engine/core/Strings.h"

namespace Analytics::Adapters {
namespace {

std::string ValueOrEmpty(const AnalyticsParameters& parameters, const std::string& name) {
    const std::string* value = parameters.Find(name);
    return value ? *value : std::string();
}

}  // namespace

void Adapter::Enqueue(const std::string& e, const AnalyticsParameters& p) { queue.push_back({e, p}); }

void Adapter::SendEnqueued() {
    // Keeps a call made while an item is being logged from starting a second pass.
    if (sending) return;
    sending = true;
    // The queue is swapped for an empty one before the first item, so an Enqueue during the loop
    // cannot disturb the vector being walked.
    for (const QueuedItem& item : std::exchange(queue, {}))
        LogEventWithParameters(item.eventName, item.eventParameters);
    sending = false;
}

void AppsFlyer::SetUserId(const std::string& userId) {
    userIdSet = true;
    const Settings& settings = Settings::Current();
    IAttributionService& service = IAttributionService::Current();
    // The key, user and app id go in before Start, and the held events follow only after it.
    service.SetDeveloperKey(settings.attributionDeveloperKey);
    service.SetCustomerUserId(userId);
    service.SetAppId(settings.attributionAppId);
    service.Start(settings.attributionDeveloperKey, "AppsFlyerTrackerCallbacks");
    SendEnqueued();
}

void AppsFlyer::LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (userIdSet) {
        IAttributionService::Current().TrackEvent(eventName, parameters);
    } else {
        Enqueue(eventName, parameters);
    }
}

void AppsFlyer::LogPayment(const std::string& product, double price, const std::string& currency,
                           const std::string& transactionId, bool devBuild) {
    const AnalyticsParameters parameters = {
        {"af_price", Strings::ToText(price)},
        {"af_content_id", product},
        {"af_currency", currency},
        {AnalyticsConsts::TRANSACTION_ID, transactionId},
        {AnalyticsConsts::DEV_BUILD, Strings::ToText(devBuild)},
    };
    // Takes the event path, so a payment made before the user is known waits in the queue as well.
    LogEventWithParameters("af_purchase", parameters);
}

void GameAnalyticsAdapter::SetUserId(const std::string& userId) {
    _userId = userId;
    SendEnqueued();
}

void GameAnalyticsAdapter::LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) {
    // An empty id counts as no user, so events go on queueing. Once there is one, events other
    // than level start and finish are dropped, including those that had waited.
    if (_userId.empty()) {
        Enqueue(eventName, parameters);
    } else if (eventName == AnalyticsConsts::MINIGAME_LEVEL_START) {
        LogEvent_Progression(ProgressionStatus::Start, parameters);
    } else if (eventName == AnalyticsConsts::MINIGAME_LEVEL_FINISH) {
        LogEvent_Progression(ProgressionStatus::Complete, parameters);
    }
}

void GameAnalyticsAdapter::LogEvent_Progression(ProgressionStatus status, const AnalyticsParameters& parameters) {
    if (status != ProgressionStatus::Start && status != ProgressionStatus::Complete) return;

    const std::string version = ValueOrEmpty(parameters, AnalyticsConsts::APP_VERSION);
    const std::string level = ValueOrEmpty(parameters, AnalyticsConsts::TOKEN_LEVEL);
    std::vector<std::string> names{version, level};
    // Version "1.4", level "7" and score "41" give "1.4", "7", "41" on completion. If version or
    // level is missing, "game" replaces both, giving "game", "41". A start carries no score.
    if (version.empty() || level.empty()) names = {TOKEN_GAME};
    if (status == ProgressionStatus::Complete) names.push_back(ValueOrEmpty(parameters, AnalyticsConsts::TOKEN_SCORE));
    IProductAnalyticsService::Current().NewProgressionEvent(status, names);
}

}  // namespace Analytics::Adapters
