/*
 * Gives each analytics service a desktop implementation that accepts calls and drops what they
 * carry. Only the social one keeps state: whether it has been initialized. The classes are local
 * to this source, so the rest of the program gets them through the MakeStandIn factories, which
 * PlatformService calls when nothing is installed.
 */
#include "platform/analytics/AnalyticsServices.h"

namespace {

class AttributionStandIn : public IAttributionService {
public:
    void SetDeveloperKey(const std::string&) override {}
    void SetCustomerUserId(const std::string&) override {}
    void SetAppId(const std::string&) override {}
    void Start(const std::string&, const std::string&) override {}
    void TrackEvent(const std::string&, const AnalyticsParameters&) override {}
};

class ProductAnalyticsStandIn : public IProductAnalyticsService {
public:
    void Initialize() override {}
    void NewProgressionEvent(ProgressionStatus, const std::vector<std::string>&) override {}
};

class SocialAnalyticsStandIn : public ISocialAnalyticsService {
public:
    void Initialize() override { _initialized = true; }
    bool IsInitialized() const override { return _initialized; }

private:
    // False until the first Initialize; nothing sets it back.
    bool _initialized = false;
};

}  // namespace

std::shared_ptr<IAttributionService> IAttributionService::MakeStandIn() {
    return std::make_shared<AttributionStandIn>();
}

std::shared_ptr<IProductAnalyticsService> IProductAnalyticsService::MakeStandIn() {
    return std::make_shared<ProductAnalyticsStandIn>();
}

std::shared_ptr<ISocialAnalyticsService> ISocialAnalyticsService::MakeStandIn() {
    return std::make_shared<SocialAnalyticsStandIn>();
}
