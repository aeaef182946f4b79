/*
 * Supplies the field table for the single post-test crack length, with no key name and an empty
 * value allowed.
 */
#include "results/test_specimens/Nerith_bending_end_specimen_str_params.h"

namespace {

using N = NerithBendingEndSpecimenStrParams;
constexpr StrParamField<N> kFields[] = {
    {&N::EndCrackLen, nullptr, Above(0).OrEmpty(), 6, 4},
};
constexpr StrParamTable<N> kTable(kFields);

}  // namespace

const StrParamTable<N>& NerithBendingEndSpecimenStrParams::Table() { return kTable; }
