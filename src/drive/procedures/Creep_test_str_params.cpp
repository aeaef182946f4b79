/*
 * Holds the creep test settings as text fields, with the rise and hold times each split into days
 * and seconds. GetParams joins each pair into seconds for CreepTestParams. Validate requires only
 * the target in use: force when CreepQuantity is 0, stress when it is 1. The user-test-type
 * functions read and write the settings in a section named after the current type. They do this
 * only when that type's model index matches SealantLoadHoldingModelIndex.
 */
#include "drive/procedures/Creep_test_str_params.h"

#include <algorithm>
#include <limits>

#include "drive/procedures/Creep_test_params.h"
#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"

namespace {

// The section name is this prefix followed by the current type's name.
const std::string TypeSectionPrefix = "CreepTestParams ";
constexpr int SealantLoadHoldingModelIndex = 69;
constexpr int KeepConstantAction = 2;

// For example, 1 day and 3600 s give 90000 s. A sum beyond the int range is clamped to it.
int DaysAndSeconds(int days, int seconds)
{
    // Unvalidated values must not overflow.
    const long long total = static_cast<long long>(days) * 86400 + seconds;
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

const UserTestType3* NamedCurrentType(const UserTestTypeList& types)
{
    const UserTestType3* type = types.Current();
    // A type without a name has no section, so it is treated as no type.
    return type && !type->Name.empty() ? type : nullptr;
}

}

void CreepTestStrParams::Reset()
{
    CreepQuantity = -1;
    for (IntParam* p : {&RiseDays, &RiseTime, &MaxForceHoldDays, &MaxForceHoldTime})
        p->Reset();
    for (ExtendedParam* p : {&MaxForceHold, &MaxStrengthHold, &ValueDev, &MaxSpeed})
        p->Reset();
    HoldAlways = false;
}

bool CreepTestStrParams::Parse()
{
    bool ok = true;
    // Each field's Parse is called before the &&, so every field is parsed even after a failure.
    for (IntParam* p : {&RiseDays, &RiseTime, &MaxForceHoldDays, &MaxForceHoldTime})
        ok = p->Parse() && ok;
    for (ExtendedParam* p : {&MaxForceHold, &MaxStrengthHold, &ValueDev, &MaxSpeed})
        ok = p->Parse() && ok;
    return ok;
}

void CreepTestStrParams::Format()
{
    for (IntParam* p : {&RiseDays, &RiseTime, &MaxForceHoldDays, &MaxForceHoldTime})
        p->Format();
    for (ExtendedParam* p : {&MaxForceHold, &MaxStrengthHold, &ValueDev, &MaxSpeed})
        p->Format(4, 4);
}

int CreepTestStrParams::Validate() const
{
    if (!IsCreepQuantityValid(CreepQuantity))
        return 1;
    if (RiseDays.FailsOutside(0, 999))
        return 2;
    if (RiseTime.FailsOutside(0, 86399))
        return 3;
    // Only the target chosen by CreepQuantity is checked. The other one may be empty or invalid.
    if (CreepQuantity == 0 && !(MaxForceHold.Valid && MaxForceHold.Value > 0))
        return 4;
    if (CreepQuantity == 1 && !(MaxStrengthHold.Valid && MaxStrengthHold.Value > 0))
        return 5;
    if (MaxForceHoldDays.FailsOutside(0, 999))
        return 6;
    if (MaxForceHoldTime.FailsOutside(0, 86399))
        return 7;
    // ValueDev is a percentage of the target, so it is limited to 0 to 100.
    if (ValueDev.FailsOutside(0, 100))
        return 8;
    if (!(MaxSpeed.Valid && MaxSpeed.Value > 0))
        return 9;
    return 0;
}

void CreepTestStrParams::GetParams(CreepTestParams& out) const
{
    out.CreepQuantity = CreepQuantity;
    out.RiseSeconds = DaysAndSeconds(RiseDays.Value, RiseTime.Value);
    // Both targets are copied. ApplySpecimenArea later replaces MaxForceHold with area × stress
    // when CreepQuantity is 1.
    out.MaxForceHold = MaxForceHold.Value;
    out.MaxStrengthHold = MaxStrengthHold.Value;
    out.HoldSeconds = DaysAndSeconds(MaxForceHoldDays.Value, MaxForceHoldTime.Value);
    out.ValueDev = ValueDev.Value;
    out.MaxSpeed = MaxSpeed.Value;
    out.HoldAlways = HoldAlways;
}

void CreepTestStrParams::Load(const IniFile& ini, const std::string& section)
{
    Reset();
    // CreepQuantity is a plain integer, not a text field, read with -1 as the default argument.
    CreepQuantity = ini.ReadInteger(section, "CreepQuantity", -1);
    RiseDays.Load(ini, section, "RiseDays");
    RiseTime.Load(ini, section, "RiseTime");
    MaxForceHold.Load(ini, section, "MaxForceHold");
    MaxStrengthHold.Load(ini, section, "MaxStrengthHold");
    MaxForceHoldDays.Load(ini, section, "MaxForceHoldDays");
    MaxForceHoldTime.Load(ini, section, "MaxForceHoldTime");
    ValueDev.Load(ini, section, "ValueDev");
    MaxSpeed.Load(ini, section, "MaxSpeed");
    HoldAlways = ini.ReadBool(section, "HoldAlways", false);
    // The result of Parse is ignored; Validate reports fields that did not parse.
    Parse();
}

void CreepTestStrParams::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteInteger(section, "CreepQuantity", CreepQuantity);
    RiseDays.Save(ini, section, "RiseDays");
    RiseTime.Save(ini, section, "RiseTime");
    MaxForceHold.Save(ini, section, "MaxForceHold");
    MaxStrengthHold.Save(ini, section, "MaxStrengthHold");
    MaxForceHoldDays.Save(ini, section, "MaxForceHoldDays");
    MaxForceHoldTime.Save(ini, section, "MaxForceHoldTime");
    ValueDev.Save(ini, section, "ValueDev");
    MaxSpeed.Save(ini, section, "MaxSpeed");
    ini.WriteBool(section, "HoldAlways", HoldAlways);
}

void CreepTestStrParams::LoadForUserTestType(const IniFile* ini, const UserTestTypeList& types)
{
    // Reset runs first, so without an ini file, without a named type or for another model, the
    // settings are left at their defaults.
    Reset();
    const UserTestType3* type = NamedCurrentType(types);
    if (!ini || !type)
        return;
    if (types.CurrentModelIndex() == SealantLoadHoldingModelIndex)
        Load(*ini, TypeSectionPrefix + type->Name);
}

void CreepTestStrParams::SaveForUserTestType(IniFile* ini, const UserTestTypeList& types, bool force) const
{
    const UserTestType3* type = NamedCurrentType(types);
    // Types whose settings action is KeepConstantAction are not written unless force is set.
    if (!ini || !type || (!force && type->TestParamsAction == KeepConstantAction))
        return;
    if (types.CurrentModelIndex() == SealantLoadHoldingModelIndex)
        Save(*ini, TypeSectionPrefix + type->Name);
}
