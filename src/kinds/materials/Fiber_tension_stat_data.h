#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a fibre tension series (calculation kind 34) by value index, shared by
// the series table and its statistics rows: 0..3 at the maximum force (force, specific load,
// change of length, elongation), 4..7 the same at break (the force of the break point).
// Excluded tests and tests the list's filter rejects count nowhere.
class FiberTensionStatData : public BaseStatData {
public:
    FiberTensionStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
