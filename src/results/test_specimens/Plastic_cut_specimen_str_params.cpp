/*
 * Describes the cut specimen's two size fields and derives the sheared area from them. The
 * cross-section is doubled for two cut planes, except for the single-area test type.
 */
#include "results/test_specimens/Plastic_cut_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

// Sawn-timber tension: the block's single cross-section.
constexpr int kSingleAreaTestTypeId = 59;

using P = PlasticCutSpecimenStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::Width, nullptr, AtLeast(0.1L)},
    {&P::Thickness, nullptr, AtLeast(0.1L)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<P>& PlasticCutSpecimenStrParams::Table() { return kTable; }

bool PlasticCutSpecimenStrParams::GetArea(long double& out) const
{
    // The whole record must validate, so a width or thickness below 0.1 gives no area.
    return Validate() == 0 && StorePositive(Width.Value * Thickness.Value, out);
}

bool PlasticCutSpecimenStrParams::GetInitialArea(long double& out, int testTypeId) const
{
    long double area = 0;
    if (!GetArea(area))
        return false;
    // For b 10 and h 4 this gives 40 mm² with type 59 and 80 mm² otherwise.
    return StorePositive(testTypeId == kSingleAreaTestTypeId ? area : 2 * area, out);
}
