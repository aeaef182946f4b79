#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a 10 % compression series (calculation kind 14) by value index:
// 0 F10, 1 the strength at 10 %, 2 the specimen's area S0, 3 its height H0.
class Compression10StatData : public BaseStatData {
public:
    Compression10StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
