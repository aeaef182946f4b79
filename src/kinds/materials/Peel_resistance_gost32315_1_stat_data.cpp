/*
 * Reads one of the 11 peel values of a test. Values kept with their own flag come from the member
 * table. Index 0 comes from the maximum point, and index 2 is the interval point count taken as a
 * float.
 */
#include "kinds/materials/Peel_resistance_gost32315_1_stat_data.h"

#include <array>

#include "kinds/Stat_value.h"
#include "results/records/Test_result_2.h"

namespace {

using R = PeelResistanceGost32315_1Result;
using Member = OptionalValue R::*;
// The values stored with their own flag, by value index; null where the value is found another way.
constexpr std::array<Member, 11> kStored = {
    nullptr, &R::MaxForcePerWidth, nullptr, &R::ZoneDuration, &R::ZoneDisplacement, &R::ZoneMinForce,
    &R::ZoneMinPerWidth, &R::ZoneMeanForce, &R::ZoneMeanPerWidth, &R::ZoneMaxForce, &R::ZoneMaxPerWidth,
};

}  // namespace

// Gives a result only for index 2, and only while the stored count is valid.
bool PeelResistanceGost32315_1StatData::GetCount(const TestResult_2& test, int& out, int valueIndex)
{
    const OptionalInt& count = test.Result.PeelResistanceGost32315_1.ZonePointCount;
    if (valueIndex != 2 || !count.Valid)
        return false;
    out = count.Value;
    return true;
}

bool PeelResistanceGost32315_1StatData::GetValue(const TestResult_2& test, float& value, int valueIndex) const
{
    const R& r = test.Result.PeelResistanceGost32315_1;
    // The range is checked before the table is used as an index.
    if (valueIndex < 0 || valueIndex >= static_cast<int>(kStored.size()))
        return false;
    // A non-null table entry gives its value and flag directly. A null entry falls through to the
    // cases below.
    if (const OptionalValue* v = StoredStatValue(r, kStored, valueIndex))
        return TakeStatValue(*v, value);
    if (valueIndex == 0) {
        if (r.MaxForcePoint.Valid)
            value = r.MaxForcePoint.Point.Force;
        return r.MaxForcePoint.Valid;
    }
    // Only index 2 remains, and GetCount rejects anything else.
    int count = 0;
    if (!GetCount(test, count, valueIndex))
        return false;
    value = static_cast<float>(count);
    return true;
}
