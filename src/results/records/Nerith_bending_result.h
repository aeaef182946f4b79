#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"
#include "foundation/Test_point_2.h"
#include "results/test_specimens/Nerith_bending_end_specimen_str_params.h"
#include "results/calc_params/Tension_calc_str_params.h"

// Result of a cracked-beam bending test: the fracture moment and stress, the stress intensity
// factor, the elastic line and the work of fracture, with the calculation parameters in force and
// the crack length measured after the fracture.
struct NerithBendingResult {
    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    OptionalValue FractureStress;         // MPa
    OptionalValue FractureMoment;         // N·mm
    OptionalValue StressIntensityFactor;  // MPa·√m
    OptionalValue TangentSlope;           // N/mm
    TangentLine Tangent;
    OptionalPoint4 ZeroPoint;
    OptionalValue WorkToMax;       // N·mm
    OptionalValue WorkMaxToBreak;  // N·mm
    OptionalValue WorkToBreak;     // N·mm
    OptionalValue Work;            // N·mm
    TensionCalcStrParams TensionParams;
    NerithBendingEndSpecimenStrParams EndSpecimenParams;  // the crack length after the fracture

    void Reset() { *this = NerithBendingResult(); }
    void ResetCalcParams() { TensionParams.Reset(); }
    void ResetEndSpecimenParams() { EndSpecimenParams.Reset(); }
    void FormatParams()
    {
        TensionParams.Format();
        EndSpecimenParams.Format();
    }
    // The crack length measured after the test, when it was entered.
    bool GetEndCrackLength(long double& out) const
    {
        if (!EndSpecimenParams.EndCrackLen.Valid)
            return false;
        out = EndSpecimenParams.EndCrackLen.Value;
        return true;
    }
};
