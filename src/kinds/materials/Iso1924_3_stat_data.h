#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a series of paper tension by ISO 1924-3 (calculation kind 24) by value index, shared by the series table
// and its statistics rows: 0 the maximum force, 1 Elongation, 2 Stretch,
// 3 TensileStrength, 4 TensileIndex, 5 Work, 6 TensileEnergyAbsorption, 7 its index, 8 MaxSlope,
// 9 TensileStiffness, 10 its index, 11 Modulus.
// Excluded tests and tests the list's filter rejects count nowhere.
class Iso1924_3StatData : public BaseStatData {
public:
    Iso1924_3StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
