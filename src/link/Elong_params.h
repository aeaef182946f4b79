#pragma once
#include <cstdint>

class ElongStrParams;

// The displacement settings as the work thread uses them: mm = counts * ElongK * 0.001.
struct ElongParams {
    int32_t EncoderNum = -1;
    bool ElongKValid = false;
    long double ElongK = 0;

    void Assign(const ElongStrParams& source);
};
