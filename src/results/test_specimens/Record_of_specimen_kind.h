/*
 * Maps a specimen-parameter kind number to the matching getter of any holder that offers the kind
 * getters, and returns the record as an untyped pointer. The switch is the one place where kind
 * numbers meet their getters, so a caller must cast the result to the record type of the same
 * number. Kind 11 and every number outside 0..39 fall to the default and give nullptr; a null from
 * a getter is passed through unchanged.
 */
#pragma once

class UserTestTypeList;

// The current user test type's record of a specimen kind as the dimension sheets reach it, or
// nullptr when the kind has none now. P is any holder of the kind getters (SpecimenParams, a
// test's snapshot).
template <class P>
void* SpecimenRecordOfKind(P& params, UserTestTypeList* list, int kind)
{
    // The numbering matches the kinds that SetInitialSizes switches on (0 plastic tension, 1
    // compression, 2 bending and so on). Changing a case here alone would hand back a record of
    // another type than the caller casts to.
    switch (kind) {
    case 0: return params.GetPlasticTensionParams(list);
    case 1: return params.GetPlasticCompressionParams(list);
    case 2: return params.GetPlasticBendingParams(list);
    case 3: return params.GetAdhesiveShearParams(list);
    case 4: return params.GetAdhesiveTensionParams(list);
    case 5: return params.GetPlasticShearParams(list);
    case 6: return params.GetPlasticCutParams(list);
    case 7: return params.GetPlasticBearingParams(list);
    case 8: return params.GetAxialShearGost30732Params(list);
    case 9: return params.GetBendingParams(list);
    case 10: return params.GetTensionGostR53226Params(list);
    // There is no case 11, so that kind returns nullptr through the default.
    case 12: return params.GetWidthParams(list);
    case 13: return params.GetNumOfFibersParams(list);
    case 14: return params.GetWLenParams(list);
    case 15: return params.GetSheetParams(list);
    case 16: return params.GetBeltTension10Gost20_85Params(list);
    case 17: return params.GetNerithBendingParams(list);
    case 18: return params.GetIso1924Params(list);
    case 19: return params.GetMetalsCutOst1_90148Params(list);
    case 20: return params.GetPlasticMethod24prParams(list);
    case 21: return params.GetThicknessParams(list);
    case 22: return params.GetWoodShearParams(list);
    case 23: return params.GetEn205Params(list);
    case 24: return params.GetFiberTensionParams(list);
    case 25: return params.GetDiameterParams(list);
    case 26: return params.GetWidthLengthParams(list);
    case 27: return params.GetNailWithdrawalGost10637Params(list);
    case 28: return params.GetLwhParams(list);
    case 29: return params.GetLaminatedWoodBendingParams(list);
    case 30: return params.GetLaminatedWoodShearParams(list);
    case 31: return params.GetWtParams(list);
    case 32: return params.GetSpringsGost16118Params(list);
    case 33: return params.GetShearResistanceGost32316_1Params(list);
    case 34: return params.GetAdhesionToBaseGost26589Params(list);
    case 35: return params.GetAdhesionAreaParams(list);
    case 36: return params.GetWlParams(list);
    case 37: return params.GetWtlParams(list);
    case 38: return params.GetLenParams(list);
    case 39: return params.GetAdhesivesShearIso10123Params(list);
    // Any unlisted kind, negatives included, gives nullptr, so callers must check before casting.
    default: return nullptr;
    }
}
