#pragma once
#include <cstdint>

#include "foundation/Str_param_slot.h"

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

// The search settings of a calculation-parameter record, each with its valid flag.
inline ModulusCalcParams MakeModulusCalcParams(const FloatParam& skoToMax, const FloatParam& tangentDec,
                                               const FloatParam& intervalWidth, const IntParam& intervalNum)
{
    return {skoToMax.Valid,      skoToMax.Value,      tangentDec.Valid,  tangentDec.Value,
            intervalWidth.Valid, intervalWidth.Value, intervalNum.Valid, intervalNum.Value};
}
