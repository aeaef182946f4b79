#pragma once

#include "foundation/Num_converter.h"
#include "foundation/Test_result_units.h"

class TestPointRound;

// What every cell of one table filling shares: the converter, the series' force rounding, the
// display settings with the test type's own record looked up once, and whether units follow.
struct ResultFillContext {
    ResultFillContext(const TestPointRound& rounding, const TestResultUnits& units, int testTypeId, bool withUnits)
        : Rounding(rounding), Units(units), TestTypeId(testTypeId), Type(units.ForTestType(testTypeId)),
          WithUnits(withUnits)
    {
    }

    CNumConverter Converter;
    const TestPointRound& Rounding;
    const TestResultUnits& Units;
    int TestTypeId;
    const TestTypeUnits& Type;
    bool WithUnits;
};
