/*
 * Computes the force change per second over windows counted in the unit's 16-bit sample counter.
 * Step keeps a start tick and force. Once a full window of samples has passed, it stores the rate
 * and starts the next window at the current sample. An invalid force clears both the window and
 * the value.
 */
#include "drive/Force_rate_measure.h"

#include "link/Test_point.h"
#include "drive/Measure_window.h"

#include <cmath>

void ForceRateMeasure::SetUpdatePeriod(int ms)
{
    period = ms;
    window = MeasureWindow(ms);
}

void ForceRateMeasure::ClearValue()
{
    valid = false;
    rate = 0;
}

void ForceRateMeasure::Reset()
{
    started = false;
    ClearValue();
}

void ForceRateMeasure::Step(const TestPoint& sample, bool forceValid, float force)
{
    if (!forceValid) {
        Reset();
        return;
    }
    if (!started) {
        started = true;
        startTick = sample.GetTick();
        startForce = force;
        return;
    }
    // Taking the difference as uint16_t keeps it right across counter wrap: start 65530 and now 4
    // give 10.
    const uint16_t d = static_cast<uint16_t>(sample.GetTick() - startTick);
    if (d < window)
        return;
    // Without a positive period there is no time base: a rate would be infinite or of the wrong sign.
    const float seconds = static_cast<float>(d) * static_cast<float>(period) * 0.001f;
    // For example, d 10 at a 100 ms period is 1 s, so a force rise of 50 gives a rate of 50 per
    // second.
    const float value = seconds > 0 ? (force - startForce) / seconds : 0;
    if (seconds > 0 && std::isfinite(value)) {
        rate = value;
        valid = true;
    } else {
        ClearValue();
    }
    // The next window starts at this sample whether or not a rate was stored.
    startTick = sample.GetTick();
    startForce = force;
}
