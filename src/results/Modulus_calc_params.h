#pragma once
#include <cstdint>

// Settings of the automatic search of the elastic region, each with its own valid flag.
struct ModulusCalcParams {
    bool SkoToMaxValid = false;
    float SkoToMax = 0;  // largest scatter of a window, % of the maximum force
    bool TangentDecValid = false;
    float TangentDec = 0;  // accepted fall of the slope below the steepest window, %
    bool IntervalWidthValid = false;
    float IntervalWidth = 0;  // window size, % of the points up to the maximum force
    bool IntervalNumValid = false;
    int32_t IntervalNum = 0;  // number of window positions

    bool IsComplete() const { return SkoToMaxValid && TangentDecValid && IntervalWidthValid && IntervalNumValid; }
};
