#pragma once
#include <string>

#include "results/statistics/Base_stat_data.h"

// The values of the tests of a cracked-beam bending series (calculation kind 20) by value index:
// 0 Pmax, 1 Pf, 2 Mf, 3 KQ, 4 σ, 5 the work of fracture, 6 none (a text column), 7 H, 8 B,
// 9 the initial crack length, 10 the crack length after fracture.
class NerithBendingStatData : public BaseStatData {
public:
    NerithBendingStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
    // Column 6: the test environment's name, when it is known.
    bool GetText(const TestResult_2& test, std::string& out, int column) const;
};
