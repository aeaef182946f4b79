#pragma once
#include "foundation/Optional_int.h"
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "results/curve/Separation_gost6768_calc.h"

// Result of a rubber separation test: the maximum force, the evaluation fragment with its peak
// analysis, the settings it was computed with and the analysis itself (its peaks and valleys are
// drawn by the result window; they are not stored in a file).
struct RubberSeparationGost6768Result {
    OptionalPoint MaxForcePoint;
    OptionalValue MaxForcePerWidth;  // N/mm
    OptionalPoint ZoneStart;
    OptionalPoint ZoneEnd;
    OptionalInt PeakCount;
    OptionalInt ZonePeakCount;
    OptionalValue ZoneDuration;        // s
    OptionalValue ZoneDisplacement;    // mm
    OptionalValue TotalTime;           // s
    OptionalValue TotalDisplacement;   // mm
    OptionalValue PeakMedian;          // N
    OptionalValue PeakMedianPerWidth;  // N/mm
    OptionalValue ZoneMinForce;        // N
    OptionalValue ZoneMinPerWidth;     // N/mm
    OptionalValue ZoneMeanForce;       // N
    OptionalValue ZoneMeanPerWidth;    // N/mm
    OptionalValue ZoneMaxForce;        // N
    OptionalValue ZoneMaxPerWidth;     // N/mm
    RubberSeparationGost6768CalcStrParams Params;
    SeparationGost6768Calc Separation;

    void Reset() { *this = RubberSeparationGost6768Result(); }
    void ResetParams() { Params.Reset(); }
    void FormatParams() { Params.Format(); }
};
