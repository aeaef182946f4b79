/*
 * Tests TDateTime, a day count from 30 December 1899 whose fraction is the time of day.
 * EncodeDateTime and DecodeDateTime convert it to and from calendar parts, and further functions
 * convert it to and from Unix time.
 */
#include "platform/Date_time.h"

#include <gtest/gtest.h>
#include <limits>

TEST(DateTime, KnownDayNumbers)
{
    struct Case {
        DateTimeParts parts;
        TDateTime value;
    };
    // For example, 1 January 1900 at 6:00 is two days after the epoch plus 6/24 of a day, giving
    // 2.25. In the same way, -1.75 is day -1 with 0.75 of a day, or 18 hours, counted forward from
    // its start.
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0, 0}, 0},
        {{1899, 12, 31, 0, 0, 0, 0}, 1},
        {{1900, 1, 1, 6, 0, 0, 0}, 2.25},
        {{1900, 3, 1, 0, 0, 0, 0}, 61},      // 1900 has no 29 February
        {{2000, 2, 29, 0, 0, 0, 0}, 36585},
        {{2018, 3, 5, 12, 0, 0, 0}, 43164.5},
        {{1899, 12, 29, 18, 0, 0, 0}, -1.75},  // before the epoch the time still counts forward
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDateTime(c.parts), c.value) << c.value;
        const DateTimeParts d = DecodeDateTime(c.value);
        EXPECT_EQ(d.year, c.parts.year) << c.value;
        EXPECT_EQ(d.month, c.parts.month) << c.value;
        EXPECT_EQ(d.day, c.parts.day) << c.value;
        EXPECT_EQ(d.hour, c.parts.hour) << c.value;
        EXPECT_EQ(d.minute, 0) << c.value;
    }
}

TEST(DateTime, TimeOfDayRoundsToMilliseconds)
{
    const TDateTime t = EncodeDateTime({2026, 12, 31, 23, 59, 59, 999});
    const DateTimeParts d = DecodeDateTime(t);
    EXPECT_EQ(d.year, 2026);
    EXPECT_EQ(d.month, 12);
    EXPECT_EQ(d.day, 31);
    EXPECT_EQ(d.hour, 23);
    EXPECT_EQ(d.minute, 59);
    EXPECT_EQ(d.second, 59);
    EXPECT_EQ(d.millisecond, 999);
    // A hair before midnight stays on its day.
    EXPECT_EQ(DecodeDateTime(1.9999999999).day, 31);
    // 0.9999999999 of a day is about 86399.99999 seconds, which would round to a full 86400000 ms.
    // Decoding must keep it at 23 hours on 31 December instead of rolling into the next day.
    EXPECT_EQ(DecodeDateTime(1.9999999999).hour, 23);
}

TEST(DateTime, DamagedValuesDecodeWithoutHarm)
{
    // Huge values and NaN must still decode to a month from 1 to 12.
    for (double v : {1e300, -1e300, std::numeric_limits<double>::quiet_NaN()}) {
        const DateTimeParts d = DecodeDateTime(v);
        EXPECT_GE(d.month, 1);
        EXPECT_LE(d.month, 12);
    }
}

TEST(DateTime, LocalTimeRoundTrip)
{
    const TDateTime t = EncodeDateTime({2024, 7, 15, 10, 20, 30, 0});
    // A whole-second time survives the trip to Unix time and back exactly. The clock check asks
    // only that now be later than 2020.
    EXPECT_EQ(UnixTimeToDateTime(DateTimeToUnixTime(t)), t);
    const TDateTime now = NowDateTime();
    EXPECT_GT(now, EncodeDateTime({2020, 1, 1, 0, 0, 0, 0}));
}
