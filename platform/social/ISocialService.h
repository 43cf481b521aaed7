/// The player's account at the platform's game service.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/PlatformService.h"

class ISocialService : public PlatformService<ISocialService> {
public:
    using OnSignature =
        std::function<void(std::string publicKeyUrl, uint64_t timestamp, std::string signature, std::string salt,
                           std::string playerID, std::string alias, std::string bundleID)>;

    /// The name of a profile that is not signed in.
    static constexpr auto NoUserName = "Uninitialized";

    static std::shared_ptr<ISocialService> MakeStandIn();

    virtual bool IsSignedIn() const = 0;
    virtual std::string UserName() const = 0;
    /// Calls one of the two, once, on the main thread.
    virtual void GenerateSignature(OnSignature onSucceeded, std::function<void(std::string error)> onFailed) = 0;
};
