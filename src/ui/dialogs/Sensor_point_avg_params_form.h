#pragma once
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/String_list.h"
#include "measure/Sensor_point_avg_params.h"

// "Параметры усреднения значений датчика": how a sensor's raw codes are rounded and averaged.
// The owner fills sensorName, nominalText and avgParams before each show and takes avgParams
// back after OK.
class TSensorPointAvgParamsForm {
public:
    void FormShow();
    // True (close with OK) when the three inputs are valid; otherwise the error box and Focus.
    bool btSaveClick();

    bool listsFilled = false;
    std::string nominalText;
    std::string sensorName;
    SensorPointAvgParams avgParams;

    std::string edName;
    std::string edNominalValue;
    StringList cbRound;
    int cbRoundIndex = -1;
    StringList cbAveraging;
    int cbAveragingIndex = -1;
    std::string edCodeDelta;
    bool cbAvgEnabled = false;
    std::string Focus;
    MsgBoxOwner BoxOwner;

private:
    void FillAvgCombos();
    bool Refuse(const char* text, const char* control);
};
