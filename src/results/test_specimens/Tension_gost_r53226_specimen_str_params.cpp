/*
 * Keeps each tension field as its own constant, so Validate can test fields one by one and return
 * a code naming the first failure; the table still lists all seven for loading and saving.
 */
#include "results/test_specimens/Tension_gost_r53226_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using T = TensionGostR53226SpecimenStrParams;
constexpr StrParamField<T> kWLen{&T::WLen, "WLen", AtLeast(1)};
constexpr StrParamField<T> kWidth{&T::Width, "Width", AtLeast(0.1L)};
constexpr StrParamField<T> kK{&T::K, "K", AtLeast(0.001L)};
constexpr StrParamField<T> kSurfDensity{&T::SurfDensity, "SurfDensity", AtLeast(0.1L)};
constexpr StrParamField<T> kNumOfFibers{&T::NumOfFibers, "NumOfFibers", AtLeast(1)};
constexpr StrParamField<T> kLinDensity{&T::LinDensity, "LinDensity", AtLeast(0.1L)};
constexpr StrParamField<T> kFields[] = {
    kWLen, kWidth, kK, kSurfDensity, kNumOfFibers, kLinDensity, {&T::DensityType, "DensityType", -1},
};
constexpr StrParamTable<T> kTable(kFields);

}  // namespace

const StrParamTable<T>& TensionGostR53226SpecimenStrParams::Table() { return kTable; }

int TensionGostR53226SpecimenStrParams::Validate() const
{
    if (kWLen.Fails(*this))
        return 1;
    if (kWidth.Fails(*this))
        return 2;
    if (kK.Fails(*this))
        return 3;
    // Density fields are checked only for the type that uses them, so a bad SurfDensity does not
    // fail a type 2 block.
    switch (DensityType) {
    case 0:
        return 0;
    case 1:
        return kSurfDensity.Fails(*this) ? 5 : 0;
    case 2:
        // The fiber count is checked before the linear density, so a block failing both returns 6.
        if (kNumOfFibers.Fails(*this))
            return 6;
        return kLinDensity.Fails(*this) ? 7 : 0;
    default:
        return 4;
    }
}

bool TensionGostR53226SpecimenStrParams::GetInitialLength(long double& out) const
{
    return WLen.Valid && StorePositive(WLen.Value, out);
}

std::string TensionGostR53226SpecimenStrParams::GetDensityTypeName(int densityType)
{
    switch (densityType) {
    case 0: return "Не задана";
    case 1: return "Поверхностная";
    case 2: return "Линейная";
    default: return "";
    }
}
