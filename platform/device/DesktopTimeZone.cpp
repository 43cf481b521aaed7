/*
 * Answers offset questions from ICU's default zone, which is fetched once when the object is made,
 * so a later change of the system's zone is not picked up.
 */
#include <unicode/timezone.h>

#include "engine/time/Time.h"
#include "platform/device/ITimeZone.h"

namespace {

using std::chrono::milliseconds;

class DesktopTimeZone : public ITimeZone {
public:
    TimeSpan BaseOffset() const override { return milliseconds(_zone->getRawOffset()); }

    TimeSpan OffsetAt(DateTime utc) const override {
        const std::chrono::duration<double, std::milli> moment = utc.time_since_epoch();
        int32_t base = 0, daylightSaving = 0;
        UErrorCode status = U_ZERO_ERROR;
        // False says that the moment is in UTC, not local time. Both results are milliseconds:
        // 3600000 of base and 3600000 of daylight saving add up to two hours.
        _zone->getOffset(moment.count(), false, base, daylightSaving, status);
        return milliseconds(base + daylightSaving);
    }

private:
    std::unique_ptr<icu::TimeZone> _zone{icu::TimeZone::createDefault()};
};

}  // namespace

std::shared_ptr<ITimeZone> ITimeZone::MakeStandIn() { return std::make_shared<DesktopTimeZone>(); }

DateTime ITimeZone::LocalNow() const { return ToLocal(Time::UtcNow()); }
