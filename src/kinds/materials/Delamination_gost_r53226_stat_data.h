#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a series of delamination tests (calculation kind 16) by value index, shared by the series table
// and its statistics rows: 0 MeanForce, 1 MeanForcePerWidth.
// Excluded tests and tests the list's filter rejects count nowhere.
class DelaminationGostR53226StatData : public BaseStatData {
public:
    DelaminationGostR53226StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
