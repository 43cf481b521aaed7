/// The service that hands the app its remote parameters.
#pragma once

#include "engine/core/Json.h"
#include "engine/time/Task.h"
#include "platform/PlatformService.h"

class IRemoteParameters : public PlatformService<IRemoteParameters> {
public:
    /// Reads a JSON file, whose path is the source.
    static std::shared_ptr<IRemoteParameters> MakeStandIn();

    /// An object with a member for each parameter; nothing when they cannot be had.
    virtual Task<std::optional<Json>> Fetch(std::string source, CancellationToken token) = 0;
};
