#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a laminated wood bending series (calculation kind 36) by value index:
// 0 Pmax, 1 the bending strength, 2 amax, 3 P1, 4 P2, 5 a1, 6 a2, 7 k1, 8 k2, 9 the modulus. The
// deformations count only when measured and not after the strain stop.
class LaminatedWoodBendingGost9625StatData : public BaseStatData {
public:
    LaminatedWoodBendingGost9625StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
