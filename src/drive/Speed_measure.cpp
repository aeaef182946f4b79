/*
 * Derives the crosshead speed from the encoder counter of successive unit samples. The first
 * usable sample opens a window. Once the sample tick has moved on by at least the window, the
 * counts over the elapsed time give mm/min, and the window restarts at that sample. A disabled,
 * absent or faulty encoder resets the window and drops the speed.
 */
#include "drive/Speed_measure.h"

#include "link/Corvel_params.h"
#include "link/Test_point.h"
#include "drive/Measure_window.h"

#include <cfloat>
#include <cmath>

void SpeedMeasure::SetEncoder(const ElongParams& params)
{
    // Parameters are taken only when ElongKValid is set; otherwise the old ones stay and measuring
    // is off.
    enabled = params.ElongKValid;
    if (enabled)
        encoder = params;
    Invalidate();
}

void SpeedMeasure::SetUpdatePeriod(int ms)
{
    period = ms;
    window = MeasureWindow(ms);
}

void SpeedMeasure::Invalidate()
{
    valid = false;
    speed = 0;
}

void SpeedMeasure::Reset()
{
    started = false;
    Invalidate();
}

void SpeedMeasure::Step(const TestPoint& sample, const CorvelParams& unit)
{
    const int e = encoder.EncoderNum;
    if (!enabled || !unit.HasEncoder(e) || sample.IsEncoderError(e, unit)) {
        Reset();
        return;
    }
    const int32_t count = static_cast<int32_t>(sample.GetCounter(e));
    if (!started) {
        started = true;
        startCount = count;
        startTick = sample.GetTick();
        return;
    }
    // The unsigned 16-bit difference survives wraparound: a start of 65530 and a tick of 4 give d
    // = 10.
    const uint16_t d = static_cast<uint16_t>(sample.GetTick() - startTick);
    if (d < window)
        return;
    // Subtracting as unsigned and casting back to signed handles counter wraparound and keeps the
    // sign of the direction.
    const int32_t counts = static_cast<int32_t>(static_cast<uint32_t>(count) - static_cast<uint32_t>(startCount));
    // Without a positive period there is no time base: a speed would be infinite or of the wrong sign.
    const long double seconds = static_cast<long double>(d) * period * 0.001L;
    // ElongK is µm per count, so the factor 0.001 gives mm. For example, 1000 counts at 1 µm over
    // 10 ticks of 100 ms give 1 mm in 1 s, which is 60 mm/min.
    const long double value = seconds > 0 ? counts * encoder.ElongK * 0.001L / seconds * 60 : 0;
    // The speed is stored as a float, so a value beyond FLT_MAX is treated as invalid.
    if (seconds > 0 && std::isfinite(value) && std::fabs(value) <= FLT_MAX) {
        speed = static_cast<float>(value);
        valid = true;
    } else {
        Invalidate();
    }
    // The window restarts at this sample even when the value was rejected.
    startCount = count;
    startTick = sample.GetTick();
}
