#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a series of FINAT 10 release tests (calculation kind 21) by value index, shared by the series table
// and its statistics rows: 0 the maximum force, 1 ReleaseForcePerWidth.
// Excluded tests and tests the list's filter rejects count nowhere.
class Finat10StatData : public BaseStatData {
public:
    Finat10StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
