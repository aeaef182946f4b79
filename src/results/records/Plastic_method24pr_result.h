#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"
#include "results/calc_params/Elastic_region_calc_str_params.h"

// Result of a plastics bending test by the method 24pr.
struct PlasticMethod24prResult {
    OptionalPoint MaxForcePoint;
    OptionalValue StrengthAtMax;    // MPa
    OptionalValue StrengthAtBreak;  // MPa
    OptionalValue Modulus;          // MPa
    TangentLine Tangent;
    ElasticRegionCalcStrParams Params;  // the settings the values were computed with

    void Reset() { *this = PlasticMethod24prResult(); }
    void ResetParams() { Params.Reset(); }
    void FormatParams() { Params.Format(); }
};
