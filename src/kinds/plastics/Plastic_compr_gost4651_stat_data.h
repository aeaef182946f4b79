#pragma once
#include <string>

#include "results/statistics/Base_stat_data.h"

// The values of the tests of a GOST 4651 compression series (calculation kind 25) by value index,
// 0..33, for the series table and its statistics rows; GetText gives the specimen sizes (34).
class PlasticComprGost4651StatData : public BaseStatData {
public:
    PlasticComprGost4651StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
    // Index 34: the sizes of the cross-section and the height, as typed, joined by "; ".
    static bool GetText(const TestResult_2& test, std::string& out, int index);
};
