/*
 * Gives the width-only record a one-field table: Width, named "Width", with a lower bound of 0.01.
 */
#include "results/test_specimens/Width_specimen_str_params.h"

namespace {

using W = WidthSpecimenStrParams;
constexpr StrParamField<W> kFields[] = {
    {&W::Width, "Width", AtLeast(0.01L)},
};
constexpr StrParamTable<W> kTable(kFields);

}  // namespace

const StrParamTable<W>& WidthSpecimenStrParams::Table() { return kTable; }
