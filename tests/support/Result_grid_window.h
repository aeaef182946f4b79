#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/testresult/Test_result_form.h"

// A result window holding an in-memory test of one type with one recorded point, and a check of
// the whole table it fills.
struct ResultGridWindow {
    using Rows = std::vector<std::pair<std::string, std::string>>;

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
    }

    // Fills the table and compares both columns, row by row; no row may follow the last one.
    void ExpectRows(const Rows& rows)
    {
        form.FillResultGrid();
        const int id = form.startConfig.TestTypeId;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            EXPECT_EQ(form.sgTestResult.Cell(0, row), rows[i].first) << "id " << id << " row " << row;
            EXPECT_EQ(form.sgTestResult.Cell(1, row), rows[i].second) << "id " << id << " row " << row;
        }
        const int after = static_cast<int>(rows.size()) + 1;
        EXPECT_EQ(form.sgTestResult.Cell(0, after), "") << "id " << id << " has more than " << rows.size() << " rows";
    }
};

inline void SetTyped(ExtendedParam& slot, const char* text, long double value)
{
    slot.Valid = true;
    slot.Text = text;
    slot.Value = value;
}

// A blank separator row.
inline std::pair<std::string, std::string> Sep()
{
    return {" ", " "};
}
