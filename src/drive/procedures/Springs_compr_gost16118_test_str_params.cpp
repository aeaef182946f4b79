/*
 * Names, checks, stores and copies the compression spring settings. LoadForUserTestType and
 * SaveForUserTestType pick the ini section from the current user test type, and the shared base
 * handles the common fields.
 */
#include "drive/procedures/Springs_compr_gost16118_test_str_params.h"

#include "drive/procedures/Springs_compr_gost16118_test_params.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type.h"

const char* SpringComprPreloadName(int preload)
{
    static constexpr const char* names[] = {"Нет", "До соприкосновения витков", "До усилия", "До деформации",
                                            "До высоты"};
    return IsSpringComprPreloadValid(preload) ? names[preload] : "";
}

bool IsSpringComprPreloadValid(int preload) { return preload >= 0 && preload <= 4; }

void SpringsComprGost16118TestStrParams::Reset()
{
    SpringComprPreload = 0;
    ResetCommon();
}

int SpringsComprGost16118TestStrParams::Validate() const
{
    if (!IsSpringComprPreloadValid(SpringComprPreload))
        return 1;
    // Coil contact is refused here as well, matching StartRun, which reports it as unsupported.
    if (SpringComprPreload == 1)
        return 2;
    static constexpr PreloadTarget targets[] = {PreloadTarget::None, PreloadTarget::None, PreloadTarget::Force,
                                                PreloadTarget::Strain, PreloadTarget::Height};
    // Modes 0 and 1 have no preload target. Modes 2, 3 and 4 check the force, the deformation or
    // the height.
    return ValidateCommon(targets[SpringComprPreload]);
}

std::string SpringsComprGost16118TestStrParams::ValidateMessage(int code) { return ComprValidateMessage(code); }

void SpringsComprGost16118TestStrParams::GetParams(SpringsComprGost16118TestParams& block) const
{
    block.SpringComprPreload = SpringComprPreload;
    CopyCommonTo(block);
}

void SpringsComprGost16118TestStrParams::LoadSection(const IniFile* ini, const std::string& section)
{
    Reset();
    // A null ini leaves the defaults from Reset.
    if (!ini)
        return;
    // A missing key reads as -1, which Validate reports as code 1.
    SpringComprPreload = ini->ReadInteger(section, "SpringComprPreload", -1);
    ReadCommonKeys(*ini, section);
    // Parse turns the loaded texts into values before Validate or GetParams use them.
    Parse();
}

void SpringsComprGost16118TestStrParams::SaveSection(IniFile* ini, const std::string& section) const
{
    if (!ini)
        return;
    ini->WriteInteger(section, "SpringComprPreload", SpringComprPreload);
    WriteCommonKeys(*ini, section);
}

void SpringsComprGost16118TestStrParams::LoadForUserTestType(const IniFile* ini, const UserTestTypeList& types)
{
    Reset();
    // TypeOfModel finds the type tied to this test's model index. When there is none, only the
    // reset takes effect.
    const UserTestType3* type = TypeOfModel(types, ModelIndex);
    if (ini && type)
        LoadSection(ini, SectionPrefix + type->Name);
}

void SpringsComprGost16118TestStrParams::SaveForUserTestType(IniFile* ini, const UserTestTypeList& types,
                                                             bool force) const
{
    const UserTestType3* type = TypeOfModel(types, ModelIndex);
    if (!ini || !type || (type->TestParamsAction == 2 && !force))
        return;
    SaveSection(ini, SectionPrefix + type->Name);
}
