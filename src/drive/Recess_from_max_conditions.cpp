/*
 * Tracks the running maximum and triggers on a drop below it.
 */
#include "drive/Recess_from_max_conditions.h"

void RecessFromMaxConditions::Step(long double x)
{
    if (!armed || triggered || percent > 100)
        return;
    // A value equal to the maximum counts as a later sample, not a new maximum. For example, with
    // percent 10 and max 200, it triggers at x <= 180 once window samples have passed.
    if (hasMax && x <= max) {
        if (sinceMax < window)
            ++sinceMax;
        if (sinceMax >= window && max > 0 && (max - x) * 100 >= percent * max)
            triggered = true;
        return;
    }
    max = x;
    hasMax = true;
    sinceMax = 0;
}
