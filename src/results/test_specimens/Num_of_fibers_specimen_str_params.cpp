#include "results/test_specimens/Num_of_fibers_specimen_str_params.h"

namespace {

using N = NumOfFibersSpecimenStrParams;
constexpr StrParamField<N> kFields[] = {
    {&N::NumOfFibers, "NumOfFibers", AtLeast(1)},
};
constexpr StrParamTable<N> kTable(kFields);

}  // namespace

const StrParamTable<N>& NumOfFibersSpecimenStrParams::Table() { return kTable; }
