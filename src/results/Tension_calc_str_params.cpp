/*
 * Describes the tension calculation settings as a constant table of fields with INI keys and
 * limits. The modulus search settings are passed on as one bundle.
 */
#include "results/Tension_calc_str_params.h"

#include "results/Modulus_calc_params.h"

namespace {

using P = TensionCalcStrParams;
constexpr StrParamField<P> kFields[] = {
    StrParamField<P>(&P::BrDiscPntsNum, "BrDiscPntsNum", Within(0, 20)).WithDefaultText("0"),
    {&P::ElongDet, "ElongDet", -1, Within(0, 2)},
    {&P::BreakWorkDet, "BreakWorkDet", -1, Within(0, 1)},
    {&P::YieldPlasticOffset, "YieldPlasticOffset", AtLeast(0).OrEmpty()},
    {&P::SkoToMax, "SkoToMax", Within(0, 10)},
    {&P::TangentDec, "TangentDec", Within(0, 100)},
    {&P::IntervalWidth, "IntervalWidth", Within(0, 100)},
    {&P::IntervalNum, "IntervalNum", Within(10, 1000)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<TensionCalcStrParams>& TensionCalcStrParams::Table() { return kTable; }

void TensionCalcStrParams::GetModulusCalcParams(ModulusCalcParams& out) const
{
    // The same four settings feed the modulus search as in plastic compression.
    out = MakeModulusCalcParams(SkoToMax, TangentDec, IntervalWidth, IntervalNum);
}
