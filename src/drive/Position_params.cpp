/*
 * Keeps the five positioning field texts as raw strings in one INI section. Load resets first, so
 * a missing key reads as empty text. Save writes all five back as they are, without parsing or
 * checking the numbers they hold.
 */
#include "drive/Position_params.h"

#include "foundation/Ini_file.h"

namespace {
const char* const Section = "PositionParams";
}

void PositionParams::Load(const IniFile& ini)
{
    Reset();
    RelElongPos = ini.ReadString(Section, "RelElongPos", "");
    AbsElongPos = ini.ReadString(Section, "AbsElongPos", "");
    AbsGrDistPos = ini.ReadString(Section, "AbsGrDistPos", "");
    ElongVal = ini.ReadString(Section, "ElongVal", "");
    GrDistVal = ini.ReadString(Section, "GrDistVal", "");
}

void PositionParams::Save(IniFile& ini) const
{
    ini.WriteString(Section, "RelElongPos", RelElongPos);
    ini.WriteString(Section, "AbsElongPos", AbsElongPos);
    ini.WriteString(Section, "AbsGrDistPos", AbsGrDistPos);
    ini.WriteString(Section, "ElongVal", ElongVal);
    ini.WriteString(Section, "GrDistVal", GrDistVal);
}
