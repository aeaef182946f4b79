#pragma once
#include "drive/procedures/Springs_gost16118_result_base.h"
#include "foundation/Str_param_slot.h"
#include "kinds/Stat_value.h"

// The series values of a spring test, compression or tension, by value index: 0 Pmax, 1 the free
// height (the measured grip distance when the settings say it is measured and it is valid, else
// the specimen's), 2..6 the stage forces, 7..11 the deflections, 12..16 the heights.
inline bool SpringsStatValue(const SpringsGost16118ResultBase& r, int heightMeas, const ExtendedParam& specimenHeight,
                             float& value, int valueIndex)
{
    constexpr int n = SpringsGost16118ResultBase::MaxStages;
    if (valueIndex == 0)
        return TakeStatValue(r.MaxPointValid, r.MaxPoint.Force, value);
    if (valueIndex == 1) {
        if (heightMeas == 0 && r.MeasuredHeight.Valid)
            return TakeStatValue(r.MeasuredHeight, value);
        return TakeStatValue(specimenHeight.Valid, static_cast<float>(specimenHeight.Value), value);
    }
    const int stage = (valueIndex - 2) % n;
    if (valueIndex < 2 || valueIndex >= 2 + 3 * n)
        return false;
    const auto i = static_cast<std::size_t>(stage);
    if (valueIndex < 2 + n)
        return TakeStatValue(r.StageForces[i], value);
    if (valueIndex < 2 + 2 * n)
        return TakeStatValue(r.StageDeflections[i], value);
    return TakeStatValue(r.StageHeights[i], value);
}
