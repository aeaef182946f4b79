#pragma once
#include "results/statistics/Size_columns_base.h"

class TestResultList;
class TestResultUnits;

// The tension specimen sizes of a series in eleven columns: 0 L0, 1 WLen, 2 the cross-section
// area, 3 round diameter, 4 and 5 rectangle thickness and width, 6 and 7 pipe outer diameter and
// wall, 8 and 9 ring outer and inner diameter, 10 the section's area. Either the sizes before the
// test (the tension specimen block) or those measured after it (tension kind 8's result).
class PlasticTensionSpecimenParamsStrings : public SpecimenParamsStringsBase {
public:
    static constexpr int kColumnCount = 11;

    PlasticTensionSpecimenParamsStrings() : SpecimenParamsStringsBase(kColumnCount) {}

    // One row per test of the list, excluded tests included; a test without such sizes gets an
    // empty row. Null units: the default descriptors.
    void Fill(bool clearFirst, const TestResultList* list, const TestResultUnits* units, bool withUnits,
              bool beforeTest);
};
