#pragma once
#include <cstdint>

#include "foundation/Optional_value.h"
#include "foundation/Statistical_data.h"

// The statistics of one result value over the tests of a series (types 0..7), computed from a
// value source. Sums are single precision, rounded after every addition.
class ResultStatistics {
public:
    virtual ~ResultStatistics() = default;
    ResultStatistics() = default;
    ResultStatistics(const ResultStatistics&) = default;
    ResultStatistics& operator=(const ResultStatistics&) = default;
    void Reset() { *this = ResultStatistics(); }
    // Reset, then the eight statistics from two walks over the source.
    void Calculate(IStatisticalData& source);
    // Types 0..7: the statistic when valid (out untouched otherwise); any other type: false.
    virtual bool GetValue(float& out, StatisticType type) const;

    uint16_t Count() const { return count_; }
    bool IsCvValid() const { return cv_.Valid; }
    float Cv() const { return cv_.Value; }
    bool IsRelStdErrValid() const { return relStdErr_.Valid; }
    float RelStdErr() const { return relStdErr_.Value; }

private:
    uint16_t count_ = 0;
    OptionalValue mean_;
    OptionalValue min_;
    OptionalValue max_;
    OptionalValue sko_;
    OptionalValue stdDev_;
    OptionalValue cv_;
    OptionalValue stdDevOfMean_;
    OptionalValue relStdErr_;
};
