#pragma once
#include <cstdint>

#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"
#include "results/calc_params/Plastic_compr_calc_str_params.h"

// Result of a plastics compression test by GOST 4651. The yield points are placed only by the
// operator; each auto byte is 1 until then.
struct PlasticComprGost4651Result {
    OptionalPoint MaxForcePoint;
    OptionalValue StrengthAtMax;         // MPa
    OptionalValue DeformAtMax;           // mm
    OptionalValue RelDeformAtMax;        // %
    OptionalValue ForcePerWidthAtMax;    // N/mm
    OptionalValue StrengthAtBreak;       // MPa
    OptionalValue DeformAtBreak;         // mm
    OptionalValue RelDeformAtBreak;      // %
    OptionalValue ForcePerWidthAtBreak;  // N/mm
    OptionalPoint YieldPoint;
    uint8_t YieldPointAuto = 1;
    OptionalPoint UpperYieldPoint;
    uint8_t UpperYieldPointAuto = 1;
    OptionalPoint LowerYieldPoint;
    uint8_t LowerYieldPointAuto = 1;
    OptionalValue YieldStrength;       // MPa
    OptionalValue UpperYieldStrength;  // MPa
    OptionalValue LowerYieldStrength;  // MPa
    OptionalPoint4 OffsetYieldPoint;
    OptionalValue OffsetYieldStrength;    // MPa
    OptionalValue DeformAtYield;          // mm
    OptionalValue RelDeformAtYield;       // %
    OptionalValue DeformAtUpperYield;     // mm
    OptionalValue RelDeformAtUpperYield;  // %
    OptionalValue DeformAtLowerYield;     // mm
    OptionalValue RelDeformAtLowerYield;  // %
    OptionalPoint4 SpecifiedDeformPoint;
    OptionalValue StressAtSpecifiedDeform;  // MPa
    OptionalValue TangentSlope;             // N/mm
    OptionalValue Modulus;                  // MPa
    TangentLine ElasticLine;
    TangentLine ModulusLine;
    OptionalPoint4 ZeroPoint;
    OptionalPoint4 ModulusPoint1;
    OptionalPoint4 ModulusPoint2;
    PlasticComprCalcStrParams CalcStrParams;  // the settings the values were computed with

    void Reset() { *this = PlasticComprGost4651Result(); }
    void ResetParams() { CalcStrParams.Reset(); }
    void FormatParams() { CalcStrParams.Format(); }
};
