#pragma once
#include <cstdint>

// Which statistic of a series: 0 mean, 1 minimum, 2 maximum, 3 standard deviation of the
// population, 4 sample standard deviation, 5 coefficient of variation (%), 6 standard deviation
// of the mean, 7 its relative value (%), 8 and 9 the deviation and the coefficient of variation
// by the range method (range-method blocks only).
using StatisticType = int32_t;

// The values of one result quantity over the tests of a series, one per test, in list order.
// A source must yield the same values in the same order on every walk: statistics walk it
// several times.
class IStatisticalData {
public:
    virtual ~IStatisticalData() = default;
    virtual bool GetFirst(float& value) = 0;
    virtual bool GetNext(float& value) = 0;
};
