#include "drive/Speed_char_code_list.h"

#include "drive/Drive_type.h"
#include "drive/Speed_char.h"
#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr int MaxStoredCodes = 100;
}

SpeedCharCodeList::SpeedCharCodeList() : SpeedCharCodeList(DriveType_t::Analog) {}

SpeedCharCodeList::SpeedCharCodeList(int driveType)
{
    SetDriveType(driveType);
}

void SpeedCharCodeList::SetDriveType(int driveType)
{
    DriveType = driveType;
    NullSpeedCode = DefaultNullSpeedCode(driveType);
    MinAbsCode = DefaultMinAbsCode(driveType);
    MaxAbsCode = DefaultMaxAbsCode(driveType);
}

void SpeedCharCodeList::Reset()
{
    SetDriveType(DriveType);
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
    return static_cast<int>(std::clamp<int64_t>(int64_t{NullSpeedCode} + CodeAt(index), MinAbsCode, MaxAbsCode));
}

bool SpeedCharCodeList::IsCodeInRangeAt(int index) const
{
    const int64_t abs = int64_t{NullSpeedCode} + CodeAt(index);
    return abs >= MinAbsCode && abs <= MaxAbsCode;
}

bool SpeedCharCodeList::Load(IniFile& ini, const std::string& section)
{
    Reset();
    NullSpeedCode = ini.ReadInteger(section, "NullSpeedCode", DefaultNullSpeedCode(DriveType));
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
    ini.WriteInteger(section, "NullSpeedCode", NullSpeedCode);
    ini.WriteInteger(section, "MinAbsCode", MinAbsCode);
    ini.WriteInteger(section, "MaxAbsCode", MaxAbsCode);
    ini.WriteInteger(section, "Count", Count());
    for (int i = 0; i < Count(); ++i)
        ini.WriteInteger(section, "Code" + std::to_string(i), codes[i]);
}
