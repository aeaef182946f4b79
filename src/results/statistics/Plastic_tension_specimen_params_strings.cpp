/*
 * Fills the eleven tension size columns with one row per test, from either the specimen block
 * before the test or the sizes measured after a kind-8 test. SizesOf picks the source for each
 * test, lengths are formatted with SizeText, and the area uses the format of the test's own type.
 */
#include "results/statistics/Plastic_tension_specimen_params_strings.h"

#include "foundation/Const.h"
#include "foundation/Test_result_units.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_list_cursor.h"

namespace {

// The sizes of the test the columns show, or null.
const PlasticTensionSpecimenStrParams* SizesOf(const TestResult_2& test, bool beforeTest)
{
    const int type = test.GetTestType();
    if (beforeTest)
        return TestTypeToSpecimenParamsKind(type) == 0 ? &test.SpecimenParams.PlasticTensionParams : nullptr;
    return TestTypeToCalcKind(type) == 8 ? &test.Result.Tension.EndSpecimenParams : nullptr;
}

}  // namespace

void PlasticTensionSpecimenParamsStrings::Fill(bool clearFirst, const TestResultList* list,
                                               const TestResultUnits* units, bool withUnits, bool beforeTest)
{
    if (clearFirst)
        ClearColumns();
    // The default is built once and is shared by every call that passes no units.
    static const TestResultUnits defaultUnits;
    const TestResultUnits& u = units != nullptr ? *units : defaultUnits;
    TestResultListCursor cursor(list);
    for (const TestResult_2* test = cursor.First(); test != nullptr; test = cursor.Next()) {
        const PlasticTensionSpecimenStrParams* s = SizesOf(*test, beforeTest);
        if (s == nullptr) {
            AddEmptyRow(true, false);
            continue;
        }
        const NumFormat& areaFormat = u.ForTestType(test->GetTestType()).Area;
        long double area = 0;
        const bool hasArea = s->GetArea(area);
        Column(0).Add(SizeText(s->L0, withUnits));
        // A specimen without WLen shows a dash instead of an empty cell.
        Column(1).Add(s->HasWLen() ? SizeText(s->WLen, withUnits) : std::string("-"));
        Column(2).Add(AreaText(hasArea, area, areaFormat, withUnits));
        AddShapeColumns(3, *s, areaFormat, withUnits);
    }
}
