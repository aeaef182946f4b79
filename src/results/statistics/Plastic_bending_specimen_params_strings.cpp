/*
 * Fills three size columns with one row per test of the list, walking with a cursor of its own and
 * ignoring the filter and excluded flags.
 */
#include "results/statistics/Plastic_bending_specimen_params_strings.h"

#include "foundation/Const.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_list_cursor.h"

void PlasticBendingSpecimenParamsStrings::Fill(bool clearFirst, const TestResultList* list, bool withUnit)
{
    if (clearFirst)
        ClearColumns();
    TestResultListCursor cursor(list);
    for (const TestResult_2* test = cursor.First(); test != nullptr; test = cursor.Next()) {
        // Kind 2 is the plastics bending specimen; other tests still get an empty row, so each
        // column keeps one row per test.
        if (TestTypeToSpecimenParamsKind(test->GetTestType()) != 2) {
            AddEmptyRow(true, false);
            continue;
        }
        const PlasticBendingSpecimenStrParams& s = test->SpecimenParams.PlasticBendingParams;
        Column(0).Add(SizeText(s.Width, withUnit));
        Column(1).Add(SizeText(s.Thickness, withUnit));
        Column(2).Add(SizeText(s.Distance, withUnit));
    }
}
