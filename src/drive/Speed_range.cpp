/*
 * A range is valid when SpeedK lies within 0.0001 to 10000, and RangeK too unless the range uses
 * its own speed list.
 */
#include "drive/Speed_range.h"

namespace {
bool InFactorBounds(long double k) { return k >= 0.0001L && k <= 10000.0L; }
}

bool SpeedRange::IsValid() const
{
    return InFactorBounds(SpeedK) && (UseOwnSpeedList || InFactorBounds(RangeK));
}
