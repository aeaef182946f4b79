/*
 * Keeps the relative speed codes the automatic speed test measures, on top of SpeedCodeRange's
 * zero-speed code and absolute limits. Codes stay in the order they were added, and a repeated
 * code is dropped. Index accessors turn a bad index into code 0 and convert to absolute codes
 * through the base class. Load and Save exchange the zero-speed code and numbered "Code" keys with
 * an INI section.
 */
#include "drive/Speed_char_code_list.h"

#include "foundation/Drive_type.h"
#include "foundation/Ini_file.h"
#include "foundation/Ini_items.h"
#include "foundation/Num_converter.h"

#include <algorithm>

namespace {
// The bound handed to ReadIniItems when loading codes.
constexpr int MaxStoredCodes = 100;
}

SpeedCharCodeList::SpeedCharCodeList() : SpeedCharCodeList(DriveType_t::Analog) {}

SpeedCharCodeList::SpeedCharCodeList(int driveType) : SpeedCodeRange(driveType) {}

void SpeedCharCodeList::Reset()
{
    // Setting the current drive type again restores its default zero-speed code and limits, which
    // undoes any earlier SetNullSpeedCode.
    SetDriveType(GetDriveType());
    codes.clear();
}

bool SpeedCharCodeList::AddCode(int relCode)
{
    // A linear search; a code already listed gives false and leaves the list unchanged.
    if (std::find(codes.begin(), codes.end(), relCode) != codes.end())
        return false;
    codes.push_back(relCode);
    return true;
}

int SpeedCharCodeList::CodeAt(int index) const
{
    // A bad index gives relative code 0, the zero-speed code, so AbsCodeAt and IsCodeInRangeAt
    // then report on the zero-speed code.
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
    // Reset runs first, so a missing key falls back to the drive type's default, e.g. 2048 for a
    // type that is neither DigitalRs485 nor DigitalPulse.
    SetNullSpeedCode(ini.ReadInteger(section, "NullSpeedCode", DefaultNullSpeedCode(GetDriveType())));
    return ReadIniItems(ini, section, MaxStoredCodes, [&](const std::string& index) {
        int code = 0;
        // Text that is not an integer returns false to ReadIniItems. AddCode's result is ignored,
        // so a repeated code still counts as read.
        if (!TextToInt(ini.ReadString(section, "Code" + index, ""), code))
            return false;
        AddCode(code);
        return true;
    });
}

void SpeedCharCodeList::Save(IniFile& ini, const std::string& section) const
{
    ini.WriteInteger(section, "NullSpeedCode", GetNullSpeedCode());
    // Load does not read the limits back; it takes them from the drive type's defaults.
    ini.WriteInteger(section, "MinAbsCode", GetMinAbsCode());
    ini.WriteInteger(section, "MaxAbsCode", GetMaxAbsCode());
    WriteIniItems(ini, section, Count(),
                  [&](const std::string& index, int i) { ini.WriteInteger(section, "Code" + index, codes[i]); });
}
