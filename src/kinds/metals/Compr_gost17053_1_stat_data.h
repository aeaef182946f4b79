#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a shock-absorber compression series (calculation kind 26) by value
// index: 0 the maximum working load set for the test, 1 the deformation Δl.
class ComprGost17053_1StatData : public BaseStatData {
public:
    ComprGost17053_1StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
