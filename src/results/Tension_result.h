#pragma once
#include "foundation/Optional_point.h"
#include "foundation/Optional_value.h"
#include "foundation/Tangent_line.h"
#include "foundation/Test_point_2.h"
#include "results/End_plastic_tension_specimen_str_params.h"
#include "results/Metals_tension_gost11701_end_specimen_str_params.h"

// Result of a tension test of metals and of the materials evaluated alike: the values at the
// maximum force and at the break, the yield points, the proof stress, the elastic and modulus
// lines, the work, and the sheet-metal indices.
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
    EndPlasticTensionSpecimenStrParams EndSpecimenParams;
    MetalsTensionGost11701EndSpecimenStrParams Gost11701EndSpecimenParams;

    void Reset() { *this = TensionResult(); }
    void ResetEndSpecimenParams()
    {
        EndSpecimenParams.Reset();
        Gost11701EndSpecimenParams.Reset();
    }
};
