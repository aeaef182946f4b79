#pragma once
#include <string>

#include "results/statistics/Base_stat_data.h"

// The values of the tests of a creep tension series (calculation kind 10) by value index: 0..2
// force, deformation and position at Fmax, 3 and 4 the stress and relative deformation there,
// 5..9 the same at the break point, 10..14 the hold values (mean force and stress, deformation
// gained, relative deformation gained, duration).
class CreepTensionStatData : public BaseStatData {
public:
    CreepTensionStatData(TestResultList* list, int valueIndex) : BaseStatData(list, valueIndex) {}

    bool GetValue(const TestResult_2& test, float& value, int valueIndex) const override;
    // Index 15: the tension specimen's sizes as typed ("Толщина = 2 мм; Расч. длина = 50 мм"),
    // possibly empty; none for a test type with the length-width-thickness block or another index.
    bool GetText(const TestResult_2& test, std::string& out, int index) const;
};
