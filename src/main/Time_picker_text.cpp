#include "main/Time_picker_text.h"

#include <cmath>
#include <cstdio>

#include "foundation/Str_param_slot.h"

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
    int h = 0, m = 0;
    double s = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%lf", &h, &m, &s) != 3)
        return "0";
    const double day = (h * 3600.0 + m * 60.0 + s) / 86400.0;
    return std::to_string(static_cast<long long>(std::round(day * 86400.0)));
}
