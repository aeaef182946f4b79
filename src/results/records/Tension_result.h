#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"
#include "foundation/Test_point_2.h"
#include "results/test_specimens/End_plastic_tension_specimen_str_params.h"
#include "results/calc_params/Metals_tension_gost11701_calc_str_params.h"
#include "results/test_specimens/Metals_tension_gost11701_end_specimen_str_params.h"
#include "results/calc_params/Plastic_tension_gost11262_calc_str_params.h"
#include "results/calc_params/Tension_calc_str_params.h"

// Result of a tension test of metals and of the materials evaluated alike: the values at the
// maximum force and at the break, the yield points, the proof stress, the elastic and modulus
// lines, the work, the sheet-metal indices, and copies of the calculation parameters and of the
// sizes measured after the test that were in force.
struct TensionResult {
    // A yield point with its valid flag and whether the calculation (true) or the operator placed it.
    struct Marker {
        bool Valid = false;
        TestPoint_2 Point;
        bool Auto = true;
    };

    bool MaxPointValid = false;
    TestPoint_2 MaxPoint;
    OptionalValue StressAtMax;           // MPa
    OptionalValue ElongAtMax;            // mm
    OptionalValue ElongAtMaxFromZ;       // mm
    OptionalValue PlasticElongAtMax;     // mm
    OptionalValue RelElongAtMax;         // %
    OptionalValue ForcePerWidthAtMax;    // N/mm
    OptionalValue StressAtBreak;         // MPa
    OptionalValue TrueStressAtBreak;     // MPa
    OptionalValue ElongAtBreak;          // mm
    OptionalValue ElongAtBreakFromZ;     // mm
    OptionalValue PlasticElongAtBreak;   // mm
    OptionalValue RelElongAtBreak;       // %
    OptionalValue ForcePerWidthAtBreak;  // N/mm
    OptionalValue AreaReduction;         // %
    OptionalValue ElongAfterFracture;    // %
    Marker PhysYieldPoint;
    Marker UpperYieldPoint;
    Marker LowerYieldPoint;
    OptionalValue PhysYieldStress;   // MPa
    OptionalValue UpperYieldStress;  // MPa
    OptionalValue LowerYieldStress;  // MPa
    OptionalPoint4 ProofPoint;
    OptionalValue ProofStress;           // MPa
    OptionalValue ElongAtPhysYield;      // mm
    OptionalValue RelElongAtPhysYield;   // %
    OptionalValue ElongAtUpperYield;     // mm
    OptionalValue RelElongAtUpperYield;  // %
    OptionalValue ElongAtLowerYield;     // mm
    OptionalValue RelElongAtLowerYield;  // %
    OptionalValue TangentSlope;          // N/mm
    OptionalValue Modulus;               // MPa
    TangentLine Tangent;
    TangentLine ModulusLine;
    OptionalPoint4 ZeroPoint;
    OptionalValue WorkToMax;       // N·mm
    OptionalValue WorkMaxToBreak;  // N·mm
    OptionalValue WorkToBreak;     // N·mm
    OptionalValue Work;            // N·mm
    OptionalPoint4 Gost9550Point1;
    OptionalPoint4 Gost9550Point2;
    OptionalPoint4 Gost11701Point1;
    OptionalPoint4 Gost11701Point2;
    OptionalValue AnisotropyR;
    OptionalValue HardeningN;
    OptionalValue PlasticNonUniformity;  // %
    // One copy per calculation-parameter kind of the tension test types: 11 (and any other), 17, 18,
    // and 20 (metals compression); the test type's own copy is in force.
    TensionCalcStrParams TensionParams;
    PlasticTensionGost11262CalcStrParams Gost11262CalcParams;
    MetalsTensionGost11701CalcStrParams Gost11701CalcParams;
    TensionCalcStrParams ComprCalcParams;
    EndPlasticTensionSpecimenStrParams EndSpecimenParams;
    MetalsTensionGost11701EndSpecimenStrParams Gost11701EndSpecimenParams;

    void Reset() { *this = TensionResult(); }
    void ResetCalcParams();
    void ResetEndSpecimenParams();
    // Texts of the parameter copies and of the sizes rebuilt from their values.
    void FormatParams();
    // The plastic offset (% of L0) of the test type's copy when it is valid; false for the test types
    // of other calculation-parameter kinds.
    bool GetYieldPlasticOffset(int testTypeId, float& out) const;
    // The elongation method of the test type's copy; 0 for calculation-parameter kind 0, -1 for the
    // test types 26 and 106 and for kinds without a tension copy.
    int GetElongDet(int testTypeId) const;
};
