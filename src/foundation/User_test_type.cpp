/*
 * Reads, writes and checks one user test type's settings in an INI section whose name the caller
 * passes. The name and the test-type id are not stored there; the list that owns the type fills
 * them in.
 */
#include "foundation/User_test_type.h"

#include "foundation/Const.h"
#include "foundation/Ini_file.h"

void UserTestType3::ValidateActions()
{
    // Walks pointers to the six action fields so that each invalid value is reset in place.
    for (int* action : {&TestParamsAction, &SpecimenParamsAction, &DescrParamsAction, &CalcParamsAction,
                        &ReturnParamsAction, &TestEndConditionsParamsAction})
        if (!IsParamsActionValid(*action))
            *action = 0;
}

void UserTestType3::Load(const IniFile& ini, const std::string& section)
{
    // Reset also clears the name and the test-type id, so the caller must set them after Load.
    Reset();
    // Missing keys give model index -1, empty texts and action 0.
    ModelIndex = ini.ReadInteger(section, "UserTestType", -1);
    TemplateFileName = ini.ReadString(section, "TemplateFileName", "");
    SeriesTemplateFileName = ini.ReadString(section, "SeriesTemplateFileName", "");
    DatFileNameSuffix = ini.ReadString(section, "DatFileNameSuffix", "");
    TestParamsAction = ini.ReadInteger(section, "TestParamsAction", 0);
    SpecimenParamsAction = ini.ReadInteger(section, "SpecimenParamsAction", 0);
    DescrParamsAction = ini.ReadInteger(section, "DescrParamsAction", 0);
    CalcParamsAction = ini.ReadInteger(section, "CalcParamsAction", 0);
    ReturnParamsAction = ini.ReadInteger(section, "ReturnParamsAction", 0);
    TestEndConditionsParamsAction = ini.ReadInteger(section, "TestEndConditionsParamsAction", 0);
    // The check runs after reading, so a value edited by hand outside the allowed actions loads as
    // 0.
    ValidateActions();
}

void UserTestType3::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteInteger(section, "UserTestType", ModelIndex);
    ini.WriteString(section, "TemplateFileName", TemplateFileName);
    ini.WriteString(section, "SeriesTemplateFileName", SeriesTemplateFileName);
    ini.WriteString(section, "DatFileNameSuffix", DatFileNameSuffix);
    ini.WriteInteger(section, "TestParamsAction", TestParamsAction);
    ini.WriteInteger(section, "SpecimenParamsAction", SpecimenParamsAction);
    ini.WriteInteger(section, "DescrParamsAction", DescrParamsAction);
    ini.WriteInteger(section, "CalcParamsAction", CalcParamsAction);
    ini.WriteInteger(section, "ReturnParamsAction", ReturnParamsAction);
    ini.WriteInteger(section, "TestEndConditionsParamsAction", TestEndConditionsParamsAction);
}
