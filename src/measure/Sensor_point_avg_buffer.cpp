#include "measure/Sensor_point_avg_buffer.h"

#include <cstdlib>

#include "measure/Sensor.h"
#include "measure/Sensor_point_avg_params.h"

void SensorPointAvgBuffer::Push(int32_t code)
{
    codes_[writeIndex_] = code;
    newestIndex_ = writeIndex_;
    writeIndex_ = (writeIndex_ + 1) % Capacity;
    if (count_ < Capacity)
        ++count_;
}

long double SensorPointAvgBuffer::GetValue(const SensorPointAvgParams& params, const Sensor& table,
                                           bool invert) const
{
    if (count_ == 0)
        return 0;
    const int n = params.GetAveraging();
    if (!params.IsAvgEnabled() || count_ < n)
        return table.CodeToValueSigned(codes_[newestIndex_], invert);
    const int64_t newest = codes_[newestIndex_];
    const int64_t delta = params.GetAvgCodeDelta();
    long double sum = 0;
    int used = 0;
    for (int i = 0, index = newestIndex_; i < n; ++i, index = (index + Capacity - 1) % Capacity) {
        const int32_t code = codes_[index];
        if (delta > 0 && std::llabs(code - newest) > delta)
            break;
        sum += table.CodeToValueSigned(code, invert);
        ++used;
    }
    return sum / used;
}
