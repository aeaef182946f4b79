/*
 * Turns the held raw codes of one channel into a single calibrated reading, using the sensor table
 * and the averaging settings.
 */
#include "measure/Sensor_point_avg_buffer.h"

#include <cstdlib>

#include "measure/Sensor.h"
#include "measure/Sensor_point_avg_params.h"

long double SensorPointAvgBuffer::GetValue(const SensorPointAvgParams& params, const Sensor& table,
                                           bool invert) const
{
    const int count = codes_.Count();
    if (count == 0)
        return 0;
    const int n = params.GetAveraging();
    const int32_t newest = codes_.RefOnPrev(0);
    if (!params.IsAvgEnabled() || count < n)
        return table.CodeToValueSigned(newest, invert);
    const int64_t delta = params.GetAvgCodeDelta();
    long double sum = 0;
    int used = 0;
    for (int i = 0; i < n; ++i) {
        const int32_t code = codes_.RefOnPrev(i);
        // Delta 0 turns this check off. A far code ends the run instead of being skipped, and the
        // newest code always counts, so used is at least 1.
        if (delta > 0 && std::llabs(int64_t{code} - newest) > delta)
            break;
        sum += table.CodeToValueSigned(code, invert);
        ++used;
    }
    return sum / used;
}
