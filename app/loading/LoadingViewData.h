/// Says which loading view covers a scene change, and how it appears.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

enum class LoadingViewTypes { Default = 0, ResourceSpend = 1 };

struct LoadingViewData {
    virtual ~LoadingViewData() = default;

    /// The plain cover, which fades in or is there at once.
    static std::shared_ptr<LoadingViewData> Animated() { return std::make_shared<LoadingViewData>(); }
    static std::shared_ptr<LoadingViewData> Instant() {
        auto data = Animated();
        data->IsInstantShow = true;
        return data;
    }

    LoadingViewTypes ViewType = LoadingViewTypes::Default;
    bool IsInstantShow = false;
};

struct ResourceLoadingViewData : LoadingViewData {
    explicit ResourceLoadingViewData(std::string resourceName = {}, Vec3 position = {})
        : Position(position), ResourceName(std::move(resourceName)) {
        ViewType = LoadingViewTypes::ResourceSpend;
    }

    /// Where in the world the spent resource starts its flight.
    Vec3 Position;
    /// "ticket" or "trainingTicket".
    std::string ResourceName;
};

using LoadingViewDataPtr = std::shared_ptr<const LoadingViewData>;
