/*
 * Builds the field table of the GOST 11701 sheet tension settings and copies its four
 * elastic-region search settings, with their valid flags, into a ModulusCalcParams.
 */
#include "results/calc_params/Metals_tension_gost11701_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"
#include "results/calc_params/Modulus_calc_params.h"

namespace {

using P = MetalsTensionGost11701CalcStrParams;
// The offset, e1 and e2 may be left empty; e1 and e2 must be above 0, so a typed 0 fails for them
// but passes for the offset.
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(),
    {&P::ElongDet, "ElongDet", -1, Within(0, 2)},
    {&P::YieldPlasticOffset, "YieldPlasticOffset", AtLeast(0).OrEmpty()},
    {&P::e1, "e1", Above(0).OrEmpty()},
    {&P::e2, "e2", Above(0).OrEmpty()},
    SkoToMaxField<P>(),
    TangentDecField<P>(),
    IntervalWidthField<P>(),
    IntervalNumField<P>(),
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<MetalsTensionGost11701CalcStrParams>& MetalsTensionGost11701CalcStrParams::Table()
{
    return kTable;
}

void MetalsTensionGost11701CalcStrParams::GetModulusCalcParams(ModulusCalcParams& out) const
{
    out = MakeModulusCalcParams(SkoToMax, TangentDec, IntervalWidth, IntervalNum);
}
