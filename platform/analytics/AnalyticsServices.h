/// The three outside analytics services. Their desktop stand-ins send nothing off the machine.
#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "platform/PlatformService.h"

using AnalyticsParameters = OrderedMap<std::string, std::string>;

/// Learns which campaign brought a player, and what the player then does.
class IAttributionService : public PlatformService<IAttributionService> {
public:
    static std::shared_ptr<IAttributionService> MakeStandIn();

    virtual void SetDeveloperKey(const std::string& developerKey) = 0;
    virtual void SetCustomerUserId(const std::string& userId) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    virtual void Start(const std::string& developerKey, const std::string& callbackObjectName) = 0;
    virtual void TrackEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

/// Learns how far players get.
class IProductAnalyticsService : public PlatformService<IProductAnalyticsService> {
public:
    static std::shared_ptr<IProductAnalyticsService> MakeStandIn();

    virtual void Initialize() = 0;
    /// One to three names, from the widest level of the progression to the narrowest.
    virtual void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names) = 0;
};

/// The social network's kit, which counts launches by itself once it is started.
class ISocialAnalyticsService : public PlatformService<ISocialAnalyticsService> {
public:
    static std::shared_ptr<ISocialAnalyticsService> MakeStandIn();

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};
