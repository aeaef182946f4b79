#pragma once
#include <string>

#include "foundation/Msg_box.h"

// "Отладка. Параметры для определения касательной": the two settings of the RMS diagnostic charts
// of the result window, edited on copies that the owner sets before and takes back after OK.
class TDebugTangentParamsForm {
public:
    // Both edits show the members.
    void FormShow();
    // True (close with OK) when both texts are numbers; otherwise the error box and Focus.
    bool btSaveClick();

    float skoToMax = 5;      // permissible RMS deviation, % of the maximum force
    float skoInterval = 10;  // RMS interval, % of the diagram from its start to the maximum
    std::string edSkoToMax = "0,5";
    std::string edSkoInterval;
    std::string Focus;
    MsgBoxOwner BoxOwner;
};
