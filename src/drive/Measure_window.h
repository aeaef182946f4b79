#pragma once

// Samples in one measuring window of the rate meters: one second at the unit's update period,
// 10 when the period is not positive, and at least one sample.
inline int MeasureWindow(int periodMs)
{
    const int samples = periodMs > 0 ? 1000 / periodMs : 10;
    return samples < 1 ? 1 : samples;
}
