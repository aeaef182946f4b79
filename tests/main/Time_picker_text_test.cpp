/*
 * Checks both conversions between a seconds count and the time picker's hh:mm:ss text, each as a
 * table of input and expected output.
 */
#include <gtest/gtest.h>

#include <string>

#include "main/Time_picker_text.h"

TEST(TimePickerText, SecondsShowAsATimeOfDay)
{
    struct Case {
        const char* seconds;
        const char* shown;
    };
    // Seconds wrap at 86400: 90061 is one day plus 3661, which shows as 01:01:01. Negative,
    // non-numeric, empty and comma text all show as 00:00:00.
    const Case cases[] = {
        {"0", "00:00:00"},     {"1", "00:00:01"},     {"600", "00:10:00"}, {"86399", "23:59:59"},
        {"86400", "00:00:00"}, {"90061", "01:01:01"}, {"-5", "00:00:00"},  {"x", "00:00:00"},
        {"", "00:00:00"},      {"1,5", "00:00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SecondsToTimeText(c.seconds), c.shown) << c.seconds;
}

TEST(TimePickerText, ATimeOfDayReadsAsSecondsAndAnythingElseAsNoNumber)
{
    struct Case {
        const char* shown;
        const char* seconds;
    };
    // In these cases only two-digit fields with hours below 24 and minutes and seconds below 60
    // read back. Anything else, including single digits or an embedded space, gives the empty
    // text.
    const Case cases[] = {
        {"00:00:00", "0"},
        {"00:00:01", "1"},
        {"00:10:00", "600"},
        {"01:01:01", "3661"},
        {"23:59:59", "86399"},
        {"24:00:00", ""},
        {"12:60:00", ""},
        {"12:75:00", ""},
        {"00:00:60", ""},
        {"99:99:99", ""},
        {"12::", ""},
        {"1:2:3", ""},
        {"12:3 :00", ""},
        {"", ""},
        {"-1:00:00", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeTextToSeconds(c.shown), c.seconds) << c.shown;
}
