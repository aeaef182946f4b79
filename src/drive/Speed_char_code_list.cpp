#include "drive/Speed_char_code_list.h"

#include "drive/Drive_type.h"
#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"

#include <algorithm>

namespace {
constexpr int MaxStoredCodes = 100;
}

SpeedCharCodeList::SpeedCharCodeList() : SpeedCharCodeList(DriveType_t::Analog) {}

SpeedCharCodeList::SpeedCharCodeList(int driveType) : SpeedCodeRange(driveType) {}

void SpeedCharCodeList::Reset()
{
    SetDriveType(GetDriveType());
    codes.clear();
}

bool SpeedCharCodeList::AddCode(int relCode)
{
    if (std::find(codes.begin(), codes.end(), relCode) != codes.end())
        return false;
    codes.push_back(relCode);
    return true;
}

int SpeedCharCodeList::CodeAt(int index) const
{
    return index >= 0 && index < Count() ? codes[index] : 0;
}

int SpeedCharCodeList::AbsCodeAt(int index) const
{
    return AbsCode(CodeAt(index));
}

bool SpeedCharCodeList::IsCodeInRangeAt(int index) const
{
    return IsCodeInRange(CodeAt(index));
}

bool SpeedCharCodeList::Load(IniFile& ini, const std::string& section)
{
    Reset();
    SetNullSpeedCode(ini.ReadInteger(section, "NullSpeedCode", DefaultNullSpeedCode(GetDriveType())));
    const int n = std::clamp(ini.ReadInteger(section, "Count", 0), 0, MaxStoredCodes);
    bool ok = true;
    for (int i = 0; i < n; ++i) {
        int code = 0;
        if (TextToInt(ini.ReadString(section, "Code" + std::to_string(i), ""), code))
            AddCode(code);
        else
            ok = false;
    }
    return ok;
}

void SpeedCharCodeList::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteInteger(section, "NullSpeedCode", GetNullSpeedCode());
    ini.WriteInteger(section, "MinAbsCode", GetMinAbsCode());
    ini.WriteInteger(section, "MaxAbsCode", GetMaxAbsCode());
    ini.WriteInteger(section, "Count", Count());
    for (int i = 0; i < Count(); ++i)
        ini.WriteInteger(section, "Code" + std::to_string(i), codes[i]);
}
