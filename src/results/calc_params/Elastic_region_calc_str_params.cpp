/*
 * Builds the field table of the elastic-region search settings and turns its four search settings
 * into a ModulusCalcParams. Every field helper is given false, unlike the stored records' tables.
 */
#include "results/calc_params/Elastic_region_calc_str_params.h"

#include "results/calc_params/Calc_str_param_fields.h"
#include "results/calc_params/Modulus_calc_params.h"

namespace {

using P = ElasticRegionCalcStrParams;
constexpr StrParamField<P> kFields[] = {
    DiscardCountField<P>(false), SkoToMaxField<P>(false),   TangentDecField<P>(false),
    IntervalWidthField<P>(false), IntervalNumField<P>(false),
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<ElasticRegionCalcStrParams>& ElasticRegionCalcStrParams::Table() { return kTable; }

void ElasticRegionCalcStrParams::GetModulusCalcParams(ModulusCalcParams& out) const
{
    // Each setting keeps its own valid flag, so a caller can refuse an incomplete set through
    // IsComplete.
    out = MakeModulusCalcParams(SkoToMax, TangentDec, IntervalWidth, IntervalNum);
}
