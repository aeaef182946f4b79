#pragma once
#include <string>
#include <vector>

class IniFile;

// The relative speed codes that the automatic speed test measures, in the order they were added.
class SpeedCharCodeList {
public:
    SpeedCharCodeList();
    explicit SpeedCharCodeList(int driveType);

    int GetDriveType() const { return DriveType; }
    void SetDriveType(int driveType);
    void Reset();

    int GetNullSpeedCode() const { return NullSpeedCode; }
    void SetNullSpeedCode(int code) { NullSpeedCode = code; }
    int GetMinAbsCode() const { return MinAbsCode; }
    int GetMaxAbsCode() const { return MaxAbsCode; }

    bool AddCode(int relCode);
    int Count() const { return static_cast<int>(codes.size()); }
    int CodeAt(int index) const;
    int AbsCodeAt(int index) const;
    bool IsCodeInRangeAt(int index) const;

    bool Load(IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

private:
    int DriveType;
    int NullSpeedCode;
    int MinAbsCode;
    int MaxAbsCode;
    std::vector<int> codes;
};
