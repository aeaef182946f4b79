/*
 * Declares the table of the two ISO 1924 calculation settings. The modulus point count has only a
 * lower bound, taken from MinModulusCalcNumOfPoints.
 */
#include "results/Iso1924_calc_str_params.h"

namespace {

using P = Iso1924CalcStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::BrDiscPntsNum, nullptr, Within(0, 20)},
    {&P::ModulusCalcNumOfPoints, nullptr, AtLeast(P::MinModulusCalcNumOfPoints())},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<Iso1924CalcStrParams>& Iso1924CalcStrParams::Table() { return kTable; }
