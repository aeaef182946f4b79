/*
 * Adds the tension preload mode to the shared typed settings: its names and range check, and
 * validation whose codes sit one below the compression numbering, with matching messages. It also
 * loads and saves an INI section, either named directly or chosen through the current user test
 * type. Loading always resets first, so a missing file, type or key leaves the reset or rejected
 * values in place instead of stale ones.
 */
#include "drive/procedures/Springs_tension_gost16118_test_str_params.h"

#include "drive/procedures/Springs_tension_gost16118_test_params.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type.h"

const char* SpringTensionPreloadName(int preload)
{
    static constexpr const char* names[] = {"Нет", "До усилия", "До деформации", "До высоты"};
    return IsSpringTensionPreloadValid(preload) ? names[preload] : "";
}

bool IsSpringTensionPreloadValid(int preload) { return preload >= 0 && preload <= 3; }

void SpringsTensionGost16118TestStrParams::Reset()
{
    SpringTensionPreload = 0;
    ResetCommon();
}

// Tension has no coil-contact mode: every code after the first is one below its compression twin.
int SpringsTensionGost16118TestStrParams::Validate() const
{
    // Must come before the lookup below, which indexes targets by this mode.
    if (!IsSpringTensionPreloadValid(SpringTensionPreload))
        return 1;
    static constexpr PreloadTarget targets[] = {PreloadTarget::None, PreloadTarget::Force, PreloadTarget::Strain,
                                                PreloadTarget::Height};
    const int code = ValidateCommon(targets[SpringTensionPreload]);
    // Example: a bad stage hold time gives ValidateCommon code 9, returned as 8; ValidateMessage
    // adds the 1 back for codes 6..28.
    return code == 0 ? 0 : code - 1;
}

std::string SpringsTensionGost16118TestStrParams::ValidateMessage(int code)
{
    switch (code) {
    case 1:
        return "Способ предварительного растяжения не задан.";
    case 2:
        return "Усилие, до которого выполняется предварительное растяжение, задано неверно.\r\n"
               "Усилие должно быть задано числом больше 0 (Н).";
    case 3:
        return "Деформация пружины, до которой выполняется предварительное растяжение, задана неверно.\r\n"
               "Деформация должна быть задана числом больше 0 (мм).";
    case 4:
        return "Высота пружины, до которой выполняется предварительное растяжение, задана неверно.\r\n"
               "Высота должна быть задана числом больше 0 (мм).";
    case 5:
        return "Время удержания растянутой пружины задано неверно.\r\n"
               "Время должно быть задано целым числом от 0 до 1000 (с).";
    case 27:
        return "Единицы измерения усилия для предварительного растяжения не заданы.";
    default:
        // Tension code 28 maps to compression 29, the stage force unit; the tension code 27 is
        // handled above because its compression twin, 28, concerns the preload unit.
        return code >= 6 && code <= 28 ? ComprValidateMessage(code + 1) : std::string();
    }
}

void SpringsTensionGost16118TestStrParams::GetParams(SpringsTensionGost16118TestParams& block) const
{
    block.SpringTensionPreload = SpringTensionPreload;
    CopyCommonTo(block);
}

void SpringsTensionGost16118TestStrParams::LoadSection(const IniFile* ini, const std::string& section)
{
    Reset();
    // A null file leaves the record as just reset.
    if (!ini)
        return;
    SpringTensionPreload = ini->ReadInteger(section, "SpringTensionPreload", -1);
    ReadCommonKeys(*ini, section);
    // Parsing after the read fills each value and its validity from the texts just loaded.
    Parse();
}

void SpringsTensionGost16118TestStrParams::SaveSection(IniFile* ini, const std::string& section) const
{
    if (!ini)
        return;
    ini->WriteInteger(section, "SpringTensionPreload", SpringTensionPreload);
    WriteCommonKeys(*ini, section);
}

void SpringsTensionGost16118TestStrParams::LoadForUserTestType(const IniFile* ini, const UserTestTypeList& types)
{
    Reset();
    const UserTestType3* type = TypeOfModel(types, ModelIndex);
    if (ini && type)
        LoadSection(ini, SectionPrefix + type->Name);
}

void SpringsTensionGost16118TestStrParams::SaveForUserTestType(IniFile* ini, const UserTestTypeList& types,
                                                               bool force) const
{
    const UserTestType3* type = TypeOfModel(types, ModelIndex);
    // When the type's TestParamsAction is 2, the section is saved only if force is set.
    if (!ini || !type || (type->TestParamsAction == 2 && !force))
        return;
    SaveSection(ini, SectionPrefix + type->Name);
}
