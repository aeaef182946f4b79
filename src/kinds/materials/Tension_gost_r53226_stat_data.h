#pragma once
#include <string>

#include "results/statistics/Base_stat_data.h"

// The values of the tests of a nonwovens tension series (calculation kind 15) by value index, shared
// by the series table and its statistics rows: 0 Pр, 1 αр, 2 the deformation at break (measured
// strain, up to the strain stop), 3 l1, 4 R, 5 Pуд; 6..11 the same for specimens cut along, 12..17
// across; 18 the surface density, 19 the number of threads, 20 their linear density, each by the
// specimen's density type. Excluded tests and tests the list's filter rejects count nowhere.
class TensionGostR53226StatData : public BaseStatData {
public:
    static constexpr int kValueCount = 21;
    // Blocks 18 and 19 of the kind's statistics are never computed.
    static constexpr int kComputedBlocks = 18;
    static constexpr int kNumOfFibersIndex = 19;

    TensionGostR53226StatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
    // Index 19: the number of threads as an integer text; false for any other index or when the
    // specimen has no linear density.
    static bool GetText(const TestResult_2& test, std::string& text, int index);
    // The same number as an integer.
    static bool GetCount(const TestResult_2& test, int& out, int index);
};
