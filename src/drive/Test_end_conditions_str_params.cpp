/*
 * Holds the end conditions as operator text and reads and writes them in an ini section, either
 * the common one or one per user test type. Loading resets to defaults first, then reads the keys,
 * then parses every slot. A missing key or a text that does not parse therefore ends at its
 * default value.
 */
#include "drive/Test_end_conditions_str_params.h"

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"

namespace {

// The section of a user test type is this prefix followed by the type's name, and the space in the
// prefix separates the two.
const std::string Section = "TestEndConditionsParams";
const std::string TypeSectionPrefix = "TestEndConditionsParams ";

// Drop percents above 100 mean the check is off, so both drop checks stay off until a value is
// entered.
constexpr int DefaultDynRecessF = 101;
constexpr int DefaultDynRecessFTime = 100;
constexpr int DefaultRecessFromMaxF = 101;
constexpr int DefaultRecessFromMaxFTime = 500;

// On a failed parse the value falls back to def. The result is the slot's Valid flag as the parse
// left it.
template <class T>
bool ParseOr(StrParamSlot<T>& slot, T def)
{
    if (!slot.Parse())
        slot.Value = def;
    return slot.Valid;
}

// Value is set after Reset so that whatever Reset leaves in it is replaced by def.
template <class T>
void ResetTo(StrParamSlot<T>& slot, T def)
{
    slot.Reset();
    slot.Value = def;
}

}

// Flags go off and the limits are cleared, while the four drop settings take their own defaults
// rather than the plain reset value.
void TestEndConditionsStrParams::Reset()
{
    fTestEndAtForce = false;
    fTestEndAtElong = false;
    fTestEndAtStrain = false;
    fTestEndAtTime = false;
    TestEndForce.Reset();
    TestEndElong.Reset();
    TestEndStrain.Reset();
    TestEndTime.Reset();
    ResetTo(DynRecessF, DefaultDynRecessF);
    ResetTo(DynRecessFTime, DefaultDynRecessFTime);
    ResetTo(RecessFromMaxF, DefaultRecessFromMaxF);
    ResetTo(RecessFromMaxFTime, DefaultRecessFromMaxFTime);
}

bool TestEndConditionsStrParams::ParseTestEndForce() { return ParseOr(TestEndForce, 0.0L); }
bool TestEndConditionsStrParams::ParseTestEndElong() { return ParseOr(TestEndElong, 0.0L); }
bool TestEndConditionsStrParams::ParseTestEndStrain() { return ParseOr(TestEndStrain, 0.0L); }
bool TestEndConditionsStrParams::ParseTestEndTime() { return ParseOr(TestEndTime, 0); }
bool TestEndConditionsStrParams::ParseDynRecessF() { return ParseOr(DynRecessF, DefaultDynRecessF); }
bool TestEndConditionsStrParams::ParseDynRecessFTime() { return ParseOr(DynRecessFTime, DefaultDynRecessFTime); }
bool TestEndConditionsStrParams::ParseRecessFromMaxF() { return ParseOr(RecessFromMaxF, DefaultRecessFromMaxF); }
bool TestEndConditionsStrParams::ParseRecessFromMaxFTime()
{
    return ParseOr(RecessFromMaxFTime, DefaultRecessFromMaxFTime);
}

// Every slot is parsed even after a failure, and the individual results are dropped, so callers
// read each slot's Valid flag afterwards.
void TestEndConditionsStrParams::Parse()
{
    ParseTestEndForce();
    ParseTestEndElong();
    ParseTestEndStrain();
    ParseTestEndTime();
    ParseDynRecessF();
    ParseDynRecessFTime();
    ParseRecessFromMaxF();
    ParseRecessFromMaxFTime();
}

void TestEndConditionsStrParams::Load(const IniFile* ini)
{
    LoadSection(ini, Section);
}

void TestEndConditionsStrParams::Save(IniFile* ini) const
{
    SaveSection(ini, Section);
}

// Resetting first means a null ini, or keys absent from the section, leave defaults. Parse at the
// end turns the loaded texts into values.
void TestEndConditionsStrParams::LoadSection(const IniFile* ini, const std::string& section)
{
    Reset();
    if (!ini)
        return;
    fTestEndAtForce = ini->ReadBool(section, "fTestEndAtForce", false);
    TestEndForce.Load(*ini, section, "TestEndForce");
    fTestEndAtElong = ini->ReadBool(section, "fTestEndAtElong", false);
    TestEndElong.Load(*ini, section, "TestEndElong");
    fTestEndAtStrain = ini->ReadBool(section, "fTestEndAtStrain", false);
    TestEndStrain.Load(*ini, section, "TestEndStrain");
    fTestEndAtTime = ini->ReadBool(section, "fTestEndAtTime", false);
    TestEndTime.Load(*ini, section, "TestEndTime");
    DynRecessF.Load(*ini, section, "DynRecessF");
    DynRecessFTime.Load(*ini, section, "DynRecessFTime");
    RecessFromMaxF.Load(*ini, section, "RecessFromMaxF");
    RecessFromMaxFTime.Load(*ini, section, "RecessFromMaxFTime");
    Parse();
}

// Writes the flags and the slot texts under the given section. A null ini writes nothing.
void TestEndConditionsStrParams::SaveSection(IniFile* ini, const std::string& section) const
{
    if (!ini)
        return;
    ini->WriteBool(section, "fTestEndAtForce", fTestEndAtForce);
    TestEndForce.Save(*ini, section, "TestEndForce");
    ini->WriteBool(section, "fTestEndAtElong", fTestEndAtElong);
    TestEndElong.Save(*ini, section, "TestEndElong");
    ini->WriteBool(section, "fTestEndAtStrain", fTestEndAtStrain);
    TestEndStrain.Save(*ini, section, "TestEndStrain");
    ini->WriteBool(section, "fTestEndAtTime", fTestEndAtTime);
    TestEndTime.Save(*ini, section, "TestEndTime");
    DynRecessF.Save(*ini, section, "DynRecessF");
    DynRecessFTime.Save(*ini, section, "DynRecessFTime");
    RecessFromMaxF.Save(*ini, section, "RecessFromMaxF");
    RecessFromMaxFTime.Save(*ini, section, "RecessFromMaxFTime");
}

// With no current type, or an action that does not use stored values, the values are left as they
// were. A null ini or an unnamed type resets to defaults instead of reading.
void TestEndConditionsStrParams::LoadForUserTestType(const IniFile* ini, const UserTestTypeList& types)
{
    const UserTestType3* type = types.Current();
    if (!type || !ParamsActionUsesStoredValues(type->TestEndConditionsParamsAction))
        return;
    if (!ini || type->Name.empty())
        Reset();
    else
        LoadSection(ini, TypeSectionPrefix + type->Name);
}

// Writes only with an ini, a named current type, and an action that saves values given
// saveConstants; otherwise nothing is written.
void TestEndConditionsStrParams::SaveForUserTestType(IniFile* ini, const UserTestTypeList& types,
                                                     bool saveConstants) const
{
    const UserTestType3* type = types.Current();
    if (!ini || !type || type->Name.empty() ||
        !ParamsActionSavesValues(type->TestEndConditionsParamsAction, saveConstants))
        return;
    SaveSection(ini, TypeSectionPrefix + type->Name);
}
