#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a series of paper tension by ISO 1924-1 (calculation kind 22) by value index, shared by the series table
// and its statistics rows: 0 the maximum force, 1 the deformation at it (measured strain, up to the strain stop),
// 2 Stretch, 3 TensileStrength, 4 TensileStress, 5 BreakingLength, 6 TensileIndex.
// Excluded tests and tests the list's filter rejects count nowhere.
class Iso1924_1StatData : public BaseStatData {
public:
    Iso1924_1StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
