#pragma once
#include <string>

// Functions that an external button or switch on a discrete input of the unit can start.
enum DiscrInputFunc : int {
    DiscrInputFuncNone = 0,
    DiscrInputFuncSpeedRange = 1,
    DiscrInputFuncMoveUp = 2,
    DiscrInputFuncMoveDown = 3,
    DiscrInputFuncStopMotion = 4,
    DiscrInputFuncSlower = 5,
    DiscrInputFuncFaster = 6,
    DiscrInputFuncStart = 7,
    DiscrInputFuncStop = 8,
    DiscrInputFuncReturn = 9,
    DiscrInputFuncArrest = 10,
};

// The code when it is a known function, else 0 (no function).
int NormalizeDiscrInputFunc(int code);
// The name the dialog lists the function under; empty for an unknown code.
const char* DiscrInputFuncName(int code);

// One assignment: the function and, for the speed-range function, the range's name.
struct DiscrInputFuncParams {
    int Func = DiscrInputFuncNone;
    std::string SpeedRangeName;

    void Reset() { *this = DiscrInputFuncParams(); }
};
