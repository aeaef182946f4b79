/*
 * Holds a four-field table for the bending specimen loaded off a support. Width, thickness and
 * load distance give the section area and the bending divisor; the span is only checked and takes
 * no part in either result.
 */
#include "results/test_specimens/Plastic_method24pr_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using P = PlasticMethod24prSpecimenStrParams;
constexpr StrParamField<P> kFields[] = {
    {&P::Width, nullptr, AtLeast(0.01L)},
    {&P::Thickness, nullptr, AtLeast(0.01L)},
    {&P::Distance, nullptr, AtLeast(1)},
    {&P::ForceDist, nullptr, AtLeast(1)},
};
constexpr StrParamTable<P> kTable(kFields);

}  // namespace

const StrParamTable<P>& PlasticMethod24prSpecimenStrParams::Table() { return kTable; }

bool PlasticMethod24prSpecimenStrParams::GetArea(long double& out) const
{
    return Width.Valid && Thickness.Valid && StorePositive(Width.Value * Thickness.Value, out);
}

bool PlasticMethod24prSpecimenStrParams::GetInitialArea(long double& out) const
{
    if (!ForceDist.Valid || !(ForceDist.Value > 0) || !Width.Valid || !Thickness.Valid)
        return false;
    const long double h = Thickness.Value;
    // b h² / (6 c): b 10, h 4, c 20 gives 160 / 120 ≈ 1.333, so a force F gives the stress F /
    // 1.333. Only parsing and c above 0 are required here, not the table limits.
    return StorePositive(Width.Value * h * h * (1.0L / 6) / ForceDist.Value, out);
}
