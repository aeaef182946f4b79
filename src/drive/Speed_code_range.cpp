/*
 * Maps each drive type to its default zero-speed code and absolute code limits, and converts
 * between relative codes, which count from the zero-speed code, and absolute ones. The sums are
 * formed in 64 bits, so an extreme relative code or a zero-speed code set through SetNullSpeedCode
 * cannot overflow int before it is compared or clamped.
 */
#include "drive/Speed_code_range.h"

#include "foundation/Drive_type.h"

#include <algorithm>
#include <climits>
#include <cstdint>

int DefaultNullSpeedCode(int driveType)
{
    switch (driveType) {
    case DriveType_t::DigitalRs485: return 6000;
    case DriveType_t::DigitalPulse: return 30000;
    default: return 2048;
    }
}

int DefaultMinAbsCode(int driveType)
{
    return driveType == DriveType_t::DigitalPulse ? 26000 : 0;
}

int DefaultMaxAbsCode(int driveType)
{
    switch (driveType) {
    case DriveType_t::DigitalRs485: return 12000;
    case DriveType_t::DigitalPulse: return 34000;
    default: return 4095;
    }
}

SpeedCodeRange::SpeedCodeRange(int driveType)
{
    SetDriveType(driveType);
}

void SpeedCodeRange::SetDriveType(int driveType)
{
    // All three codes are overwritten, so a zero-speed code set earlier is lost.
    DriveType = driveType;
    NullSpeedCode = DefaultNullSpeedCode(driveType);
    MinAbsCode = DefaultMinAbsCode(driveType);
    MaxAbsCode = DefaultMaxAbsCode(driveType);
}

bool SpeedCodeRange::IsCodeInRange(int relCode) const
{
    // For example, with DigitalPulse, 30000 + (-5000) = 25000, which is below 26000, so the code
    // is out of range.
    const int64_t abs = int64_t{NullSpeedCode} + relCode;
    return abs >= MinAbsCode && abs <= MaxAbsCode;
}

int SpeedCodeRange::AbsCode(int relCode) const
{
    // For example, with DigitalRs485 and relative code 7000, 6000 + 7000 = 13000, which is clamped
    // to 12000.
    return static_cast<int>(std::clamp<int64_t>(int64_t{NullSpeedCode} + relCode, MinAbsCode, MaxAbsCode));
}

int SpeedCodeRange::CodeOffset(int absCode) const
{
    // The absolute code is clamped before the offset is taken. For example, with DigitalRs485 and
    // absolute code 0, the result is 0 - 6000 = -6000. The second clamp keeps a zero-speed code
    // from outside the limits within int.
    const int64_t offset = int64_t{std::clamp(absCode, MinAbsCode, MaxAbsCode)} - NullSpeedCode;
    return static_cast<int>(std::clamp<int64_t>(offset, INT_MIN, INT_MAX));
}
