#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a compression spring series (calculation kind 37) by value index:
// 0 Pmax, 1 H0, 2..6 P1..P5, 7..11 ΔH1..ΔH5, 12..16 H1..H5.
class SpringsGost16118StatData : public BaseStatData {
public:
    SpringsGost16118StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
