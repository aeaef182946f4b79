#include "results/calc_params/Peel_resistance_gost32315_1_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"

namespace {

using P = PeelResistanceGost32315_1CalcStrParams;
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(),
    {&P::BeginDiscard, "BeginDiscard", Within(0, 100)},
    {&P::EndDiscard, "EndDiscard", Within(0, 100)},
    StrParamField<P>(&P::Points, "Points", Within(2, 100)).OnlyWhen(&P::AllPoints, false),
    {&P::AllPoints, "AllPoints", false},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<PeelResistanceGost32315_1CalcStrParams>& PeelResistanceGost32315_1CalcStrParams::Table()
{
    return kTable;
}

int PeelResistanceGost32315_1CalcStrParams::Validate() const
{
    // The two discards together must leave an interval; that comes before the point count. The
    // sum is taken in extended precision, so two floats that round up to 100 together still pass.
    const int code = kTable.Validate(*this);
    if (code >= 1 && code <= 3)
        return code;
    if (static_cast<long double>(BeginDiscard.Value) + static_cast<long double>(EndDiscard.Value) >= 100)
        return 4;
    return code == 4 ? 5 : 0;
}
