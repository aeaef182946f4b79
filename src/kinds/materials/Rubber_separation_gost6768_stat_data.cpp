/*
 * Reads one numbered value of a rubber separation test for the series statistics. A table gives
 * the result member behind most indices, while the maximum force and the two peak counts come from
 * their own fields. GetValue answers false for an index outside 0..15 or for a value whose flag is
 * off, so such a test adds nothing to that value's statistics.
 */
#include "kinds/materials/Rubber_separation_gost6768_stat_data.h"

#include <array>

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

namespace {

using R = RubberSeparationGost6768Result;
using Member = OptionalValue R::*;
// The values stored with their own flag, by value index; null where the value is found another way.
constexpr std::array<Member, 16> kStored = {
    nullptr, &R::MaxForcePerWidth, nullptr, nullptr, &R::ZoneDuration, &R::ZoneDisplacement,
    &R::TotalTime, &R::TotalDisplacement, &R::PeakMedian, &R::PeakMedianPerWidth, &R::ZoneMinForce,
    &R::ZoneMinPerWidth, &R::ZoneMeanForce, &R::ZoneMeanPerWidth, &R::ZoneMaxForce, &R::ZoneMaxPerWidth,
};

}  // namespace

bool RubberSeparationGost6768StatData::GetCount(const TestResult_2& test, int& out, int valueIndex)
{
    const R& r = test.Result.RubberSeparationGost6768;
    // Only indices 2 and 3 name a count; for any other index the pointer stays null and the call
    // fails.
    const OptionalInt* count = valueIndex == 2 ? &r.PeakCount : valueIndex == 3 ? &r.ZonePeakCount : nullptr;
    if (count == nullptr || !count->Valid)
        return false;
    out = count->Value;
    return true;
}

bool RubberSeparationGost6768StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const R& r = test.Result.RubberSeparationGost6768;
    // This is checked before the table is indexed, so a negative or too large index never reads
    // past kStored.
    if (valueIndex < 0 || valueIndex >= static_cast<int>(kStored.size()))
        return false;
    if (const OptionalValue* v = StoredStatValue(r, kStored, valueIndex))
        return TakeStatValue(*v, value);
    // Index 0 is the force of the maximum point, which is kept inside a point rather than as a
    // value of its own.
    if (valueIndex == 0) {
        if (r.MaxForcePoint.Valid)
            value = r.MaxForcePoint.Point.Force;
        return r.MaxForcePoint.Valid;
    }
    int count = 0;
    if (!GetCount(test, count, valueIndex))
        return false;
    // For index 2 or 3 the whole peak count enters the statistics as a float.
    value = static_cast<float>(count);
    return true;
}
