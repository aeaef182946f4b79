#pragma once
#include <string>

class IniFile;

// The texts of the main window's positioning fields, kept between runs.
struct PositionParams {
    std::string RelElongPos;   // relative displacement target
    std::string AbsElongPos;   // absolute displacement target
    std::string AbsGrDistPos;  // absolute gauge-distance target
    std::string ElongVal;      // displacement value to set
    std::string GrDistVal;     // gauge-distance value to set

    void Reset() { *this = PositionParams(); }
    void Load(const IniFile& ini);
    void Save(IniFile& ini) const;
};
