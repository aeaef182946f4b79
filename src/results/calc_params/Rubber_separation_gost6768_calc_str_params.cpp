/*
 * Builds the field table of the GOST 6768 rubber separation settings: discard count, two peak
 * falls, the peak count and the kept span.
 */
#include "results/calc_params/Rubber_separation_gost6768_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"

namespace {

using P = RubberSeparationGost6768CalcStrParams;
// The peak count has a lower bound of 2 only; the three percentages are bounded to 0..100.
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(),
    {&P::FirstPeakFall, "FirstPeakFall", Within(0, 100)},
    {&P::BetweenPeakFall, "BetweenPeakFall", Within(0, 100)},
    {&P::FragmentMinPeakCount, "FragmentMinPeakCount", AtLeast(2)},
    {&P::Fragment, "Fragment", Within(0, 100)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<RubberSeparationGost6768CalcStrParams>& RubberSeparationGost6768CalcStrParams::Table()
{
    return kTable;
}
