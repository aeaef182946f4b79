#pragma once
#include "results/statistics/Size_columns_base.h"

class TestResultList;
class TestResultUnits;

// The compression specimen sizes of a series in ten columns: 0 H0, 1 the cross-section area,
// 2 round diameter, 3 and 4 rectangle thickness and width, 5 and 6 pipe outer diameter and wall,
// 7 and 8 ring outer and inner diameter, 9 the section's area.
class PlasticCompressionSpecimenParamsStrings : public SpecimenParamsStringsBase {
public:
    static constexpr int kColumnCount = 10;

    PlasticCompressionSpecimenParamsStrings() : SpecimenParamsStringsBase(kColumnCount) {}

    // One row per test of the list in its order; an empty row when include is off or the test's
    // specimen is not a compression specimen. Null units: the default descriptors.
    void Fill(bool clearFirst, const TestResultList* list, const TestResultUnits* units, bool withUnits,
              bool include);
};
