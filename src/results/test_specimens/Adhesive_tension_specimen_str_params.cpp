/*
 * Declares the butt-joint record's table, with Thickness left unchecked, and derives the circular
 * bonded area from the diameter.
 */
#include "results/test_specimens/Adhesive_tension_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using A = AdhesiveTensionSpecimenStrParams;
constexpr StrParamField<A> kFields[] = {
    {&A::Diameter, "Diameter", AtLeast(0.1L)},
    {&A::Thickness, "Thickness", NotChecked()},
};
constexpr StrParamTable<A> kTable(kFields);

}  // namespace

const StrParamTable<A>& AdhesiveTensionSpecimenStrParams::Table() { return kTable; }

bool AdhesiveTensionSpecimenStrParams::GetArea(long double& out) const
{
    // The area depends on the whole Validate, so a parsed diameter under 0.1 gives false. A
    // diameter of 10 gives 78.54 mm².
    if (Validate() != 0)
        return false;
    const long double d = Diameter.Value;
    return StorePositive(kPi * d * d * 0.25L, out);
}
