#include "foundation/Report_params.h"

#include "foundation/Ini_file.h"

namespace {
const char* const Section = "ReportParams";
}

void ReportParams::Load(const IniFile& ini)
{
    MachName = ini.ReadString(Section, "MachName", "");
    Company = ini.ReadString(Section, "Company", "");
}

void ReportParams::Save(IniFile& ini) const
{
    ini.WriteString(Section, "MachName", MachName);
    ini.WriteString(Section, "Company", Company);
}
