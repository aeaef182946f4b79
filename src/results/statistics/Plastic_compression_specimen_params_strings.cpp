/*
 * Fills the ten compression size columns with one row per test, taking the area format from the
 * units of each test's own type.
 */
#include "results/statistics/Plastic_compression_specimen_params_strings.h"

#include "foundation/Const.h"
#include "foundation/Test_result_units.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_list_cursor.h"

void PlasticCompressionSpecimenParamsStrings::Fill(bool clearFirst, const TestResultList* list,
                                                   const TestResultUnits* units, bool withUnits, bool include)
{
    if (clearFirst)
        ClearColumns();
    // The function-local default is built once on first use and serves every call that passes no
    // units.
    static const TestResultUnits defaultUnits;
    const TestResultUnits& u = units != nullptr ? *units : defaultUnits;
    TestResultListCursor cursor(list);
    for (const TestResult_2* test = cursor.First(); test != nullptr; test = cursor.Next()) {
        // Turning include off still adds one empty row per test; kind 1 is the compression
        // specimen.
        if (!include || TestTypeToSpecimenParamsKind(test->GetTestType()) != 1) {
            AddEmptyRow(true, false);
            continue;
        }
        const PlasticCompressionSpecimenStrParams& s = test->SpecimenParams.PlasticCompressionParams;
        const NumFormat& areaFormat = u.ForTestType(test->GetTestType()).Area;
        long double area = 0;
        // When the area cannot be computed, AreaText receives hasArea false and area stays 0.
        const bool hasArea = s.GetArea(area);
        Column(0).Add(SizeText(s.H0, withUnits));
        Column(1).Add(AreaText(hasArea, area, areaFormat, withUnits));
        AddShapeColumns(2, s, areaFormat, withUnits);
    }
}
