#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a GOST 270 rubber tension series (calculation kind 18) by value
// index: 0..10 the results, 11 and 12 the width and thickness of a rectangular specimen.
class RubberTensionGost270StatData : public BaseStatData {
public:
    RubberTensionGost270StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
