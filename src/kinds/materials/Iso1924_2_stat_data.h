#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a series of paper tension by ISO 1924-2 (calculation kind 23) by value index, shared by the series table
// and its statistics rows: 0 the maximum force, 1 Elongation, 2 Stretch,
// 3 TensileStrength, 4 TensileIndex, 5 Work, 6 TensileEnergyAbsorption, 7 its index, 8 MaxSlope, 9 Modulus.
// Excluded tests and tests the list's filter rejects count nowhere.
class Iso1924_2StatData : public BaseStatData {
public:
    Iso1924_2StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
