#pragma once
#include <string>

#include "foundation/Msg_box.h"
#include "measure/Sensor_scale.h"

// "Установка масштабов диаграммы": the axis ranges of a sensor's calibration chart. The owner
// fills sensorKind (1 force, 2 strain) and scale before each show and takes scale back after OK.
class TFScaleAdcSensor {
public:
    void FormShow();
    // The Auto boxes: each pair of edits is enabled only while its box is clear.
    void cbValueClick(bool checked);
    void cbCodeClick(bool checked);
    // True (close with OK) when every edit of a pair without Auto is a number.
    bool btSaveClick();

    int sensorKind = 1;
    SensorScale scale;

    std::string lblValue;
    std::string edValueMin, edValueMax, edCodeMin, edCodeMax;
    bool cbValue = true;
    bool cbCode = true;
    std::string Focus;
    MsgBoxOwner BoxOwner;
};
