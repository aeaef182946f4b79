/*
 * Keeps a pin-and-collar shear record: a dimension-set number plus two sizes that the field table
 * checks. Format and Validate first deal with the set number themselves and then hand over to the
 * table. SetStandardDims fills in the size texts for the two standard sets.
 */
#include "results/test_specimens/Adhesives_shear_iso10123_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using A = AdhesivesShearIso10123SpecimenStrParams;
constexpr StrParamField<A> kFields[] = {
    {&A::Dim, "Dim", -1},
    {&A::Diameter, "Diameter", AtLeast(0.001L)},
    {&A::Height, "Height", AtLeast(0.001L)},
};
constexpr StrParamTable<A> kTable(kFields);

}  // namespace

const StrParamTable<A>& AdhesivesShearIso10123SpecimenStrParams::Table() { return kTable; }

void AdhesivesShearIso10123SpecimenStrParams::Format()
{
    // Clamping the set number first means the table never formats a set number outside 0..2.
    if (!IsDimValid(Dim))
        Dim = -1;
    kTable.Format(*this);
}

int AdhesivesShearIso10123SpecimenStrParams::Validate() const
{
    if (!IsDimValid(Dim))
        return 1;
    const int code = kTable.Validate(*this);
    // Table codes are shifted up by one because code 1 already means a missing set.
    return code == 0 ? 0 : code + 1;
}

bool AdhesivesShearIso10123SpecimenStrParams::GetArea(long double& out) const
{
    // Once parsed, the 1990 set's texts 12,7 and 11,05 give 12.7 × π × 11.05 ≈ 440.9 mm².
    return Diameter.Valid && Height.Valid && StorePositive(Diameter.Value * kPi * Height.Value, out);
}

std::string AdhesivesShearIso10123SpecimenStrParams::DimName(int dim)
{
    switch (dim) {
    case 0: return "ISO 10123-1990";
    case 1: return "ISO 10123-2013";
    case 2: return "Произвольные";
    default: return "Не заданы";
    }
}

void AdhesivesShearIso10123SpecimenStrParams::SetStandardDims(int dim)
{
    if (dim == 0) {
        Diameter.Text = "12,7";
        Height.Text = "11,05";
    } else if (dim == 1) {
        Diameter.Text = "20";
        Height.Text = "18";
    }
}
