#pragma once
#include "foundation/Optional_int.h"
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "results/curve/Peel_resistance_calc.h"
#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"

// Result of a roofing peel test: the maximum force, the evaluated interval with its force values,
// the settings it was computed with and the evaluation itself (its points are marked by the result
// window; they are not stored in a file).
struct PeelResistanceGost32315_1Result {
    OptionalPoint MaxForcePoint;
    OptionalValue MaxForcePerWidth;  // N/mm
    OptionalPoint ZoneStart;
    OptionalPoint ZoneEnd;
    OptionalInt ZonePointCount;
    OptionalValue ZoneDuration;      // s
    OptionalValue ZoneDisplacement;  // mm
    OptionalValue ZoneMinForce;      // N
    OptionalValue ZoneMinPerWidth;   // N/mm
    OptionalValue ZoneMeanForce;     // N
    OptionalValue ZoneMeanPerWidth;  // N/mm
    OptionalValue ZoneMaxForce;      // N
    OptionalValue ZoneMaxPerWidth;   // N/mm
    PeelResistanceGost32315_1CalcStrParams Params;
    PeelResistanceCalc Peel;

    void Reset() { *this = PeelResistanceGost32315_1Result(); }
    void ResetParams() { Params.Reset(); }
    void FormatParams() { Params.Format(); }
};
