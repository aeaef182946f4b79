#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a method 24pr bending series (calculation kind 29) by value index,
// 0..8, for the series table and its statistics rows.
class PlasticMethod24prStatData : public BaseStatData {
public:
    PlasticMethod24prStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
