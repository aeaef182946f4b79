/*
 * The ranges are kept in one function-local static list shared by the whole program: Parse refills
 * it, and NearestIndex and RangeAt read it, comparing the force with column 0 of each entry and
 * returning column 1.
 */
#include "measure/Ext_analyzer_force_sensors.h"

#include <algorithm>
#include <cmath>

#include "foundation/Extended_val_list.h"

namespace {

ExtendedValList& Ranges()
{
    static ExtendedValList ranges;
    return ranges;
}

}  // namespace

bool ExtAnalyzerForceSensors::Parse(const std::string& text)
{
    return Ranges().Parse(text, ';');
}

uint8_t ExtAnalyzerForceSensors::NearestIndex(long double force)
{
    const ExtendedValList& ranges = Ranges();
    // Indexes are capped below 255 so that the sentinel 255 can never be a real index.
    const int count = std::min(ranges.Count(), 255);
    uint8_t best = 255;
    long double bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const long double distance = std::fabs(ranges.Get(i, 0) - force);
        // The strict comparison keeps the first of two equally near entries: with entries 500 and
        // 1000 and a force of 750, both lie 250 away and index 0 is returned.
        if (best == 255 || distance < bestDistance) {
            best = static_cast<uint8_t>(i);
            bestDistance = distance;
        }
    }
    return best;
}

long double ExtAnalyzerForceSensors::RangeAt(int index)
{
    return Ranges().Get(index, 1);
}
