/*
 * Loads, saves and checks the displacement settings in their own ini section.
 */
#include "link/Elong_str_params.h"

#include "link/Corvel_params.h"
#include "foundation/Ini_file.h"

static const char* const kSection = "ElongParams";

int ElongStrParams::Validate(const CorvelParams& unit) const
{
    // The encoder is checked first, so 1 is returned even when the factor is also bad.
    if (!unit.HasEncoder(EncoderNum))
        return 1;
    // A factor of 0 would make every displacement 0 and a later division fail.
    return ElongK.Valid && ElongK.Value != 0 ? 0 : 2;
}

void ElongStrParams::Load(const IniFile& ini)
{
    // Reset first, so keys missing from the file leave the defaults, such as EncoderNum -1.
    Reset();
    EncoderNum = ini.ReadInteger(kSection, "EncoderNum", -1);
    ElongK.Load(ini, kSection, "ElongK");
    ParseK();
}

void ElongStrParams::Save(IniFile& ini) const
{
    ini.WriteInteger(kSection, "EncoderNum", EncoderNum);
    ElongK.Save(ini, kSection, "ElongK");
}
