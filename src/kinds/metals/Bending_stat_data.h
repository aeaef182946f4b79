#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a bending series (calculation kind 13) by value index: 0 Fmax,
// 1 the bending strength, 2 the deformation at Fmax, 3 the crosshead position there.
class BendingStatData : public BaseStatData {
public:
    BendingStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
