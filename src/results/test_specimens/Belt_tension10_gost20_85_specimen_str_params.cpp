/*
 * Checks a conveyor belt record field by field instead of walking the table. Each field is a named
 * constant, so Validate can test just the fields the chosen StrengthType needs, in its own order.
 * kTable still lists all six fields for Table().
 */
#include "results/test_specimens/Belt_tension10_gost20_85_specimen_str_params.h"

#include "results/test_specimens/Dimension_checks.h"

namespace {

using B = BeltTension10Gost20_85SpecimenStrParams;
constexpr StrParamField<B> kWidth{&B::Width, nullptr, AtLeast(0.1L), 6, 4};
constexpr StrParamField<B> kWLen{&B::WLen, nullptr, AtLeast(1), 6, 4};
constexpr StrParamField<B> kBeltStrength{&B::BeltStrength, nullptr, Above(0), 6, 4};
constexpr StrParamField<B> kCarcassStrength{&B::CarcassStrength, nullptr, Above(0), 6, 4};
constexpr StrParamField<B> kNumOfCarcasses{&B::NumOfCarcasses, nullptr, AtLeast(1)};
constexpr StrParamField<B> kForce{&B::Force, nullptr, Above(0), 6, 4};
constexpr StrParamField<B> kFields[] = {kWidth, kWLen, kBeltStrength, kCarcassStrength, kNumOfCarcasses, kForce};
constexpr StrParamTable<B> kTable(kFields);

}  // namespace

const StrParamTable<B>& BeltTension10Gost20_85SpecimenStrParams::Table() { return kTable; }

// Width and WLen are checked first, so a bad width gives 1 whatever the type. With type 2, a
// CarcassStrength of 0 gives 6 before NumOfCarcasses is looked at.
int BeltTension10Gost20_85SpecimenStrParams::Validate() const
{
    if (kWidth.Fails(*this))
        return 1;
    if (kWLen.Fails(*this))
        return 3;
    // The strength fields that belong to the other types are not checked, so they may hold any
    // value.
    switch (StrengthType) {
    case 0:
        return kForce.Fails(*this) ? 8 : 0;
    case 1:
        return kBeltStrength.Fails(*this) ? 5 : 0;
    case 2:
        if (kCarcassStrength.Fails(*this))
            return 6;
        return kNumOfCarcasses.Fails(*this) ? 7 : 0;
    default:
        return 4;
    }
}

bool BeltTension10Gost20_85SpecimenStrParams::GetInitialLength(long double& out) const
{
    return WLen.Valid && StorePositive(WLen.Value, out);
}

std::string BeltTension10Gost20_85SpecimenStrParams::GetStrengthTypeName(int strengthType)
{
    switch (strengthType) {
    case 0: return "Не задана";
    case 1: return "Ленты";
    case 2: return "Тяговой прокладки";
    default: return "";
    }
}
