#pragma once
#include <cstdint>

#include "foundation/Colors_list.h"

class IniFile;

// The look of a series' summary chart: the curve palette, all curves black, which data of a test
// name its curve, and where the legend stands (0 none, 1 left, 2 right, 3 top, 4 bottom).
class SeriesResultChartConfig {
public:
    SeriesResultChartConfig() = default;

    // Palette emptied, colours on, the file name only, legend at the bottom.
    void SetDefaults();
    // Missing keys give all curves black and no legend.
    void ReadIni(const IniFile& ini);
    void WriteIni(IniFile& ini) const;
    // Black when all are black, for a negative number or without a palette; otherwise the palette
    // repeats from its first colour.
    uint32_t GetCurveColor(int i) const;

    ColorsList Colors;
    bool AllColorsBlack = false;
    bool Name = true;
    bool SpecimenNum = false;
    bool SeriesNum = false;
    bool SpecimenMark = false;
    bool Material = false;
    bool MaterialMark = false;
    bool SpecimenTitle = false;
    bool SpecimenDir = false;
    bool MachineNum = false;
    bool WorkSpeed = false;
    bool Temperature = false;
    bool Environment = false;
    bool EnvDescr = false;
    bool Comment = false;
    int ChartNamePosition = 4;
};
