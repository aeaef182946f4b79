/*
 * Builds the field table of the GOST 9625 bending settings: the discard count and the coefficients
 * k1 and k2, each accepted only within 0..1 under its own key.
 */
#include "results/calc_params/Laminated_wood_bending_gost9625_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"

namespace {

using P = LaminatedWoodBendingGost9625CalcStrParams;
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(),
    {&P::k1, "k1", Within(0, 1)},
    {&P::k2, "k2", Within(0, 1)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<LaminatedWoodBendingGost9625CalcStrParams>& LaminatedWoodBendingGost9625CalcStrParams::Table()
{
    return kTable;
}
