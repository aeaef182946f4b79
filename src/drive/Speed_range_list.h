#pragma once
#include "drive/Speed_range.h"

#include <string>
#include <vector>

class IniFile;
class StringList;

// The machine's speed ranges ordered by name, and the name of the current one (INI section "SpeedRange").
class SpeedRangeList {
public:
    // False when a range of that name exists. The name is kept as the file will give it back,
    // so names that differ only by blanks at their ends count as one.
    bool Add(const SpeedRange& range);
    bool Remove(const std::string& name);
    void Clear();
    int Count() const { return static_cast<int>(ranges.size()); }
    int IndexOf(const std::string& name) const;
    SpeedRange* Find(const std::string& name);
    const SpeedRange* Find(const std::string& name) const;
    void NamesToStrings(StringList* names) const;

    SpeedRange* GetCurrentRange() { return Find(CurrRange); }
    const SpeedRange* GetCurrentRange() const { return Find(CurrRange); }
    const std::string& GetCurrentName() const { return CurrRange; }
    int GetCurrentIndex() const { return IndexOf(CurrRange); }
    bool SetCurrent(const std::string& name);

    void Load(IniFile& ini);
    void Save(IniFile& ini) const;

private:
    std::vector<SpeedRange> ranges;
    std::string CurrRange;
};
