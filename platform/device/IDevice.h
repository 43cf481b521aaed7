/// What the device says about itself.
#pragma once

#include <functional>
#include <string>

#include "platform/PlatformService.h"

class IDevice : public PlatformService<IDevice> {
public:
    static std::shared_ptr<IDevice> MakeStandIn();

    /// Short, as analytics report it: "Android", "Linux".
    virtual std::string PlatformName() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Model() const = 0;

    /// The user's language as an ISO 639-1 code in lower case; empty when the device cannot name it.
    virtual std::string LanguageCode() const = 0;
    /// The user's country as an ISO 3166 code in upper case; empty when the device cannot name it.
    virtual std::string CountryCode() const = 0;

    /// A desktop has none, so the stand-in makes up one for each installation, and answers at once.
    virtual void RequestAdvertisingId(std::function<void(const std::string& id)> answer) = 0;
};
