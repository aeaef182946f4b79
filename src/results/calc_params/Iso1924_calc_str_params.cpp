/*
 * Builds the field table of the ISO 1924 settings: the discard count and a slope-window size with
 * a null key name and at least MinModulusCalcNumOfPoints, 5.
 */
#include "results/calc_params/Iso1924_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"

namespace {

using P = Iso1924CalcStrParams;
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(false),
    {&P::ModulusCalcNumOfPoints, nullptr, AtLeast(P::MinModulusCalcNumOfPoints())},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<Iso1924CalcStrParams>& Iso1924CalcStrParams::Table() { return kTable; }
