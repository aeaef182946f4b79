#include "results/Simple_calc_str_params.h"

namespace {

constexpr StrParamField<SimpleCalcStrParams> kFields[] = {
    StrParamField<SimpleCalcStrParams>(&SimpleCalcStrParams::BrDiscPntsNum, "BrDiscPntsNum", Within(0, 20))
        .WithDefaultText("0"),
};
constexpr StrParamTable<SimpleCalcStrParams> kTable(kFields);

}  // namespace

const StrParamTable<SimpleCalcStrParams>& SimpleCalcStrParams::Table() { return kTable; }
