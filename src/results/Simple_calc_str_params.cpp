/*
 * Gives the simple calculation settings a one-entry field table holding only the shared
 * discard-count field.
 */
#include "results/Simple_calc_str_params.h"

#include "results/Calc_str_param_fields.h"

namespace {

constexpr StrParamField<SimpleCalcStrParams> kFields[] = {
    DiscardCountField<SimpleCalcStrParams>(),
};
constexpr StrParamTable<SimpleCalcStrParams> kTable(kFields);

}  // namespace

const StrParamTable<SimpleCalcStrParams>& SimpleCalcStrParams::Table() { return kTable; }
