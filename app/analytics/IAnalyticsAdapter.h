/// What the analytics hub hands its events to.
#pragma once

#include <string>

#include "platform/analytics/AnalyticsServices.h"

namespace Analytics {

class IAnalyticsAdapter {
public:
    virtual ~IAnalyticsAdapter() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void UpdateUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
    /// The parameters are emptied after the call: copy what you keep.
    virtual void LogEventWithParameters(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void LogPayment(const std::string& product, double price, const std::string& currency,
                            const std::string& transactionId, bool devBuild) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Analytics
