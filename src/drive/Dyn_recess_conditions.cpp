/*
 * Watches a force series for a percentage drop against the value a fixed number of samples
 * earlier. The samples are kept in a ring of window+1 slots, which Arm sizes and Step fills. Arm
 * must come before Step, and once triggered, Step does nothing until the next Arm.
 */
#include "drive/Dyn_recess_conditions.h"

#include <algorithm>

bool DynRecessConditions::Arm(int newPercent, int newWindow)
{
    armed = false;
    triggered = false;
    index = 0;
    count = 0;
    percent = newPercent;
    window = std::max(newWindow, 1);
    if (percent > 100) {
        armed = true;  // switched off: no ring needed
        return true;
    }
    if (window > MaxWindow)
        return false;
    // The newest sample and the window before it.
    if (static_cast<int>(ring.size()) != window + 1)
        ring.assign(window + 1, 0);
    armed = true;
    return true;
}

void DynRecessConditions::Step(long double x)
{
    if (!armed || triggered || percent > 100)
        return;
    // The index wraps after window, so the ring holds window+1 samples.
    index = index == window ? 0 : index + 1;
    ring[index] = x;
    if (count < window) {
        ++count;
        return;
    }
    // For example, with window 3 and index 1: from = -2 + 4 = 3, the slot written three steps
    // earlier.
    int from = index - window;
    if (from < 0)
        from += window + 1;
    const long double b = ring[from];
    // Only a positive earlier force can trigger. For example, percent 20, b 500 and x 400 give
    // 100*100 >= 20*500, which triggers.
    if (b > 0 && x <= b && (b - x) * 100 >= percent * b)
        triggered = true;
}
