#pragma once
#include <cstdint>

// Window size of the steepest-window search.
struct MaxAngleTangentCalcParams {
    int32_t NumOfPoints = 10;
};
