/*
 * Accumulates a series value by value. It keeps a running sum for the mean, and the minimum and
 * maximum of the group of six currently open. Each full group adds its range to a sum and starts a
 * new group. GetSko averages the ranges, counting a partial last group as one, and scales the
 * average by the factor; GetCv divides that by the mean.
 */
#include "foundation/Stb1195_statistics.h"

#include <cmath>

namespace {

constexpr int kGroupSize = 6;
// 1 / 2.534, the d2 factor of groups of six.
constexpr long double kRangeFactor = 0.39463299131807422088L;

}  // namespace

void Stb1195Statistics::Add(float v)
{
    ++count_;
    ++openCount_;
    sum_ = sum_ + v;
    if (!minValid_ || v < min_) {
        min_ = v;
        minValid_ = true;
    }
    if (!maxValid_ || v > max_) {
        max_ = v;
        maxValid_ = true;
    }
    if (openCount_ == kGroupSize) {
        openCount_ = 0;
        ++closedGroups_;
        sumOfRanges_ = sumOfRanges_ + (max_ - min_);
        // Clearing the flags lets the next value start the new group's minimum and maximum afresh.
        minValid_ = maxValid_ = false;
        min_ = max_ = 0;
    }
}

bool Stb1195Statistics::GetSko(float& out) const
{
    if (count_ <= 0)
        return false;
    float ranges = sumOfRanges_;
    int groups = closedGroups_;
    // A partial group counts as a whole one: 14 values give two closed groups plus one of two
    // values, so three ranges are averaged.
    if (openCount_ > 0) {
        ++groups;
        ranges = ranges + (max_ - min_);
    }
    if (groups < 1)
        return false;
    const float meanRange = static_cast<float>(static_cast<double>(ranges) / groups);
    out = static_cast<float>(meanRange * kRangeFactor);
    return true;
}

bool Stb1195Statistics::GetCv(float& out) const
{
    if (count_ <= 0)
        return false;
    const float mean = static_cast<float>(static_cast<double>(sum_) / count_);
    float sko = 0;
    if (!GetSko(sko))
        return false;
    // A zero mean gives an infinite or NaN quotient, which the finiteness check below turns into
    // false.
    const float cv = static_cast<float>(static_cast<double>(sko) / mean * 100);
    if (!std::isfinite(cv))
        return false;
    out = cv;
    return true;
}
