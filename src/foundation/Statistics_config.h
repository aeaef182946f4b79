#pragma once
#include <array>

class IniFile;

// Which of the eight statistics rows the series table shows; switch i governs the row of
// statistic type i (under the range-method build switch types 3 and 5 stand for 8 and 9).
class StatisticsConfig {
public:
    static constexpr int RowCount = 8;

    void Reset() { Show.fill(true); }
    // Rows switched on: the number of statistics rows of the table.
    int Count() const;
    // Reset, then the eight switches of section "StatisticsConfig" (a missing key reads as on).
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;

    // Mean, Min, Max, Sko, StDev, Cv, MeanStDev, Variation.
    std::array<bool, RowCount> Show = {true, true, true, true, true, true, true, true};
};
