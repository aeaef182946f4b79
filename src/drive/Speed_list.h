#pragma once
#include "foundation/Num_converter.h"

#include <string>
#include <vector>

class IniFile;
class StringList;

// The crosshead speeds the operator picks from, mm/min: ascending, no two equal.
class SpeedList {
public:
    SpeedList();

    void SetMinSpeed(long double minSpeed);
    // 1 inserted, 0 already listed, -2 below the lower limit, -1 not a finite number.
    int AddValue(long double value);
    // As AddValue for the number the text shows (rounded as the list displays it); -1 when not a number.
    int AddText(const std::string& text);
    int RemoveValue(long double value);
    int RemoveText(const std::string& text);
    void Clear() { values.clear(); }
    int Count() const { return static_cast<int>(values.size()); }

    int IndexOfValue(long double value) const;
    int IndexOfText(const std::string& text) const;
    int IndexAbove(long double x) const;
    int IndexBelow(long double x) const;
    long double ValueAt(int index) const;
    std::string TextAt(int index) const;

    void ToStrings(StringList& list) const;
    void ToStringsScaled(StringList& list, long double factor) const;
    void FromText(const std::string& text);
    std::string ToText() const;

    bool Load(IniFile& ini, const std::string& section);
    void Save(IniFile& ini, const std::string& section) const;

private:
    bool ParseShown(const std::string& text, long double& value) const;

    std::vector<long double> values;
    bool minSpeedOn = false;
    long double minSpeed = 0;
    CNumConverter converter;
};
