#pragma once
#include <cstdint>

#include "kinds/materials/Adhesive_shear_calc.h"
#include "kinds/materials/Adhesive_tension_calc.h"
#include "kinds/materials/Axial_shear_gost30732_calc.h"
#include "kinds/metals/Bending_calc.h"
#include "kinds/metals/Compr_gost17053_1_calc.h"
#include "kinds/metals/Compression10_calc.h"
#include "kinds/metals/Compression_calc.h"
#include "kinds/metals/Creep_compr_gost17053_1_calc.h"
#include "kinds/metals/Creep_tension_calc.h"
#include "kinds/materials/Delamination_gost_r53226_calc.h"
#include "kinds/materials/Fiber_fixing_gost_r53226_calc.h"
#include "kinds/materials/Fiber_tension_calc.h"
#include "kinds/materials/Finat10_calc.h"
#include "kinds/materials/Force10_pct_calc.h"
#include "kinds/materials/Iso1924_1_calc.h"
#include "kinds/materials/Iso1924_2_calc.h"
#include "kinds/materials/Iso1924_3_calc.h"
#include "kinds/materials/Laminated_wood_bending_gost9625_calc.h"
#include "kinds/materials/Nail_withdrawal_gost10637_calc.h"
#include "kinds/metals/Nerith_bending_calc.h"
#include "kinds/materials/Particle_boards_bending_gost10635_calc.h"
#include "kinds/materials/Peel_resistance_gost32315_1_calc.h"
#include "kinds/plastics/Plastic_bearing_calc.h"
#include "kinds/plastics/Plastic_bending_calc.h"
#include "kinds/plastics/Plastic_bending_gost4648_calc.h"
#include "kinds/plastics/Plastic_compr_gost23206_calc.h"
#include "kinds/plastics/Plastic_compr_gost4651_calc.h"
#include "kinds/plastics/Plastic_compression_calc.h"
#include "kinds/plastics/Plastic_cut_calc.h"
#include "kinds/plastics/Plastic_method24pr_calc.h"
#include "kinds/plastics/Plastic_shear_calc.h"
#include "kinds/plastics/Plastic_tension_calc.h"
#include "kinds/materials/Rubber_separation_gost6768_calc.h"
#include "kinds/materials/Rubber_tension_gost270_calc.h"
#include "kinds/metals/Springs_gost16118_calc.h"
#include "kinds/metals/Springs_tension_gost16118_calc.h"
#include "kinds/metals/Tension_calc.h"
#include "kinds/materials/Tension_gost_r53226_calc.h"

class TestResult;

// The one object through which the results of a test are computed: one calculation per kind, and
// every step forwarded to the calculation of the current test type's kind. A kind that does not
// take part in a step, and a test type without a kind, skip it without effect.
class TestResultCalc {
public:
    // Resets the last point index, takes the test type from the start configuration and starts
    // the kind's calculation with both (kept, not owned: they must outlive the calculation).
    void Init(const AllSpecimenParams* specimen, const StartTestConfig* config);
    // Every point of the test in tick order; the last point index follows it.
    void AddPoint(const TestPoint_2* point);
    void SetBreakPoint(const TestPoint_2* point);
    void SetStrainStopPoint(const TestPoint_2* point);
    // The calculation parameters and the recorded curve, kept by the kinds that use them.
    void SetData(const CalcParams* params, const TestData* data);
    // The kind copies the parameters now in force into its result.
    void PrepareParams();
    void Calculate();
    // A recalculation from the stored result of a recorded test.
    void LoadResult(const TestResult& stored);
    // Last point index, test type and the kind's record into the result; other members untouched.
    void GetResult(TestResult& out) const;
    Force10PctCalc& GetForce10PctCalc() { return Force10Pct; }

    // Whether a kind takes part in the steps that not every kind has.
    static bool TakesSetData(int kind);
    static bool TakesPrepareParams(int kind);
    static bool TakesLoadResult(int kind);

    int32_t TestType = -1;
    uint32_t LastPointIndex = 0;

    // One calculation per kind, named and ordered as the members of TestResult.
    PlasticTensionCalc PlasticTension;
    PlasticCompressionCalc PlasticCompression;
    PlasticBendingCalc PlasticBending;
    AdhesiveShearCalc AdhesiveShear;
    AdhesiveTensionCalc AdhesiveTension;
    PlasticShearCalc PlasticShear;
    PlasticCutCalc PlasticCut;
    PlasticBearingCalc PlasticBearing;
    CreepTensionCalc CreepTension;
    PlasticComprGost23206Calc PlasticComprGost23206;
    AxialShearGost30732Calc AxialShearGost30732;
    CompressionCalc Compression;
    TensionCalc Tension;
    BendingCalc Bending;
    Compression10Calc Compression10;
    TensionGostR53226Calc TensionGostR53226;
    DelaminationGostR53226Calc DelaminationGostR53226;
    FiberFixingGostR53226Calc FiberFixingGostR53226;
    RubberTensionGost270Calc RubberTensionGost270;
    Force10PctCalc Force10Pct;
    NerithBendingCalc NerithBending;
    Finat10Calc Finat10;
    Iso1924_1Calc Iso1924_1;
    Iso1924_2Calc Iso1924_2;
    Iso1924_3Calc Iso1924_3;
    PlasticComprGost4651Calc PlasticComprGost4651;
    ComprGost17053_1Calc ComprGost17053_1;
    CreepComprGost17053_1Calc CreepComprGost17053_1;
    PlasticBendingGost4648Calc PlasticBendingGost4648;
    PlasticMethod24prCalc PlasticMethod24pr;
    RubberSeparationGost6768Calc RubberSeparationGost6768;
    FiberTensionCalc FiberTension;
    NailWithdrawalGost10637Calc NailWithdrawalGost10637;
    LaminatedWoodBendingGost9625Calc LaminatedWoodBendingGost9625;
    SpringsGost16118Calc SpringsGost16118;
    PeelResistanceGost32315_1Calc PeelResistanceGost32315_1;
    ParticleBoardsBendingGost10635Calc ParticleBoardsBendingGost10635;
    SpringsTensionGost16118Calc SpringsTensionGost16118;
};
