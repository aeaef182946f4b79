/*
 * Converts the stored day-count format to calendar parts and back with days-from-civil arithmetic
 * on a 1970 epoch, shifted by kEpochOffset to the 1899-12-30 origin. Local time enters only
 * through localtime_r and mktime in the Unix-time conversions. NowDateTime combines the system
 * clock's whole second, turned into local time, with its millisecond.
 */
#include "platform/Date_time.h"

#include <chrono>
#include <cmath>

namespace {

constexpr long long kMsPerDay = 86400000LL;
// Days from 1970-01-01 to 1899-12-30.
constexpr long long kEpochOffset = -25569;

// Days since 1970-01-01 of a proleptic Gregorian date.
long long DaysFromCivil(long long y, int m, int d)
{
    // Counts years from March so that a leap day falls at a year's end; e.g. 2000-03-01 gives era
    // 5, yoe 0, doy 0 and day 11017.
    y -= m <= 2 ? 1 : 0;
    // Floors the division for negative years so that yoe stays in 0..399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day)
{
    // Inverse of DaysFromCivil: 719468 moves day 0 to 0000-03-01, the start of a 400-year era.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Keeps absurd values (damaged files) inside the range the arithmetic can take.
double ClampDays(double value)
{
    if (!std::isfinite(value))
        return 0;
    // Three million days is about 8200 years either way, keeping the year well inside int.
    return std::fmax(-3.0e6, std::fmin(3.0e6, value));
}

}  // namespace

DateTimeParts DecodeDateTime(TDateTime value)
{
    const double v = ClampDays(value);
    const double whole = std::trunc(v);
    // Uses the fraction's absolute value since days before the origin still count forward; e.g.
    // -1.25 gives whole -1, 21600000 ms, 1899-12-29 06:00.
    long long ms = std::llround(std::fabs(v - whole) * kMsPerDay);
    // A fraction rounding up to a full day stays at 23:59:59.999 so the date does not change.
    if (ms >= kMsPerDay)
        ms = kMsPerDay - 1;
    DateTimeParts parts;
    CivilFromDays(static_cast<long long>(whole) + kEpochOffset, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(ms / 3600000);
    parts.minute = static_cast<int>(ms / 60000 % 60);
    parts.second = static_cast<int>(ms / 1000 % 60);
    parts.millisecond = static_cast<int>(ms % 1000);
    return parts;
}

TDateTime EncodeDateTime(const DateTimeParts& p)
{
    const double days = static_cast<double>(DaysFromCivil(p.year, p.month, p.day) - kEpochOffset);
    const double time = static_cast<double>((p.hour * 3600LL + p.minute * 60LL + p.second) * 1000LL + p.millisecond)
                        / static_cast<double>(kMsPerDay);
    // Subtracting for negative days mirrors the decoder: 1899-12-29 06:00 gives -1 - 0.25 = -1.25.
    return days >= 0 ? days + time : days - time;
}

TDateTime UnixTimeToDateTime(std::time_t time)
{
    std::tm local{};
    localtime_r(&time, &local);
    DateTimeParts parts;
    parts.year = local.tm_year + 1900;
    parts.month = local.tm_mon + 1;
    parts.day = local.tm_mday;
    parts.hour = local.tm_hour;
    parts.minute = local.tm_min;
    // A leap second of 60 is held at 59.
    parts.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return EncodeDateTime(parts);
}

std::time_t DateTimeToUnixTime(TDateTime value)
{
    const DateTimeParts parts = DecodeDateTime(value);
    std::tm local{};
    local.tm_year = parts.year - 1900;
    local.tm_mon = parts.month - 1;
    local.tm_mday = parts.day;
    local.tm_hour = parts.hour;
    local.tm_min = parts.minute;
    local.tm_sec = parts.second;
    // -1 lets mktime decide whether daylight saving applies.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

TDateTime NowDateTime()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    // Taken from the same clock reading as seconds, so the millisecond belongs to that second.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // The round trip through the day count yields local calendar parts, whose millisecond is then
    // replaced.
    DateTimeParts parts = DecodeDateTime(UnixTimeToDateTime(seconds));
    parts.millisecond = static_cast<int>(ms < 0 ? 0 : ms);
    return EncodeDateTime(parts);
}
