#pragma once
#include <cstdint>

#include "drive/procedures/Compr_gost17053_1_result.h"
#include "drive/procedures/Creep_compr_gost17053_1_result.h"
#include "drive/procedures/Creep_tension_result.h"
#include "drive/procedures/Springs_gost16118_result.h"
#include "drive/procedures/Springs_tension_gost16118_result.h"
#include "foundation/Test_end_points.h"
#include "results/records/Adhesive_shear_result.h"
#include "results/records/Adhesive_tension_result.h"
#include "results/records/Axial_shear_gost30732_result.h"
#include "results/records/Bending_result.h"
#include "results/records/Compression10_result.h"
#include "results/records/Compression_result.h"
#include "results/records/Delamination_gost_r53226_result.h"
#include "results/records/Fiber_fixing_gost_r53226_result.h"
#include "results/records/Fiber_tension_result.h"
#include "results/records/Finat10_result.h"
#include "results/records/Force10_pct_result.h"
#include "results/records/Iso1924_1_result.h"
#include "results/records/Iso1924_2_result.h"
#include "results/records/Iso1924_3_result.h"
#include "results/records/Laminated_wood_bending_gost9625_result.h"
#include "results/records/Nail_withdrawal_gost10637_result.h"
#include "results/records/Nerith_bending_result.h"
#include "results/records/Particle_boards_bending_gost10635_result.h"
#include "results/records/Peel_resistance_gost32315_1_result.h"
#include "results/records/Plastic_bearing_result.h"
#include "results/records/Plastic_bending_gost4648_result.h"
#include "results/records/Plastic_bending_result.h"
#include "results/records/Plastic_compr_gost23206_result.h"
#include "results/records/Plastic_compr_gost4651_result.h"
#include "results/records/Plastic_compression_result.h"
#include "results/records/Plastic_cut_result.h"
#include "results/records/Plastic_method24pr_result.h"
#include "results/records/Plastic_shear_result.h"
#include "results/records/Plastic_tension_result.h"
#include "results/records/Rubber_separation_gost6768_result.h"
#include "results/records/Rubber_tension_gost270_result.h"
#include "results/records/Tension_gost_r53226_result.h"
#include "results/records/Tension_result.h"

// Everything computed for one test: the test-wide facts (last point index, test type, break and
// strain-stop points) and one result record per calculation kind, of which only the member of the
// test's own kind carries data. A value: copies are deep.
class TestResult : public TestEndPoints {
public:
    // Reset state: test type -1, no points, every member reset.
    void Reset();
    // The break point's tick when a break point is set, else the point's tick, else (null) 0.
    void SetLastPointIndex(const TestPoint_2* point);
    // The maximum-force point of the test type's kind when its flag is set. False (out unchanged)
    // for the kinds without one (2, 14, 19), the kinds without a member (31..33) and -1.
    bool GetMaxForcePoint(TestPoint_2& out, int testType) const;

    uint32_t LastPointIndex = 0;
    int32_t TestType = -1;

    // Members named after their kind's record, in this order (see kCalcKindMemberOrder).
    PlasticTensionResult PlasticTension;
    PlasticCompressionResult PlasticCompression;
    PlasticBendingResult PlasticBending;
    AdhesiveShearResult AdhesiveShear;
    AdhesiveTensionResult AdhesiveTension;
    PlasticShearResult PlasticShear;
    PlasticCutResult PlasticCut;
    PlasticBearingResult PlasticBearing;
    CreepTensionResult CreepTension;
    PlasticComprGost23206Result PlasticComprGost23206;
    AxialShearGost30732Result AxialShearGost30732;
    CompressionResult Compression;
    TensionResult Tension;
    BendingResult Bending;
    Compression10Result Compression10;
    TensionGostR53226Result TensionGostR53226;
    DelaminationGostR53226Result DelaminationGostR53226;
    FiberFixingGostR53226Result FiberFixingGostR53226;
    RubberTensionGost270Result RubberTensionGost270;
    Force10PctResult Force10Pct;
    NerithBendingResult NerithBending;
    Finat10Result Finat10;
    Iso1924_1Result Iso1924_1;
    Iso1924_2Result Iso1924_2;
    Iso1924_3Result Iso1924_3;
    PlasticComprGost4651Result PlasticComprGost4651;
    ComprGost17053_1Result ComprGost17053_1;
    CreepComprGost17053_1Result CreepComprGost17053_1;
    PlasticBendingGost4648Result PlasticBendingGost4648;
    PlasticMethod24prResult PlasticMethod24pr;
    RubberSeparationGost6768Result RubberSeparationGost6768;
    FiberTensionResult FiberTension;
    NailWithdrawalGost10637Result NailWithdrawalGost10637;
    LaminatedWoodBendingGost9625Result LaminatedWoodBendingGost9625;
    SpringsGost16118Result SpringsGost16118;
    PeelResistanceGost32315_1Result PeelResistanceGost32315_1;
    ParticleBoardsBendingGost10635Result ParticleBoardsBendingGost10635;
    SpringsTensionGost16118Result SpringsTensionGost16118;
};
