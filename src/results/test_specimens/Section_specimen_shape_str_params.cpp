/*
 * Describes the one area field of a directly-given cross-section to the shared parameter table,
 * and answers the area only after the whole block validates.
 */
#include "results/test_specimens/Section_specimen_shape_str_params.h"

#include <algorithm>
#include <cfloat>

#include "link/Value_texts.h"
#include "results/test_specimens/Dimension_checks.h"

namespace {

std::string AreaText(long double area)
{
    // Clamped first: narrowing a value beyond the float range is undefined.
    const long double limit = FLT_MAX;
    return ValueToText(static_cast<float>(std::clamp(area, -limit, limit)));
}

using S = SectionSpecimenShapeStrParams;
constexpr StrParamField<S> kFields[] = {
    StrParamField<S>(&S::Area, "SectionShapeArea", Above(0.001L).OrEmptyWhenAllowed()).WithFormat(&AreaText),
};
constexpr StrParamTable<S> kTable(kFields);

}  // namespace

const StrParamTable<S>& SectionSpecimenShapeStrParams::Table() { return kTable; }

bool SectionSpecimenShapeStrParams::GetArea(long double& area) const
{
    return Validate(false) == 0 && StorePositive(Area.Value, area);
}
