/*
 * Holds one calculation-parameter block per kind 0..22 as plain value members, with the number
 * beside each member giving its kind. Several kinds share a block type: kinds 0 and 2 through 10
 * are all SimpleCalcStrParams, and kinds 11 and 20 are TensionCalcStrParams. Each kind still has
 * its own member, so writing one leaves the others of the same type unchanged. The members line
 * up, kind by kind, with the getter pairs of CalcParamsBase.
 */
#pragma once

#include "results/calc_params/Elastic_region_calc_str_params.h"
#include "results/calc_params/Iso1924_calc_str_params.h"
#include "results/calc_params/Laminated_wood_bending_gost9625_calc_str_params.h"
#include "results/calc_params/Metals_tension_gost11701_calc_str_params.h"
#include "results/calc_params/Particle_boards_bending_gost10635_calc_str_params.h"
#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"
#include "results/calc_params/Plastic_bending_gost4648_calc_str_params.h"
#include "results/calc_params/Plastic_compr_calc_str_params.h"
#include "results/calc_params/Plastic_tension_calc_str_params.h"
#include "results/calc_params/Plastic_tension_gost11262_calc_str_params.h"
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"
#include "results/calc_params/Simple_calc_str_params.h"
#include "results/calc_params/Tension_calc_str_params.h"

// The calculation parameters one test is calculated with: a block per calculation-parameter
// kind 0..22, named as the kind's getter. A test fills only the block of its own kind; the
// others keep what they held.
class CalcParams {
public:
    // Assigning a default-constructed CalcParams resets every block at once, not only the block of
    // the test's kind, to what its default constructor gives.
    void Reset() { *this = CalcParams(); }

    // Kind 0, the block type that ten kinds share.
    SimpleCalcStrParams SimpleCalcParams;                                        // 0
    PlasticTensionCalcStrParams PlasticTensionCalcParams;                        // 1
    SimpleCalcStrParams PlasticCompressionCalcParams;                            // 2
    SimpleCalcStrParams PlasticBendingCalcParams;                                // 3
    SimpleCalcStrParams AdhesiveShearCalcParams;                                 // 4
    SimpleCalcStrParams AdhesiveTensionCalcParams;                               // 5
    SimpleCalcStrParams PlasticShearCalcParams;                                  // 6
    SimpleCalcStrParams PlasticCutCalcParams;                                    // 7
    SimpleCalcStrParams PlasticBearingCalcParams;                                // 8
    SimpleCalcStrParams PlasticComprGost23206CalcParams;                         // 9
    SimpleCalcStrParams AxialShearGost30732CalcParams;                           // 10
    // Kind 11 shares TensionCalcStrParams with kind 20 but keeps a separate block.
    TensionCalcStrParams TensionCalcParams;                                      // 11
    Iso1924CalcStrParams Iso1924CalcParams;                                      // 12
    PlasticComprCalcStrParams PlasticComprCalcParams;                            // 13
    PlasticBendingGost4648CalcStrParams PlasticBendingGost4648CalcParams;        // 14
    ElasticRegionCalcStrParams ElasticRegionCalcParams;                          // 15
    RubberSeparationGost6768CalcStrParams RubberSeparationGost6768CalcParams;    // 16
    PlasticTensionGost11262CalcStrParams PlasticTensionGost11262CalcParams;      // 17
    MetalsTensionGost11701CalcStrParams MetalsTensionGost11701CalcParams;        // 18
    LaminatedWoodBendingGost9625CalcStrParams LaminatedWoodBendingGost9625CalcParams;  // 19
    // Named for metals compression, yet typed as the tension block of kind 11.
    TensionCalcStrParams MetalsComprGost25_503CalcParams;                        // 20
    PeelResistanceGost32315_1CalcStrParams PeelResistanceGost32315_1CalcParams;  // 21
    ParticleBoardsBendingGost10635CalcStrParams ParticleBoardsBendingGost10635CalcParams;  // 22
};
