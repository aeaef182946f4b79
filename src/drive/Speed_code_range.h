#pragma once

// Code limits of a drive type, as the unit accepts them.
int DefaultNullSpeedCode(int driveType);
int DefaultMinAbsCode(int driveType);
int DefaultMaxAbsCode(int driveType);

// The speed codes of a drive type: the zero-speed code and the absolute limits. Relative codes
// count from the zero-speed code.
class SpeedCodeRange {
public:
    explicit SpeedCodeRange(int driveType);

    int GetDriveType() const { return DriveType; }
    // Takes the drive type with its default codes.
    void SetDriveType(int driveType);

    int GetNullSpeedCode() const { return NullSpeedCode; }
    void SetNullSpeedCode(int code) { NullSpeedCode = code; }
    int GetMinAbsCode() const { return MinAbsCode; }
    int GetMaxAbsCode() const { return MaxAbsCode; }

    bool IsCodeInRange(int relCode) const;
    // The absolute code, held within the limits.
    int AbsCode(int relCode) const;
    // The relative code of an absolute one held within the limits.
    int CodeOffset(int absCode) const;

private:
    int DriveType;
    int NullSpeedCode;
    int MinAbsCode;
    int MaxAbsCode;
};
