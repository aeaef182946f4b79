/*
 * Applies record-wide operations to the common part and to the per-kind blocks. Reset, Parse and
 * Format handle the common part first and then walk every block through ForEachBlock. Validate,
 * GetTestScheme, GetArea and GetInitialLength map the test type to one kind with
 * TestTypeToSpecimenParamsKind and use only that block.
 */
#include "results/test_specimens/All_specimen_params.h"

#include "foundation/Const.h"

namespace {

// Calls f on every block in kind order.
template <class Blocks, class F>
void ForEachBlock(Blocks& p, F&& f)
{
    // The integer sequence turns kinds 0 to kSpecimenParamsKindCount - 1 into template arguments,
    // and the comma fold visits them in ascending order. The if constexpr keeps Block<K> from
    // being instantiated for kinds that HasSpecimenBlock rejects.
    [&]<int... K>(std::integer_sequence<int, K...>) {
        (..., [&] {
            if constexpr (HasSpecimenBlock(K))
                f(p.template Block<K>());
        }());
    }(std::make_integer_sequence<int, kSpecimenParamsKindCount>{});
}

}  // namespace

void AllSpecimenParams::Reset()
{
    Common.Reset();
    ForEachBlock(*this, [](auto& block) { block.Reset(); });
}

bool AllSpecimenParams::Parse()
{
    bool all = Common.Parse();
    // Parse is called before the && so that every block is parsed even after an earlier one fails;
    // writing all && block.Parse() would skip the remaining blocks.
    ForEachBlock(*this, [&all](auto& block) { all = block.Parse() && all; });
    return all;
}

void AllSpecimenParams::Format()
{
    Common.Format();
    ForEachBlock(*this, [](auto& block) { block.Format(); });
}

int AllSpecimenParams::Validate(int testTypeId) const
{
    // A failing common part takes precedence over any block error.
    if (const int code = Common.Validate())
        return code;
    // The code stays 0 when the visitor does not call back.
    int code = 0;
    VisitSpecimenKind(TestTypeToSpecimenParamsKind(testTypeId), [&](auto kind) {
        // kind is used as Block's template argument, so it must be a compile-time constant here.
        code = ToSpecimenCode(kind, Block<kind>().Validate());
    });
    return code;
}

int AllSpecimenParams::GetTestScheme(int testTypeId) const
{
    switch (TestTypeToSpecimenParamsKind(testTypeId)) {
    case 2: return PlasticBendingParams.TestScheme;
    case 5: return PlasticShearParams.TestScheme;
    case 7: return PlasticBearingParams.TestScheme;
    case 19: return MetalsCutOst1_90148Params.TestScheme;
    default: return -1;
    }
}

bool AllSpecimenParams::GetArea(long double& area, int testTypeId) const
{
    // Kinds 2 and 6 also take the test type. Many kinds use GetInitialArea, which need not be the
    // cross-section: for kind 9 it is the bending term 2 b h² / (3 L), not b × h.
    switch (TestTypeToSpecimenParamsKind(testTypeId)) {
    case 0: return PlasticTensionParams.GetArea(area);
    case 1: return PlasticCompressionParams.GetArea(area);
    case 2: return PlasticBendingParams.GetInitialArea(area, testTypeId);
    case 3: return AdhesiveShearParams.GetArea(area);
    case 4: return AdhesiveTensionParams.GetArea(area);
    case 6: return PlasticCutParams.GetInitialArea(area, testTypeId);
    case 9: return BendingParams.GetInitialArea(area);
    case 17: return NerithBendingParams.GetArea(area);
    case 18: return Iso1924Params.GetArea(area);
    case 19: return MetalsCutOst1_90148Params.GetInitialArea(area);
    case 20: return PlasticMethod24prParams.GetInitialArea(area);
    case 22: return WoodShearParams.GetInitialArea(area);
    case 23: return En205Params.GetInitialArea(area);
    case 25: return DiameterParams.GetInitialArea(area);
    case 26: return WidthLengthParams.GetInitialArea(area);
    case 27: return NailWithdrawalGost10637Params.GetInitialArea(area);
    case 28: return LwhParams.GetInitialArea(area);
    case 29: return LaminatedWoodBendingParams.GetInitialArea(area);
    case 30: return LaminatedWoodShearParams.GetInitialArea(area);
    case 31: return WtParams.GetInitialArea(area);
    case 34: return AdhesionToBaseGost26589Params.GetInitialArea(area);
    case 35: return AdhesionAreaParams.GetInitialArea(area);
    case 37: return WtlParams.GetInitialArea(area);
    case 38: return LenParams.GetInitialArea(area);
    case 39: return AdhesivesShearIso10123Params.GetInitialArea(area);
    default: return false;
    }
}

bool AllSpecimenParams::GetInitialLength(long double& length, int testTypeId) const
{
    // Kind 39 is listed here, but its block always returns false.
    switch (TestTypeToSpecimenParamsKind(testTypeId)) {
    case 0: return PlasticTensionParams.GetInitialLength(length);
    case 1: return PlasticCompressionParams.GetInitialLength(length);
    case 2: return PlasticBendingParams.GetInitialLength(length, testTypeId);
    case 10: return TensionGostR53226Params.GetInitialLength(length);
    case 14: return WLenParams.GetInitialLength(length);
    case 15: return SheetParams.GetInitialLength(length);
    case 16: return BeltTension10Gost20_85Params.GetInitialLength(length);
    case 18: return Iso1924Params.GetInitialLength(length);
    case 24: return FiberTensionParams.GetInitialLength(length);
    case 28: return LwhParams.GetInitialLength(length);
    case 32: return SpringsGost16118Params.GetInitialLength(length);
    case 36: return WlParams.GetInitialLength(length);
    case 37: return WtlParams.GetInitialLength(length);
    case 38: return LenParams.GetInitialLength(length);
    case 39: return AdhesivesShearIso10123Params.GetInitialLength(length);
    default: return false;
    }
}
