#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a peel resistance series (calculation kind 38) by value index,
// 0..10; the point count of the interval also as a whole number.
class PeelResistanceGost32315_1StatData : public BaseStatData {
public:
    PeelResistanceGost32315_1StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
    // Index 2: the number of points evaluated.
    static bool GetCount(const TestResult_2& test, int& out, int valueIndex);
};
