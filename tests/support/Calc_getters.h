/*
 * Collects the address each calculation-parameter getter returns, so a test can compare which
 * block each getter reaches for one user test type list. Each kind is asked twice, once through a
 * const view and once through the changeable object, and the two answers sit side by side. Tests
 * can check pairs by index alone, since every kind keeps a fixed slot.
 */
#pragma once
#include <vector>

#include "results/calc_params/Calc_params_base.h"

// What every calculation getter answers for the list's current user test type, in kind order
// 0..22: the read-only getter at 2 k, the changeable one at 2 k + 1.
inline std::vector<const void*> AllCalcBlocks(CalcParamsBase& p, UserTestTypeList* list)
{
    // Calls through the const reference c resolve to the const overloads of the getters, while the
    // same calls on p pick the non-const ones; this is what fills the even and odd slots.
    const CalcParamsBase& c = p;
    // Twenty-three pairs give 46 entries, so Tension, the twelfth kind (k = 11), sits at 22 and
    // 23. Adding a kind anywhere but the end shifts every later index. Converting to const void*
    // keeps only the addresses, so callers can compare blocks but not read them.
    return {
        c.GetSimpleCalcParams(list), p.GetSimpleCalcParams(list),
        c.GetPlasticTensionCalcParams(list), p.GetPlasticTensionCalcParams(list),
        c.GetPlasticCompressionCalcParams(list), p.GetPlasticCompressionCalcParams(list),
        c.GetPlasticBendingCalcParams(list), p.GetPlasticBendingCalcParams(list),
        c.GetAdhesiveShearCalcParams(list), p.GetAdhesiveShearCalcParams(list),
        c.GetAdhesiveTensionCalcParams(list), p.GetAdhesiveTensionCalcParams(list),
        c.GetPlasticShearCalcParams(list), p.GetPlasticShearCalcParams(list),
        c.GetPlasticCutCalcParams(list), p.GetPlasticCutCalcParams(list),
        c.GetPlasticBearingCalcParams(list), p.GetPlasticBearingCalcParams(list),
        c.GetPlasticComprGost23206CalcParams(list), p.GetPlasticComprGost23206CalcParams(list),
        c.GetAxialShearGost30732CalcParams(list), p.GetAxialShearGost30732CalcParams(list),
        c.GetTensionCalcParams(list), p.GetTensionCalcParams(list),
        c.GetIso1924CalcParams(list), p.GetIso1924CalcParams(list),
        c.GetPlasticComprCalcParams(list), p.GetPlasticComprCalcParams(list),
        c.GetPlasticBendingGost4648CalcParams(list), p.GetPlasticBendingGost4648CalcParams(list),
        c.GetElasticRegionCalcParams(list), p.GetElasticRegionCalcParams(list),
        c.GetRubberSeparationGost6768CalcParams(list), p.GetRubberSeparationGost6768CalcParams(list),
        c.GetPlasticTensionGost11262CalcParams(list), p.GetPlasticTensionGost11262CalcParams(list),
        c.GetMetalsTensionGost11701CalcParams(list), p.GetMetalsTensionGost11701CalcParams(list),
        c.GetLaminatedWoodBendingGost9625CalcParams(list), p.GetLaminatedWoodBendingGost9625CalcParams(list),
        c.GetMetalsComprGost25_503CalcParams(list), p.GetMetalsComprGost25_503CalcParams(list),
        c.GetPeelResistanceGost32315_1CalcParams(list), p.GetPeelResistanceGost32315_1CalcParams(list),
        c.GetParticleBoardsBendingGost10635CalcParams(list), p.GetParticleBoardsBendingGost10635CalcParams(list),
    };
}
