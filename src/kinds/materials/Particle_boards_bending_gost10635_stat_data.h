#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a particle boards bending series (calculation kind 39) by value
// index: 0 Pmax, 1 the bending strength, 2 amax, 3 and 4 the forces at the interval's ends, 5 and 6
// their deflections, 7 the slope of the fitted line, 8 the modulus. The deflections count only
// when measured and not after the strain stop.
class ParticleBoardsBendingGost10635StatData : public BaseStatData {
public:
    ParticleBoardsBendingGost10635StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
