#pragma once
#include <utility>
#include <vector>

#include "drive/Speed_char.h"

// "Регулировочная характеристика электропривода": the drive's speed against its command code.
class TFSpeedChar {
public:
    using Points = std::vector<std::pair<double, double>>;

    // Takes a copy of the characteristic and plots its points.
    void SetSpeedChar(const SpeedChar& chosen);
    void cbShowPointClick(bool checked) { ShowPoints = checked; }

    static constexpr const char* CodeAxisTitle = "Код";
    static constexpr const char* SpeedAxisTitle = "Скорость, мм/мин";

    SpeedChar speedChar;
    Points Series1;
    bool ShowPoints = false;
};
