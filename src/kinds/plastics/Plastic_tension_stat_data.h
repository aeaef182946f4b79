#pragma once
#include <string>

#include "results/statistics/Base_stat_data.h"

// The values of the tests of a plastics tension series (calculation kind 0) by value index, shared
// by the series table and its statistics rows: 0..8 Pmax, σmax, ΔlPmax, εPmax, Pр, σр, Δlр, εр and
// E; 9..17 the same for specimens cut along, 18..26 across; 27 the specimen sizes as a text.
class PlasticTensionStatData : public BaseStatData {
public:
    static constexpr int kValueCount = 27;
    static constexpr int kSizesIndex = 27;

    PlasticTensionStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
    // Index 27: the sizes as typed ("Толщина = 2 мм; Ширина = 10 мм; Расч. длина = 50 мм"), true even
    // when empty; any other index false.
    static bool GetText(const TestResult_2& test, std::string& text, int index);
};
