/*
 * Builds the field table shared by metals tension and GOST 25.503 compression and copies its four
 * elastic-region search settings, with their valid flags, into a ModulusCalcParams.
 */
#include "results/calc_params/Tension_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"
#include "results/calc_params/Modulus_calc_params.h"

namespace {

using P = TensionCalcStrParams;
// ElongDet and BreakWorkDet are given -1 as their default, outside their accepted ranges 0..2 and
// 0..1.
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(),
    {&P::ElongDet, "ElongDet", -1, Within(0, 2)},
    {&P::BreakWorkDet, "BreakWorkDet", -1, Within(0, 1)},
    {&P::YieldPlasticOffset, "YieldPlasticOffset", AtLeast(0).OrEmpty()},
    SkoToMaxField<P>(),
    TangentDecField<P>(),
    IntervalWidthField<P>(),
    IntervalNumField<P>(),
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<TensionCalcStrParams>& TensionCalcStrParams::Table() { return kTable; }

void TensionCalcStrParams::GetModulusCalcParams(ModulusCalcParams& out) const
{
    out = MakeModulusCalcParams(SkoToMax, TangentDec, IntervalWidth, IntervalNum);
}
