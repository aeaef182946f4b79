/*
 * Builds the one-field table of the records that hold only the discard count, using the field
 * helper's default arguments.
 */
#include "results/calc_params/Simple_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"

namespace {

constexpr StrParamField<SimpleCalcStrParams> kFields[] = {
    DiscardCountField<SimpleCalcStrParams>(),
};
constexpr StrParamTable<SimpleCalcStrParams> kTable(kFields);

}  // namespace

const StrParamTable<SimpleCalcStrParams>& SimpleCalcStrParams::Table() { return kTable; }
