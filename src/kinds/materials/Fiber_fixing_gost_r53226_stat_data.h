#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a series of fibre fixing tests (calculation kind 17) by value index, shared by the series table
// and its statistics rows: 0 the maximum force, 1 BundleFixingStrength, 2 FiberFixingStrength.
// Excluded tests and tests the list's filter rejects count nowhere.
class FiberFixingGostR53226StatData : public BaseStatData {
public:
    FiberFixingGostR53226StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
