#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/testresult/Test_result_form.h"

// One row of the result table: caption and value as the cells hold them (a separator is " ", " ").
using ResultGridRow = std::pair<std::string, std::string>;
using ResultGridRows = std::vector<ResultGridRow>;

inline const ResultGridRow kSeparatorRow{" ", " "};

// A result window holding an in-memory test of one type with a single recorded point and the
// force range 10000 N (forces without decimals), so that its result table can be filled.
struct ResultGridWindow {
    TestData data;
    TFTestResult form;

    explicit ResultGridWindow(int testType)
    {
        data.AddPoint(TestPoint_2{1, 10, 1, 1});
        form.shownData = &data;
        form.inMemoryTest = true;
        form.startConfig.TestTypeId = testType;
        form.startConfig.StrainMeasMode = 2;
        form.testResult.TestType = testType;
        form.pointRound.SetForceRange(10000);
    }

    // Fills the table and reads back its data rows up to the first empty one.
    ResultGridRows Fill()
    {
        form.FillResultGrid();
        ResultGridRows rows;
        for (int row = 1; row < form.sgTestResult.RowCount() && !form.sgTestResult.Cell(0, row).empty(); ++row)
            rows.emplace_back(form.sgTestResult.Cell(0, row), form.sgTestResult.Cell(1, row));
        return rows;
    }
};

// A typed size: the text and its parsed value.
inline void TypeSlot(ExtendedParam& slot, const char* text)
{
    slot.Text = text;
    slot.Parse();
}

// Both columns row by row, then the row count.
inline void ExpectResultRows(const ResultGridRows& actual, const ResultGridRows& expected)
{
    for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first) << "caption of row " << i + 1;
        EXPECT_EQ(actual[i].second, expected[i].second) << "value of row " << i + 1;
    }
    EXPECT_EQ(actual.size(), expected.size());
}
