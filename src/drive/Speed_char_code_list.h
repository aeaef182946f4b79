#pragma once
#include <string>
#include <vector>

#include "drive/Speed_code_range.h"

class IniFile;

// The relative speed codes that the automatic speed test measures, in the order they were added.
class SpeedCharCodeList : public SpeedCodeRange {
public:
    SpeedCharCodeList();
    explicit SpeedCharCodeList(int driveType);

    void Reset();

    bool AddCode(int relCode);
    int Count() const { return static_cast<int>(codes.size()); }
    int CodeAt(int index) const;
    int AbsCodeAt(int index) const;
    bool IsCodeInRangeAt(int index) const;

    bool Load(IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

private:
    std::vector<int> codes;
};
