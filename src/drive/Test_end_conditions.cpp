#include "drive/Test_end_conditions.h"

#include <algorithm>

#include "link/Readings.h"

namespace {

// These are the values stored in reason; -1 means that nothing has triggered.
enum : int {
    ReasonForceLimit = 3,
    ReasonElongLimit = 4,
    ReasonStrainLimit = 5,
    ReasonTimeLimit = 6,
    ReasonDynRecess = 7,
    ReasonRecessFromMax = 8,
};

// Ticks of a whole-second limit; 1000 / period first, as the unit's periods divide 1000.
uint32_t TimeLimitTicks(int seconds, int period)
{
    // For example, a period of 100 gives 10 ticks per second, so 30 s gives 300 ticks. A negative
    // time is clamped to 0.
    const long long ticks = static_cast<long long>(1000 / period) * seconds;
    return static_cast<uint32_t>(std::clamp<long long>(ticks, 0, UINT32_MAX));
}

}

bool TestEndConditions::Setup(const TestEndConditionsParams& block, int period)
{
    active = false;
    reason = -1;
    params = block;
    // Forcing a period of at least 1 keeps the divisions below from dividing by zero.
    period = std::max(period, 1);
    force.Arm(params.fTestEndAtForce, params.TestEndForce);
    // Setup returns only what dynRecess.Arm reports; the other monitors' arming is not checked.
    const bool ringReady = dynRecess.Arm(params.DynRecessF, params.DynRecessFTime / period);
    recessFromMax.Arm(params.RecessFromMaxF, params.RecessFromMaxFTime / period);
    elong.Arm(params.fTestEndAtElong, params.TestEndElong);
    strain.Arm(params.fTestEndAtStrain, params.TestEndStrain);
    time.Arm(params.fTestEndAtTime, TimeLimitTicks(params.TestEndTime, period));
    active = true;
    return ringReady;
}

void TestEndConditions::Step(const Readings& readings, uint32_t tick)
{
    // Once a reason is set, it stays until the next Setup.
    if (!active || reason != -1)
        return;
    const long double f = readings.Force;
    force.Step(f);
    dynRecess.Step(f);
    recessFromMax.Step(f);
    elong.Step(readings.Displacement);
    strain.Step(readings.Strain);
    time.Step(tick);

    // The checks run in this order, each overwriting reason. When several trigger on one sample,
    // the last wins: time, then strain, elongation, recess from maximum, dynamic recess and force.
    if (force.IsTriggered())
        reason = ReasonForceLimit;
    if (dynRecess.IsTriggered())
        reason = ReasonDynRecess;
    if (recessFromMax.IsTriggered())
        reason = ReasonRecessFromMax;
    if (elong.IsTriggered())
        reason = ReasonElongLimit;
    if (strain.IsTriggered())
        reason = ReasonStrainLimit;
    if (time.IsTriggered())
        reason = ReasonTimeLimit;
}
