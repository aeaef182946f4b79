/*
 * Keeps the nail and screw size fields as named constants so Validate can check only the slots the
 * chosen fastener needs. The full table still holds all four fields, with Fastener first.
 */
#include "results/test_specimens/Nail_withdrawal_gost10637_specimen_str_params.h"

namespace {

using N = NailWithdrawalGost10637SpecimenStrParams;
constexpr StrParamField<N> kNailDiameter{&N::NailDiameter, "NailDiameter", AtLeast(0.001L)};
constexpr StrParamField<N> kNailLength{&N::NailLength, "NailLength", AtLeast(0.001L)};
constexpr StrParamField<N> kWoodScrewLength{&N::WoodScrewLength, "WoodScrewLength", AtLeast(0.001L)};
constexpr StrParamField<N> kFields[] = {
    {&N::Fastener, "Fastener", -1}, kNailDiameter, kNailLength, kWoodScrewLength,
};
constexpr StrParamTable<N> kTable(kFields);

}  // namespace

const StrParamTable<N>& NailWithdrawalGost10637SpecimenStrParams::Table() { return kTable; }

void NailWithdrawalGost10637SpecimenStrParams::Format()
{
    // Clamping first means the table never formats an out-of-range fastener code.
    if (!IsValidFastener(Fastener))
        Fastener = -1;
    kTable.Format(*this);
}

int NailWithdrawalGost10637SpecimenStrParams::Validate() const
{
    // Slots of the other fastener are ignored: with Fastener 1, a blank NailDiameter still gives
    // 0. For a nail, the diameter is checked before the length, so a nail failing both reports 2.
    switch (Fastener) {
    case 0:
        if (kNailDiameter.Fails(*this))
            return 2;
        return kNailLength.Fails(*this) ? 3 : 0;
    case 1:
        return kWoodScrewLength.Fails(*this) ? 4 : 0;
    default:
        return 1;
    }
}

std::string NailWithdrawalGost10637SpecimenStrParams::FastenerName(int fastener)
{
    switch (fastener) {
    case 0: return "Гвоздь";
    case 1: return "Шуруп";
    default: return "Не задан";
    }
}
