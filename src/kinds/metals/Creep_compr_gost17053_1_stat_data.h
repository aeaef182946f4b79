#pragma once
#include "results/statistics/Base_stat_data.h"

// The value of the tests of a shock-absorber load holding series (calculation kind 27): index 0,
// the limit load set for the test.
class CreepComprGost17053_1StatData : public BaseStatData {
public:
    CreepComprGost17053_1StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
