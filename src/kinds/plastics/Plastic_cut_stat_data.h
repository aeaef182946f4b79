#pragma once
#include <string>

#include "results/statistics/Base_stat_data.h"

// The values of the tests of a cut series (calculation kind 6) by value index, shared by the series
// table and its statistics rows: 0 Fmax, 1 τср, 2 the working speed (mm/min), 4 the pin's diameter
// (metals cut specimens only). Indexes 3 and 5 are texts.
class PlasticCutStatData : public BaseStatData {
public:
    PlasticCutStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
    // 3: the start of the test "dd.mm.yyyy hh:nn:ss" when it was set; 5: the scheme's name for a
    // metals cut specimen whose scheme suits the test type. False otherwise.
    static bool GetText(const TestResult_2& test, std::string& text, int index);
};
