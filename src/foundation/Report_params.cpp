/*
 * Copies the machine name and the company between the struct and two keys of an INI section chosen
 * by the caller.
 */
#include "foundation/Report_params.h"

#include "foundation/Ini_file.h"

void ReportParams::Reset()
{
    MachName.clear();
    Company.clear();
}

void ReportParams::Load(const IniFile* ini, const std::string& section)
{
    // Clearing first means that a null INI object leaves both texts empty rather than keeping the
    // earlier values.
    Reset();
    if (ini == nullptr)
        return;
    MachName = ini->ReadString(section, "MachName", "");
    Company = ini->ReadString(section, "Company", "");
}

void ReportParams::Save(IniFile* ini, const std::string& section) const
{
    if (ini == nullptr)
        return;
    ini->WriteString(section, "MachName", MachName);
    ini->WriteString(section, "Company", Company);
}
