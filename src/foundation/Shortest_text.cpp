/*
 * Finds the fewest significant digits, from 1 to 9, whose rounding converts back to the same
 * float, and formats that double. A float that is not finite goes to the converter unchanged.
 */
#include "foundation/Shortest_text.h"

#include <cmath>

#include "foundation/Num_converter.h"

std::string ShortestFloat32Text(long double value)
{
    const CNumConverter converter;
    const float stored = static_cast<float>(value);
    if (!std::isfinite(stored))
        return converter.FloatToTextWith(value, 9, 0);
    // Nine significant digits always identify a float; fewer are tried first.
    double shortest = stored;
    for (int digits = 1; digits <= 9; ++digits) {
        const double rounded = RoundToSignificant(stored, digits);
        if (static_cast<float>(rounded) == stored) {
            shortest = rounded;
            break;
        }
    }
    return converter.FloatToTextWith(shortest, 9, 0);
}
