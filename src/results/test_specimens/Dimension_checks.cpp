#include "results/test_specimens/Dimension_checks.h"

#include <algorithm>
#include <cfloat>

#include "link/Value_texts.h"

bool StoreDisplayedArea(long double area, long double& out)
{
    if (!std::isfinite(area) || !(area > 0))
        return false;
    // Clamped first: narrowing a value beyond the float range is undefined.
    const float narrowed = static_cast<float>(std::min(area, static_cast<long double>(FLT_MAX)));
    return StorePositive(RoundValueForDisplay(narrowed), out);
}
