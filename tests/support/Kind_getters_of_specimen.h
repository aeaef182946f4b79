/*
 * Collects what every specimen-parameter getter of one SpecimenParamsBase returns into a single
 * list of untyped pointers, so a test can check all of them by position against one
 * UserTestTypeList. Each getter is called twice on the same object with the same list, once in its
 * read-only form and once in its changeable form. The 40 pairs run in the order written, so the
 * fourth pair, AdhesiveShear, lands at 6 and 7, and the last, AdhesivesShearIso10123, lands at 78
 * and 79, giving 80 entries.
 */
#pragma once
#include <vector>

#include "results/test_specimens/Test_specimen_params_base.h"

// Tests of the specimen-parameter getters.

// Every getter of both forms, in kind order: the read-only one of kind k at 2k, the changeable one at 2k + 1.
inline std::vector<const void*> AllSpecimenBlocks(SpecimenParamsBase& p, UserTestTypeList* list)
{
    // Calling through this const reference picks each getter's read-only overload, and calling
    // through p picks the changeable one. That is why p is taken by non-const reference. Both
    // results convert to const void*, so the getters' differing return types fit in one vector.
    const SpecimenParamsBase& c = p;
    // The calls in a braced initializer list run left to right, so the getters are invoked in
    // exactly the order of their positions, read-only before changeable within each pair.
    return {
        c.GetPlasticTensionParams(list), p.GetPlasticTensionParams(list),
        c.GetPlasticCompressionParams(list), p.GetPlasticCompressionParams(list),
        c.GetPlasticBendingParams(list), p.GetPlasticBendingParams(list),
        c.GetAdhesiveShearParams(list), p.GetAdhesiveShearParams(list),
        c.GetAdhesiveTensionParams(list), p.GetAdhesiveTensionParams(list),
        c.GetPlasticShearParams(list), p.GetPlasticShearParams(list),
        c.GetPlasticCutParams(list), p.GetPlasticCutParams(list),
        c.GetPlasticBearingParams(list), p.GetPlasticBearingParams(list),
        c.GetAxialShearGost30732Params(list), p.GetAxialShearGost30732Params(list),
        c.GetBendingParams(list), p.GetBendingParams(list),
        c.GetTensionGostR53226Params(list), p.GetTensionGostR53226Params(list),
        c.GetNoSpecimenParams(list), p.GetNoSpecimenParams(list),
        c.GetWidthParams(list), p.GetWidthParams(list),
        c.GetNumOfFibersParams(list), p.GetNumOfFibersParams(list),
        c.GetWLenParams(list), p.GetWLenParams(list),
        c.GetSheetParams(list), p.GetSheetParams(list),
        c.GetBeltTension10Gost20_85Params(list), p.GetBeltTension10Gost20_85Params(list),
        c.GetNerithBendingParams(list), p.GetNerithBendingParams(list),
        c.GetIso1924Params(list), p.GetIso1924Params(list),
        c.GetMetalsCutOst1_90148Params(list), p.GetMetalsCutOst1_90148Params(list),
        c.GetPlasticMethod24prParams(list), p.GetPlasticMethod24prParams(list),
        c.GetThicknessParams(list), p.GetThicknessParams(list),
        c.GetWoodShearParams(list), p.GetWoodShearParams(list),
        c.GetEn205Params(list), p.GetEn205Params(list),
        c.GetFiberTensionParams(list), p.GetFiberTensionParams(list),
        c.GetDiameterParams(list), p.GetDiameterParams(list),
        c.GetWidthLengthParams(list), p.GetWidthLengthParams(list),
        c.GetNailWithdrawalGost10637Params(list), p.GetNailWithdrawalGost10637Params(list),
        c.GetLwhParams(list), p.GetLwhParams(list),
        c.GetLaminatedWoodBendingParams(list), p.GetLaminatedWoodBendingParams(list),
        c.GetLaminatedWoodShearParams(list), p.GetLaminatedWoodShearParams(list),
        c.GetWtParams(list), p.GetWtParams(list),
        c.GetSpringsGost16118Params(list), p.GetSpringsGost16118Params(list),
        c.GetShearResistanceGost32316_1Params(list), p.GetShearResistanceGost32316_1Params(list),
        c.GetAdhesionToBaseGost26589Params(list), p.GetAdhesionToBaseGost26589Params(list),
        c.GetAdhesionAreaParams(list), p.GetAdhesionAreaParams(list),
        c.GetWlParams(list), p.GetWlParams(list),
        c.GetWtlParams(list), p.GetWtlParams(list),
        c.GetLenParams(list), p.GetLenParams(list),
        c.GetAdhesivesShearIso10123Params(list), p.GetAdhesivesShearIso10123Params(list),
    };
}
