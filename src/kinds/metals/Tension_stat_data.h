#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a tension series (calculation kind 8) by value index, shared by the
// series table and its statistics rows: 0..40 the result values, 42 the test's working speed.
// Index 41 and every other index give no value.
class TensionStatData : public BaseStatData {
public:
    TensionStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
