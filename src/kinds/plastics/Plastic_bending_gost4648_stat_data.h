#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a GOST 4648 bending series (calculation kind 28) by value index,
// 0..22, for the series table and its statistics rows.
class PlasticBendingGost4648StatData : public BaseStatData {
public:
    PlasticBendingGost4648StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
