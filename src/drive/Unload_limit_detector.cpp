/*
 * Fits its windows to the update period, then counts per force sample how many early samples stay
 * between the start force and the far edge of the band, and how many consecutive samples lie
 * beyond the band on the far side.
 */
#include "drive/Unload_limit_detector.h"

namespace {

struct Windows {
    int maxPeriod;
    int check;
    int needed;
    int farSide;
};

const Windows Table[] = {
    {10, 100, 60, 25}, {20, 50, 30, 15}, {40, 25, 15, 8}, {100, 10, 6, 4}, {200, 5, 3, 2},
};

}

void UnloadLimitDetector::Start(long double startForce, long double threshold, int period)
{
    seen = 0;
    qualified = 0;
    farSide = 0;
    f0 = startForce;
    t = threshold;
    active = f0 > t || f0 < -t;
    checkWindow = 5;
    needed = 3;
    farSideLimit = 1;
    // The first row whose maxPeriod is at least the period wins. For example, 30 ms takes 25, 15
    // and 8, while above 200 ms the defaults 5, 3 and 1 stay.
    for (const Windows& w : Table)
        if (period <= w.maxPeriod) {
            checkWindow = w.check;
            needed = w.needed;
            farSideLimit = w.farSide;
            break;
        }
}

void UnloadLimitDetector::Update(long double f)
{
    if (active && seen < checkWindow) {
        ++seen;
        if ((f0 > 0 && -t < f && f <= f0) || (f0 <= 0 && f0 <= f && f < t))
            ++qualified;
    }
    bool far;
    if (f0 > t)
        far = f < -t;
    else if (f0 < -t)
        far = f > t;
    else
        far = f > t || f < -t;
    // Any sample that is not on the far side restarts the run, and the count stops at the limit.
    if (!far)
        farSide = 0;
    else if (farSide < farSideLimit)
        ++farSide;
}
