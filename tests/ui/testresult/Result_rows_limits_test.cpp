#include <gtest/gtest.h>

#include "support/Result_grid_window.h"

// Every filler fits the table's 40 data rows, even with its conditional rows all present: run on
// a taller grid, none appends more.
TEST(ResultRowsLimits, NoFillerAppendsMoreThanFortyRows)
{
    for (int id = 0; id <= 114; ++id) {
        const TFTestResult::ResultRowsFiller filler = TFTestResult::ResultRowsFillerOf(id);
        if (filler == nullptr)
            continue;
        ResultGridWindow w(id);
        w.form.testResult.SpringsGost16118.TestParams.NumOfStages.Value = 9;
        w.form.testResult.SpringsTensionGost16118.TestParams.NumOfStages.Value = 9;
        w.form.specimenParams.PlasticTensionParams.SpecimenShape = 0;
        w.form.specimenParams.AdhesionToBaseGost26589Params.Method = 1;
        TextGrid tall(2, 200);
        TFTestResult::ResultColumn captions = tall.ColumnAt(0);
        TFTestResult::ResultColumn values = tall.ColumnAt(1);
        (w.form.*filler)(captions, values);
        int rows = 0;
        while (rows < tall.RowCount() && !tall.Cell(0, rows).empty())
            ++rows;
        EXPECT_LE(rows, 40) << "id " << id;
        EXPECT_EQ(tall.Cell(1, rows - 1).empty(), false) << "id " << id << ": the columns went out of step";
        EXPECT_EQ(tall.Cell(1, rows), "") << "id " << id << ": the columns went out of step";
    }
}

TEST(ResultRowsLimits, TheRemainingTestTypesHaveFillersAndNinetyThreeSharesEightyFive)
{
    auto inRange = [](int id, int first, int last) { return id >= first && id <= last; };
    for (int id = 23; id <= 114; ++id) {
        const bool own = inRange(id, 23, 27) || inRange(id, 29, 32) || inRange(id, 34, 38) || id == 41 ||
                         inRange(id, 55, 64) || inRange(id, 71, 114);
        if (own)
            EXPECT_NE(TFTestResult::ResultRowsFillerOf(id), nullptr) << id;
        if (inRange(id, 65, 70))
            EXPECT_EQ(TFTestResult::ResultRowsFillerOf(id), nullptr) << id;
    }
    EXPECT_EQ(TFTestResult::ResultRowsFillerOf(93), TFTestResult::ResultRowsFillerOf(85));
    EXPECT_EQ(TFTestResult::ResultRowsFillerOf(115), nullptr);
    EXPECT_EQ(TFTestResult::ResultRowsFillerOf(-1), nullptr);
}
