/*
 * Describes the plastic compression calculation settings as a constant field table that parses,
 * formats and checks them. The modulus search settings are passed on as one bundle.
 */
#include "results/Plastic_compr_calc_str_params.h"

#include "results/Modulus_calc_params.h"

namespace {

using P = PlasticComprCalcStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::BrDiscPntsNum, nullptr, Within(0, 20)},
    {&P::ElongDet, nullptr, 0, Within(0, 2)},
    {&P::YieldPlasticOffset, nullptr, AtLeast(0).OrEmpty()},
    {&P::Ed, nullptr, AtLeast(0).OrEmpty()},
    {&P::ModuleGost9550, nullptr, false},
    StrParamField<P>(&P::e1, nullptr, AtLeast(0)).OnlyWhen(&P::ModuleGost9550, true),
    StrParamField<P>(&P::e2, nullptr, AtLeast(0)).OnlyWhen(&P::ModuleGost9550, true),
    {&P::SkoToMax, nullptr, Within(0, 10)},
    {&P::TangentDec, nullptr, Within(0, 100)},
    {&P::IntervalWidth, nullptr, Within(0, 100)},
    {&P::IntervalNum, nullptr, Within(10, 1000)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<PlasticComprCalcStrParams>& PlasticComprCalcStrParams::Table() { return kTable; }

int PlasticComprCalcStrParams::Validate() const
{
    const int code = kTable.Validate(*this);
    // Table codes from 3 up are reported one higher, so 3 is never returned: a table code of 5
    // becomes 6.
    return code >= 3 ? code + 1 : code;
}

void PlasticComprCalcStrParams::GetModulusCalcParams(ModulusCalcParams& out) const
{
    out = MakeModulusCalcParams(SkoToMax, TangentDec, IntervalWidth, IntervalNum);
}
