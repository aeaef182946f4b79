#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a compression series (calculation kind 9) by value index: 0 Fmax,
// 1 the strength, 2 the deformation at Fmax, 3 the relative deformation there.
class CompressionStatData : public BaseStatData {
public:
    CompressionStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
