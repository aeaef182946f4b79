/*
 * Computes the statistics of a series in two walks over an IStatisticalData source. The first walk
 * gathers the count, the sum and the extremes; the second sums the squared deviations from the
 * mean. With no values only the count is set. With one value the sample deviation and everything
 * after it stay invalid.
 */
#include "foundation/Result_statistics.h"

#include <cmath>

namespace {

// The count field is 16 bits; longer series keep counting for the sums but show 65535.
uint16_t CountField(long n)
{
    // For example, n = 70000 is stored as 65535.
    return static_cast<uint16_t>(n > 65535 ? 65535 : n);
}

}  // namespace

void ResultStatistics::Calculate(IStatisticalData& source)
{
    Reset();
    long n = 0;
    float sum = 0;
    float v = 0;
    for (bool more = source.GetFirst(v); more; more = source.GetNext(v)) {
        ++n;
        sum = sum + v;
        if (!min_.Valid || v < min_.Value)
            min_.Set(v);
        if (!max_.Valid || v > max_.Value)
            max_.Set(v);
    }
    count_ = CountField(n);
    if (n == 0)
        return;
    // The division is done in double and then rounded to float.
    const float mean = static_cast<float>(static_cast<double>(sum) / n);
    mean_.Set(mean);

    float squares = 0;
    for (bool more = source.GetFirst(v); more; more = source.GetNext(v)) {
        const double d = static_cast<double>(v) - mean;
        squares = static_cast<float>(squares + d * d);
    }
    // sko_ holds sqrt(squares / n) and stdDev_ holds sqrt(squares / (n - 1)). For the values 1 and
    // 3: mean 2, squares 2, sko_ 1, stdDev_ 1.414, stdDevOfMean_ 1, cv_ 70.7 and relStdErr_ 50.
    sko_.Set(static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(static_cast<double>(squares) / n)))));
    if (n < 2)
        return;
    const float stdDev =
        static_cast<float>(std::sqrt(static_cast<double>(static_cast<float>(static_cast<double>(squares) / (n - 1)))));
    stdDev_.Set(stdDev);
    const float stdDevOfMean = static_cast<float>(stdDev / std::sqrt(static_cast<double>(n)));
    stdDevOfMean_.Set(stdDevOfMean);

    // A division by the mean that gives no finite float leaves that statistic and the next invalid.
    cv_.SetIfFinite(static_cast<double>(stdDev) / mean * 100);
    // A zero mean makes cv_ infinite, so it stays invalid and the relative error is then skipped
    // as well.
    if (cv_.Valid)
        relStdErr_.SetIfFinite(static_cast<double>(stdDevOfMean) / mean * 100);
}

bool ResultStatistics::GetValue(float& out, StatisticType type) const
{
    const OptionalValue* value = nullptr;
    // Types 0 to 7 are the mean, min, max, sko_, stdDev_, cv_, stdDevOfMean_ and relStdErr_.
    switch (type) {
    case 0: value = &mean_; break;
    case 1: value = &min_; break;
    case 2: value = &max_; break;
    case 3: value = &sko_; break;
    case 4: value = &stdDev_; break;
    case 5: value = &cv_; break;
    case 6: value = &stdDevOfMean_; break;
    case 7: value = &relStdErr_; break;
    default: return false;
    }
    if (!value->Valid)
        return false;
    out = value->Value;
    return true;
}
