/*
 * Declares the text-parameter table of the elastic-region settings, each with its allowed range,
 * and passes four of them on as ModulusCalcParams for the elastic-region search.
 */
#include "results/Elastic_region_calc_str_params.h"

#include "results/Modulus_calc_params.h"

namespace {

using P = ElasticRegionCalcStrParams;
// Each field has no extra accessor and a range check. IntervalNum must be between 10 and 1000, the
// others between 0 and their upper bound.
constexpr StrParamField<P> kFields[] = {
    {&P::BrDiscPntsNum, nullptr, Within(0, 20)},   {&P::SkoToMax, nullptr, Within(0, 10)},
    {&P::TangentDec, nullptr, Within(0, 100)},     {&P::IntervalWidth, nullptr, Within(0, 100)},
    {&P::IntervalNum, nullptr, Within(10, 1000)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<ElasticRegionCalcStrParams>& ElasticRegionCalcStrParams::Table() { return kTable; }

void ElasticRegionCalcStrParams::GetModulusCalcParams(ModulusCalcParams& out) const
{
    out = MakeModulusCalcParams(SkoToMax, TangentDec, IntervalWidth, IntervalNum);
}
