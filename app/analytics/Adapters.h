/// One adapter for each outside analytics service.
#pragma once

#include <vector>

#include "app/analytics/IAnalyticsAdapter.h"

class SceneObject;

namespace Analytics::Adapters {

struct QueuedItem {
    std::string eventName;
    AnalyticsParameters eventParameters;
};

/// Holds events back for as long as its service cannot take them, and ignores what a subclass does not override.
class Adapter : public IAnalyticsAdapter {
public:
    void UpdateUserProperty(const std::string&, const std::string&) override {}
    void LogPayment(const std::string&, double, const std::string&, const std::string&, bool) override {}
    void Dispose() override {}

protected:
    void Enqueue(const std::string& e, const AnalyticsParameters& p);
    /// Logs the queue, oldest first. An item that is queued again meanwhile waits for the next call.
    void SendEnqueued();

private:
    std::vector<QueuedItem> queue;
    bool sending = false;
};

/// To the attribution service: every event and payment, once the user is known.
class AppsFlyer : public Adapter {
public:
    void SetBase(SceneObject&) {}
    void SetUserId(const std::string& userId) override;
    void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void LogPayment(const std::string& product, double price, const std::string& currency,
                    const std::string& transactionId, bool devBuild) override;

private:
    bool userIdSet = false;
};

/// To the product-analytics service: the start and finish of levels, once the user is known.
class GameAnalyticsAdapter : public Adapter {
public:
    static constexpr auto TOKEN_GAME = "game";

    void SetUserId(const std::string& userId) override;
    void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void LogEvent_Progression(ProgressionStatus status, const AnalyticsParameters& parameters);

private:
    std::string _userId;
};

/// For the social service, which is told of neither events nor payments.
class Facebook : public Adapter {
public:
    void SetBase(SceneObject&) {}
    void SetUserId(const std::string& userId) override { _userId = userId; }
    void LogEventWithParameters(const std::string&, const AnalyticsParameters&) override {}

private:
    std::string _userId;
};

}  // namespace Analytics::Adapters
