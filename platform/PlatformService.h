/// How the game reaches a service of the phone, and how a port or a test puts its own in place.
#pragma once

#include <memory>

#include "engine/core/ClassWide.h"

/// The base of a service's interface, which declares `static std::shared_ptr<Interface> MakeStandIn()`.
template <class Interface>
class PlatformService {
public:
    virtual ~PlatformService() = default;

    /// The installed service, or else the desktop stand-in.
    static Interface& Current() {
        auto& service = *_service;
        if (!service) service = Interface::MakeStandIn();
        return *service;
    }

    static void Install(std::shared_ptr<Interface> service) { *_service = std::move(service); }

private:
    static inline ClassWide<std::shared_ptr<Interface>> _service;
};
