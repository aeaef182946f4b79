/*
 * Describes the plastics bending specimen's fields in one table and turns the parsed width,
 * thickness and span into the area and length that the bending calculations divide by. Validate
 * checks the scheme before it consults the table. GetInitialArea and GetInitialLength branch first
 * on the test type and then on the scheme. Both read the parsed slots directly, so they can give a
 * result even when a size is below its Validate limit.
 */
#include "results/test_specimens/Plastic_bending_specimen_str_params.h"

#include "foundation/Const.h"
#include "results/test_specimens/Dimension_checks.h"

namespace {

// The test type whose calculation treats the bending specimen as a tension one.
constexpr int kTensionTestTypeId = 62;

using P = PlasticBendingSpecimenStrParams;
// Width and thickness must be at least 0.01 and the span at least 1; this order decides which bad
// slot Validate reports first.
constexpr StrParamField<P> kFields[] = {
    {&P::TestScheme, "TestScheme", -1},
    {&P::Width, "Width", AtLeast(0.01L)},
    {&P::Thickness, "Thickness", AtLeast(0.01L)},
    {&P::Distance, "Distance", AtLeast(1)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<P>& PlasticBendingSpecimenStrParams::Table() { return kTable; }

int PlasticBendingSpecimenStrParams::Validate() const
{
    // The scheme is checked first, so a missing scheme reports 1 even when the sizes are also bad.
    // Any nonzero table code is shifted by one to make room for it.
    if (!IsTestSchemeValid(2, TestScheme))
        return 1;
    const int code = kTable.Validate(*this);
    return code == 0 ? 0 : code + 1;
}

bool PlasticBendingSpecimenStrParams::GetArea(long double& out) const
{
    return Width.Valid && Thickness.Valid && StorePositive(Width.Value * Thickness.Value, out);
}

bool PlasticBendingSpecimenStrParams::GetInitialArea(long double& out, int testTypeId) const
{
    if (!Distance.Valid || !(Distance.Value > 0) || !Width.Valid || !Thickness.Valid)
        return false;
    const long double b = Width.Value;
    const long double h = Thickness.Value;
    const long double l = Distance.Value;
    // Test type 62 uses b h² / L whatever the scheme: b 10, h 4, L 64 gives 10 × 16 / 64 = 2.5.
    if (testTypeId == kTensionTestTypeId)
        return StoreFinite(b * h * h / l, out);
    if (TestScheme != 0)
        return false;
    // Only the three-point scheme reaches here, giving 2 b h² / (3 L): b 10, h 4, L 64 gives 320 /
    // 192 ≈ 1.667. The four-point scheme gets no area.
    return StoreFinite(b * 2 * h * h * (1.0L / 3) / l, out);
}

bool PlasticBendingSpecimenStrParams::GetInitialLength(long double& out, int testTypeId) const
{
    // Test type 62 has no strain length, so this returns false before any slot is read.
    if (testTypeId == kTensionTestTypeId)
        return false;
    if (!Distance.Valid || !Thickness.Valid || !(Thickness.Value > 0))
        return false;
    const long double l = Distance.Value;
    const long double h = Thickness.Value;
    if (TestScheme == 0)
        return StorePositive(l * l * (1.0L / 6) / h, out);
    if (TestScheme == 1)
        return StorePositive(static_cast<long double>(0.185) * l * l / h, out);
    return false;
}
