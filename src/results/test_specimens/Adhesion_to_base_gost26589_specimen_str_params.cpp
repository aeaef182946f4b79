/*
 * Describes the adhesion-to-base specimen through a field table of Method, Diameter, Width and
 * Length. Method 0 uses Diameter and method 1 uses Width and Length. Validate reports the first
 * failing field by its 1-based place in that table, with Method as 1. GetArea answers a circle
 * area for method 0, a rectangle area for method 1, and false for any other method.
 */
#include "results/test_specimens/Adhesion_to_base_gost26589_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using A = AdhesionToBaseGost26589SpecimenStrParams;
// These fields are named separately so that Validate can check one dimension alone, and each one
// is reused in kFields.
constexpr StrParamField<A> kDiameter{&A::Diameter, "Diameter", AtLeast(0.001L)};
constexpr StrParamField<A> kWidth{&A::Width, "Width", AtLeast(0.001L)};
constexpr StrParamField<A> kLength{&A::Length, "Length", AtLeast(0.001L)};
constexpr StrParamField<A> kFields[] = {{&A::Method, "Method", -1}, kDiameter, kWidth, kLength};
constexpr StrParamTable<A> kTable(kFields);

}  // namespace

const StrParamTable<A>& AdhesionToBaseGost26589SpecimenStrParams::Table() { return kTable; }

void AdhesionToBaseGost26589SpecimenStrParams::Format()
{
    // An unknown method is set to -1 before the table formats the record.
    if (!IsValidMethod(Method))
        Method = -1;
    kTable.Format(*this);
}

int AdhesionToBaseGost26589SpecimenStrParams::Validate() const
{
    // Only the chosen method's fields are checked. For example, method 0 ignores an empty Width.
    // Any other method value answers 1.
    switch (Method) {
    case 0:
        return kDiameter.Fails(*this) ? 2 : 0;
    case 1:
        if (kWidth.Fails(*this))
            return 3;
        return kLength.Fails(*this) ? 4 : 0;
    default:
        return 1;
    }
}

bool AdhesionToBaseGost26589SpecimenStrParams::GetArea(long double& out) const
{
    if (Method == 0 && Diameter.Valid)
        return StorePositive(Diameter.Value * kPi * Diameter.Value * 0.25L, out);
    if (Method == 1 && Width.Valid && Length.Valid)
        return StorePositive(Width.Value * Length.Value, out);
    return false;
}

std::string AdhesionToBaseGost26589SpecimenStrParams::MethodName(int method)
{
    switch (method) {
    case 0: return "Метод А";
    case 1: return "Метод Б";
    default: return "Не задан";
    }
}
