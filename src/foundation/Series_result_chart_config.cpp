/*
 * Loads and saves the look of a series chart in an ini file, and picks each curve's colour. The
 * read and write loops walk the same switch table, so each flag keeps one key and one order in the
 * file. The palette lives in its own section. ReadIni resets every field first, so nothing from
 * earlier state survives a read.
 */
#include "foundation/Series_result_chart_config.h"

#include <array>

#include "foundation/Ini_file.h"

namespace {

const char* const kSection = "SeriesResultChartConfig";
const char* const kColorsSection = "SeriesResultChartColorsList";

// The name switches in file order, each with its value when the file lacks it.
struct Switch {
    const char* Key;
    bool SeriesResultChartConfig::*Field;
    // The value used when the key is missing. For AllColorsBlack this is true, unlike the class
    // default of false.
    bool Absent;
};

const std::array<Switch, 15> kSwitches = {{
    {"AllColorsBlack", &SeriesResultChartConfig::AllColorsBlack, true},
    {"Name", &SeriesResultChartConfig::Name, true},
    {"SpecimenNum", &SeriesResultChartConfig::SpecimenNum, false},
    {"SeriesNum", &SeriesResultChartConfig::SeriesNum, false},
    {"SpecimenMark", &SeriesResultChartConfig::SpecimenMark, false},
    {"Material", &SeriesResultChartConfig::Material, false},
    {"MaterialMark", &SeriesResultChartConfig::MaterialMark, false},
    {"SpecimenTitle", &SeriesResultChartConfig::SpecimenTitle, false},
    {"SpecimenDir", &SeriesResultChartConfig::SpecimenDir, false},
    {"MachineNum", &SeriesResultChartConfig::MachineNum, false},
    {"WorkSpeed", &SeriesResultChartConfig::WorkSpeed, false},
    {"Temperature", &SeriesResultChartConfig::Temperature, false},
    {"Environment", &SeriesResultChartConfig::Environment, false},
    {"EnvDescr", &SeriesResultChartConfig::EnvDescr, false},
    {"Comment", &SeriesResultChartConfig::Comment, false},
}};

}  // namespace

void SeriesResultChartConfig::SetDefaults()
{
    *this = SeriesResultChartConfig();
}

void SeriesResultChartConfig::ReadIni(const IniFile& ini)
{
    SetDefaults();
    Colors.ReadIni(ini, kColorsSection);
    for (const Switch& s : kSwitches)
        this->*s.Field = ini.ReadBool(kSection, s.Key, s.Absent);
    // A missing key gives 0 (no legend), not the constructor's 4.
    ChartNamePosition = ini.ReadInteger(kSection, "ChartNamePosition", 0);
}

void SeriesResultChartConfig::WriteIni(IniFile& ini) const
{
    Colors.WriteIni(ini, kColorsSection);
    for (const Switch& s : kSwitches)
        ini.WriteBool(kSection, s.Key, this->*s.Field);
    ini.WriteInteger(kSection, "ChartNamePosition", ChartNamePosition);
}

uint32_t SeriesResultChartConfig::GetCurveColor(int i) const
{
    // A negative i is refused here because % keeps the sign and would index before the palette.
    if (AllColorsBlack || i < 0 || Colors.GetCount() == 0)
        return 0;
    // With 3 colours, i = 7 gives 7 % 3 = 1, the second colour.
    return Colors.Get(i % Colors.GetCount());
}
