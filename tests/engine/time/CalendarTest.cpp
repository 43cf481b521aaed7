/*
 * Checks on hand-picked dates that ISO text is read as UTC, that unreadable text gives no value,
 * and that days before 1970 are counted correctly.
 */
#include "engine/time/Calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarTest, ReadsIsoTextAsUtc) {
    // The offset is subtracted: 01:00 at +03:30 is 21:30 of the day before. Extra fraction digits
    // are cut, not rounded, and a time pushed before year 1 gives none.
    const std::pair<const char*, const char*> cases[] = {
        {"2021-03-04", "2021-03-04 00:00:00.000"},
        {"2021-03-04 05:06", "2021-03-04 05:06:00.000"},
        {"2021-03-04T05:06:07.9Z", "2021-03-04 05:06:07.900"},
        {"2021-03-01T01:00:00+03:30", "2021-02-28 21:30:00.000"},
        {"2020-02-28T23:00:00-0200", "2020-02-29 01:00:00.000"},
        {"0001-01-01T00:00:01Z", "0001-01-01 00:00:01.000"},
        {"9999-12-31T23:59:59.9999999Z", "9999-12-31 23:59:59.999"},
        {"0001-01-01T00:00:00+01:00", "none"},
        {"2021-02-29", "none"},
        {"2021-03-04T24:00", "none"},
        {"2021-03-04T05:06:07Zulu", "none"},
        {"2021-3-4", "none"},
        {"", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto time = Calendar::Parse(text);
        EXPECT_EQ(time ? Calendar::Format(*time, "yyyy-MM-dd HH:mm:ss.fff") : "none", expected) << text;
    }
}

TEST(CalendarTest, CountsDaysBeforeTheEpochToo) {
    const DateTime landing = Calendar::FromCivil({1969, 7, 20, 20, 17});
    // Times before the epoch have to round down; rounding towards zero would give the midnight of
    // the 21st.
    EXPECT_EQ(Calendar::ToCivil(Calendar::StartOfDay(landing)), (CivilTime{1969, 7, 20}));
    EXPECT_EQ(Calendar::DayOfWeek(landing), 0);
    EXPECT_EQ(Calendar::Format(landing, "d.M.yy"), "20.7.69");
    // Kept in a byte, 257 would turn into 1, a valid month.
    EXPECT_THROW(Calendar::FromCivil({2021, 257, 1}), std::out_of_range);
}

}  // namespace
