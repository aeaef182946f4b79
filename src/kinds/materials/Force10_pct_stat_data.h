#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a belt series at 10 % of the nominal strength (calculation kind 19)
// by value index: 0 the force at the point, 1 the relative elongation there, 2 the elongation in
// mm, only when measured and not after the strain stop.
class Force10PctStatData : public BaseStatData {
public:
    Force10PctStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
