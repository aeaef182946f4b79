#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a rubber separation series (calculation kind 30) by value index,
// 0..15: value n is field n + 1 of the result; the peak counts also as whole numbers.
class RubberSeparationGost6768StatData : public BaseStatData {
public:
    RubberSeparationGost6768StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
    // Index 2 the peak count, 3 the peak count of the zone.
    static bool GetCount(const TestResult_2& test, int& out, int valueIndex);
};
