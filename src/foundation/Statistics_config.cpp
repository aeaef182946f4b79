/*
 * Persists the eight row switches in one fixed section, pairing switch i with the i-th key; Count
 * is the number of switches turned on.
 */
#include "foundation/Statistics_config.h"

#include <algorithm>

#include "foundation/Ini_file.h"

namespace {

constexpr const char* kSection = "StatisticsConfig";
// The key order must follow Show's order; reordering it would attach saved values to the wrong
// rows.
constexpr std::array<const char*, StatisticsConfig::RowCount> kKeys = {
    "Mean", "Min", "Max", "Sko", "StDev", "Cv", "MeanStDev", "Variation",
};

}  // namespace

int StatisticsConfig::Count() const
{
    return static_cast<int>(std::count(Show.begin(), Show.end(), true));
}

void StatisticsConfig::Load(const IniFile& ini)
{
    Reset();
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        Show[i] = ini.ReadBool(kSection, kKeys[i], true);
}

void StatisticsConfig::Save(IniFile& ini) const
{
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        ini.WriteBool(kSection, kKeys[i], Show[i]);
}
