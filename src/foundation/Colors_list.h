#pragma once
#include <cstdint>
#include <list>
#include <string>

class IniFile;

// An ordered palette of curve colours, each 0x00BBGGRR (red in the lowest byte); positions from 0.
class ColorsList {
public:
    void Clear() { colors_.clear(); }
    int GetCount() const { return static_cast<int>(colors_.size()); }
    bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }
    // Black for a position outside the list.
    uint32_t Get(int i) const;
    bool Set(int i, uint32_t color);
    // After position i (appended to an empty list or after the last); false for another invalid i.
    bool Insert(int i, uint32_t color);
    bool Delete(int i);
    // The colour's new position; the first stays (0), -1 for an invalid position.
    int MoveUp(int i);
    // The colour's new position; the last stays, -1 for an invalid position.
    int MoveDown(int i);
    // The 16 standard colours, black first.
    void SetDefaults();
    // "Count" (clamped to 0..100) and one decimal key per position; entries that are not
    // integers are skipped.
    void ReadIni(const IniFile& ini, const std::string& section);
    // Keys beyond the count from an earlier, longer list stay; "Count" hides them.
    void WriteIni(IniFile& ini, const std::string& section) const;

private:
    std::list<uint32_t>::iterator At(int i);

    std::list<uint32_t> colors_;
};
