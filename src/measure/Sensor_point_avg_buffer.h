#pragma once
#include <cstdint>

class Sensor;
class SensorPointAvgParams;

// Ring of the 10 newest raw codes of one ADC channel; readings average the calibrated values
// of the newest codes.
class SensorPointAvgBuffer {
public:
    static constexpr int Capacity = 10;

    void Push(int32_t code);
    void Clear() { writeIndex_ = 0; newestIndex_ = 0; count_ = 0; }
    void Reset() { Clear(); }
    int GetCount() const { return count_; }

    // 0 when empty. With averaging on and enough codes held: the mean of the calibrated values
    // of up to Averaging newest codes, stopping at the first code farther than the code delta
    // from the newest. Otherwise the newest code's value. Codes are taken as received.
    long double GetValue(const SensorPointAvgParams& params, const Sensor& table, bool invert) const;

private:
    int32_t codes_[Capacity] = {};
    int writeIndex_ = 0;
    int newestIndex_ = 0;
    int count_ = 0;
};
