#pragma once
#include "kinds/Stat_value.h"

// The series values that paper tension by ISO 1924-2 and ISO 1924-3 record alike, by value index:
// 0 Fmax, 1 the elongation, 2 the stretch, 3 the tensile strength, 4 the tensile index, 5 the work,
// 6 the tensile energy absorption, 7 its index, 8 the maximum slope (false for any other index).
template <class Result>
bool TakeIso1924TensionStatValue(const Result& r, float& value, int valueIndex)
{
    switch (valueIndex) {
    case 0:
        return TakeStatValue(r.MaxForcePoint.Valid, r.MaxForcePoint.Point.Force, value);
    case 1:
        return TakeStatValue(r.Elongation, value);
    case 2:
        return TakeStatValue(r.Stretch, value);
    case 3:
        return TakeStatValue(r.TensileStrength, value);
    case 4:
        return TakeStatValue(r.TensileIndex, value);
    case 5:
        return TakeStatValue(r.Work, value);
    case 6:
        return TakeStatValue(r.TensileEnergyAbsorption, value);
    case 7:
        return TakeStatValue(r.TensileEnergyAbsorptionIndex, value);
    case 8:
        return TakeStatValue(r.MaxSlope, value);
    default:
        return false;
    }
}
