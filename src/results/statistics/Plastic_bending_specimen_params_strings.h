#pragma once
#include "results/statistics/Size_columns_base.h"

class TestResultList;

// The plastics bending specimen sizes of a series in three columns: 0 width, 1 thickness, 2 span.
class PlasticBendingSpecimenParamsStrings : public SpecimenParamsStringsBase {
public:
    static constexpr int kColumnCount = 3;

    PlasticBendingSpecimenParamsStrings() : SpecimenParamsStringsBase(kColumnCount) {}

    // One row per test of the list; an empty row for a test whose specimen is not a plastics
    // bending specimen.
    void Fill(bool clearFirst, const TestResultList* list, bool withUnit);
};
