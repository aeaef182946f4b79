/*
 * Builds the field table of the GOST 4648 bending settings and copies its four elastic-region
 * search settings, with their valid flags, into a ModulusCalcParams.
 */
#include "results/calc_params/Plastic_bending_gost4648_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"
#include "results/calc_params/Modulus_calc_params.h"

namespace {

using P = PlasticBendingGost4648CalcStrParams;
// zd is checked only while zdGost4648 is false, e1 and e2 only while ModuleGost9550 is true, and
// ed may stay empty; each bool precedes the fields it gates.
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(),
    {&P::zdGost4648, "zdGost4648", true},
    StrParamField<P>(&P::zd, "zd", AtLeast(0)).OnlyWhen(&P::zdGost4648, false),
    {&P::ed, "ed", AtLeast(0).OrEmpty()},
    {&P::ModuleGost9550, "ModuleGost9550", false},
    StrParamField<P>(&P::e1, "e1", AtLeast(0)).OnlyWhen(&P::ModuleGost9550, true),
    StrParamField<P>(&P::e2, "e2", AtLeast(0)).OnlyWhen(&P::ModuleGost9550, true),
    SkoToMaxField<P>(),
    TangentDecField<P>(),
    IntervalWidthField<P>(),
    IntervalNumField<P>(),
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<PlasticBendingGost4648CalcStrParams>& PlasticBendingGost4648CalcStrParams::Table()
{
    return kTable;
}

void PlasticBendingGost4648CalcStrParams::GetModulusCalcParams(ModulusCalcParams& out) const
{
    out = MakeModulusCalcParams(SkoToMax, TangentDec, IntervalWidth, IntervalNum);
}
