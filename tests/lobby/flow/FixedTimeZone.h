/// A time zone without daylight saving, whatever the machine's is.
#pragma once

#include "platform/device/ITimeZone.h"

struct FixedTimeZone : ITimeZone {
    explicit FixedTimeZone(TimeSpan offset) : offset(offset) {}
    TimeSpan BaseOffset() const override { return offset; }
    TimeSpan OffsetAt(DateTime) const override { return offset; }

    TimeSpan offset;
};
