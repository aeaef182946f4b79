#include "main/Time_picker_text.h"

#include <cctype>
#include <cstdio>

#include "foundation/Str_param_slot.h"

namespace {

// Two digits at text[at], as the masked edit holds them; -1 when a digit is missing.
int TwoDigits(const std::string& text, std::size_t at)
{
    if (at + 2 > text.size() || !std::isdigit(static_cast<unsigned char>(text[at])) ||
        !std::isdigit(static_cast<unsigned char>(text[at + 1])))
        return -1;
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

}

std::string SecondsToTimeText(const std::string& text)
{
    IntParam seconds;
    seconds.Text = text;
    long long value = seconds.Parse() && seconds.Value >= 0 ? seconds.Value % 86400 : 0;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", value / 3600, value / 60 % 60, value % 60);
    return buffer;
}

std::string TimeTextToSeconds(const std::string& text)
{
    // The edit is a masked line, not a clock: it also takes "12:75:00" or a half-typed time.
    // Such an entry is no time of day, and it must reach the checks as a bad value rather than
    // as zero or as a time carried over into the next hour.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':')
        return std::string();
    const int h = TwoDigits(text, 0);
    const int m = TwoDigits(text, 3);
    const int s = TwoDigits(text, 6);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return std::string();
    return std::to_string(h * 3600 + m * 60 + s);
}
