#pragma once
#include <cstdint>

#include "foundation/Cyclic_buffer.h"

class Sensor;
class SensorPointAvgParams;

// Ring of the 10 newest raw codes of one ADC channel; readings average the calibrated values
// of the newest codes.
class SensorPointAvgBuffer {
public:
    static constexpr int Capacity = 10;

    void Push(int32_t code) { codes_.Push(code); }
    void Clear() { codes_.Clear(); }
    void Reset() { Clear(); }
    int GetCount() const { return codes_.Count(); }

    // 0 when empty. With averaging on and enough codes held: the mean of the calibrated values
    // of up to Averaging newest codes, stopping at the first code farther than the code delta
    // from the newest. Otherwise the newest code's value. Codes are taken as received.
    long double GetValue(const SensorPointAvgParams& params, const Sensor& table, bool invert) const;

private:
    TCyclicBuffer<int32_t, Capacity> codes_;
};
