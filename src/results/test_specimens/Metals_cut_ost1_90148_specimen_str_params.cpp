/*
 * Validates a shear-cut metal specimen in two stages, the test scheme first and then the diameter
 * table. The diameter then gives a circular cross-section, which single shear counts once and
 * double shear twice.
 */
#include "results/test_specimens/Metals_cut_ost1_90148_specimen_str_params.h"

#include "foundation/Const.h"
#include "results/test_specimens/Dimension_checks.h"

namespace {

// The test type under which IsTestSchemeValid checks TestScheme.
constexpr int kTestTypeId = 41;
constexpr int kSingleShear = 6;
constexpr int kDoubleShear = 7;

using M = MetalsCutOst1_90148SpecimenStrParams;
constexpr StrParamField<M> kFields[] = {
    {&M::Diameter, nullptr, AtLeast(0.1L)},
};
constexpr StrParamTable<M> kTable(kFields);

}  // namespace

const StrParamTable<M>& MetalsCutOst1_90148SpecimenStrParams::Table() { return kTable; }

int MetalsCutOst1_90148SpecimenStrParams::Validate() const
{
    if (!IsTestSchemeValid(kTestTypeId, TestScheme))
        return 1;
    return kTable.Validate(*this) == 0 ? 0 : 2;
}

bool MetalsCutOst1_90148SpecimenStrParams::GetArea(long double& out) const
{
    // This checks the diameter table directly, so the area does not depend on TestScheme. For
    // example, d = 10 gives π × 100 / 4 ≈ 78.54.
    if (kTable.Validate(*this) != 0)
        return false;
    const long double d = Diameter.Value;
    return StorePositive(kPi * d * d / 4, out);
}

bool MetalsCutOst1_90148SpecimenStrParams::GetInitialArea(long double& out) const
{
    long double area = 0;
    if ((TestScheme != kSingleShear && TestScheme != kDoubleShear) || !GetArea(area))
        return false;
    // Scheme 7 doubles the area, so d = 10 gives ≈ 157.08.
    return StorePositive(TestScheme == kDoubleShear ? 2 * area : area, out);
}
