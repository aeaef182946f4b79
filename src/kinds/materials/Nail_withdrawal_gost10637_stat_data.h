#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a withdrawal series (calculation kind 35) by value index: 0 Fmax, 1
// the nail resistance qг, 2 the screw resistance qш.
class NailWithdrawalGost10637StatData : public BaseStatData {
public:
    NailWithdrawalGost10637StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
