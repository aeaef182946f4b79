/*
 * Clears, formats and reads the per-kind calculation-parameter copies of a tension result. The
 * test type is mapped to a calculation-parameter kind, which picks the copy (11, 17, 18 or 20)
 * whose plastic offset or elongation method is returned. The reset and format methods touch all
 * four calculation copies and both size copies regardless of kind.
 */
#include "results/records/Tension_result.h"

#include "foundation/Const.h"

void TensionResult::ResetCalcParams()
{
    TensionParams.Reset();
    Gost11262CalcParams.Reset();
    Gost11701CalcParams.Reset();
    ComprCalcParams.Reset();
}

void TensionResult::ResetEndSpecimenParams()
{
    EndSpecimenParams.Reset();
    Gost11701EndSpecimenParams.Reset();
}

void TensionResult::FormatParams()
{
    TensionParams.Format();
    Gost11262CalcParams.Format();
    Gost11701CalcParams.Format();
    ComprCalcParams.Format();
    EndSpecimenParams.Format();
    Gost11701EndSpecimenParams.Format();
}

namespace {

// The plastic offset slot of the copy that the calculation-parameter kind puts in force.
const FloatParam* YieldPlasticOffsetOf(const TensionResult& r, int calcParamsKind)
{
    switch (calcParamsKind) {
    case 11:
        return &r.TensionParams.YieldPlasticOffset;
    case 17:
        return &r.Gost11262CalcParams.YieldPlasticOffset;
    case 18:
        return &r.Gost11701CalcParams.YieldPlasticOffset;
    case 20:
        return &r.ComprCalcParams.YieldPlasticOffset;
    default:
        return nullptr;
    }
}

}  // namespace

bool TensionResult::GetYieldPlasticOffset(int testTypeId, float& out) const
{
    // An unmapped kind gives a null slot; that and an invalid slot both return false and leave out
    // unchanged.
    const FloatParam* offset = YieldPlasticOffsetOf(*this, TestTypeToCalcParamsKind(testTypeId));
    if (!offset || !offset->Valid)
        return false;
    out = offset->Value;
    return true;
}

int TensionResult::GetElongDet(int testTypeId) const
{
    // Test types 26 and 106 are caught before the kind lookup, so they give -1 whatever kind they
    // map to.
    if (testTypeId == 26 || testTypeId == 106)
        return -1;
    switch (TestTypeToCalcParamsKind(testTypeId)) {
    case 0:
        return 0;
    case 11:
        return TensionParams.ElongDet;
    case 17:
        return Gost11262CalcParams.ElongDet;
    case 18:
        return Gost11701CalcParams.ElongDet;
    case 20:
        return ComprCalcParams.ElongDet;
    default:
        return -1;
    }
}
