#pragma once
#include <ctime>

// A date and time as the files store it: days since 30.12.1899 local time, the fraction
// being the time of day. For days before that date the fraction still counts forward
// from midnight (its absolute value is the time of day).
using TDateTime = double;

struct DateTimeParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// Calendar arithmetic only (proleptic Gregorian calendar); no time zone is involved.
// The time of day is rounded to whole milliseconds.
DateTimeParts DecodeDateTime(TDateTime value);
TDateTime EncodeDateTime(const DateTimeParts& parts);

// Local time of a system time stamp (localtime_r) and back (mktime).
TDateTime UnixTimeToDateTime(std::time_t time);
std::time_t DateTimeToUnixTime(TDateTime value);

// The current local date and time, to the millisecond.
TDateTime NowDateTime();
