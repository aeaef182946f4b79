/*
 * Builds the field table of the GOST 4651 compression settings, shifts its error codes to leave 3
 * unused, and copies the four elastic-region search settings into a ModulusCalcParams.
 */
#include "results/calc_params/Plastic_compr_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"
#include "results/calc_params/Modulus_calc_params.h"

namespace {

using P = PlasticComprCalcStrParams;
// The member Ed is stored under the key "ed", and ElongDet defaults to 0 here, not -1 as in
// tension.
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(),
    {&P::ElongDet, "ElongDet", 0, Within(0, 2)},
    {&P::YieldPlasticOffset, "YieldPlasticOffset", AtLeast(0).OrEmpty()},
    {&P::Ed, "ed", AtLeast(0).OrEmpty()},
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

const StrParamTable<PlasticComprCalcStrParams>& PlasticComprCalcStrParams::Table() { return kTable; }

int PlasticComprCalcStrParams::Validate() const
{
    const int code = kTable.Validate(*this);
    // Codes 0..2 pass unchanged and every table code from 3 up is raised by one: a table code of 3
    // becomes 4, so 3 is never returned.
    return code >= 3 ? code + 1 : code;
}

void PlasticComprCalcStrParams::GetModulusCalcParams(ModulusCalcParams& out) const
{
    out = MakeModulusCalcParams(SkoToMax, TangentDec, IntervalWidth, IntervalNum);
}
