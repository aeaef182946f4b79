#pragma once
#include "foundation/Result_statistics.h"
#include "foundation/Stb1195_statistics.h"

// Statistics of a value that also answers the deviation (type 8) and the coefficient of variation
// (type 9) by the range method.
class ResultStatisticsStb1195 : public ResultStatistics {
public:
    void Reset();
    // The plain statistics, then a third walk over the source into the range accumulator.
    void Calculate(IStatisticalData& source);
    bool GetValue(float& out, StatisticType type) const override;

private:
    Stb1195Statistics ranges_;
};
