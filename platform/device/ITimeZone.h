/// The device's time zone. A local time is a DateTime that reads as the device's clock does.
#pragma once

#include "engine/time/DateTime.h"
#include "platform/PlatformService.h"

class ITimeZone : public PlatformService<ITimeZone> {
public:
    static std::shared_ptr<ITimeZone> MakeStandIn();

    /// From UTC, without daylight saving.
    virtual TimeSpan BaseOffset() const = 0;
    virtual TimeSpan OffsetAt(DateTime utc) const = 0;

    DateTime ToLocal(DateTime utc) const { return utc + OffsetAt(utc); }
    DateTime ToUtc(DateTime local) const { return local - OffsetAt(local - OffsetAt(local)); }
    DateTime LocalNow() const;
};
