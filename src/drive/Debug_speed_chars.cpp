/*
 * Holds the simulated drive's two speed characteristics: a built-in one filled from a fixed table
 * of code offsets and speeds, and a stored copy of a real one. It fills or stores anything only
 * when the project config is in debug mode.
 */
#include "drive/Debug_speed_chars.h"

namespace {

// Speed code relative to the zero-speed code, crosshead speed in mm/min.
struct BuiltInPoint {
    int code;
    long double speed;
};

constexpr BuiltInPoint kBuiltInPoints[] = {
    {-2047, -100.006L}, {-1023, -49.222L}, {-511, -25.146L}, {-255, -12.518L}, {-127, -6.246L},
    {-63, -3.114L},     {-31, -1.534L},    {-15, -0.722L},   {-7, -0.306L},    {-3, -0.094L},
    {0, 0},             {3, 0.122L},       {7, 0.334L},      {15, 0.748L},     {31, 1.562L},
    {63, 3.134L},       {127, 6.242L},     {255, 12.476L},   {511, 25.03L},    {1023, 49.868L},
    {2047, 97.308L},
};

}  // namespace

DebugSpeedChars::DebugSpeedChars()
{
    stored.ClearPoints();
    builtIn.ClearPoints();
    LoadBuiltIn();
}

void DebugSpeedChars::LoadBuiltIn()
{
    // The constructor calls this before SetProjectConfig, so the table fills only if the method is
    // called again once a debug config is set.
    if (!projectConfig.IsDebug())
        return;
    builtIn.ClearPoints();
    for (const BuiltInPoint& point : kBuiltInPoints)
        builtIn.AddPoint(point.code, point.speed);
}

void DebugSpeedChars::StoreSpeedChar(const SpeedChar& speedChar)
{
    if (projectConfig.IsDebug())
        stored = speedChar;
}
