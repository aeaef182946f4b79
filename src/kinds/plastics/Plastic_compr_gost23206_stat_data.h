#pragma once
#include "results/statistics/Base_stat_data.h"

// The values of the tests of a GOST 23206 compression series (calculation kind 11) by value index:
// 0 Pmax, 1 the strength, 2 the relative deformation at the maximum, 3 the force and 4 the stress
// at 10 % deformation, 5 the specimen's area, 6 its initial height.
class PlasticComprGost23206StatData : public BaseStatData {
public:
    PlasticComprGost23206StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
};
