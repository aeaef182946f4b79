/*
 * Checks how TFTestResult refreshes its window from a test. UpdateViewMenu decides which View menu
 * markers are visible for a test type id. RefreshAll and ShowRecordInfo fill in the caption and
 * the information fields, both with no points and with points. RefreshWindow owns a TestData and
 * points the form's shownData at it, so the data must outlive every form call. Each test sets
 * startConfig or specimen fields first, then calls the refresh method, then reads the result back
 * through Controls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/Const.h"

#include "ui/testresult/Test_result_form.h"

namespace {

// data is declared before form, so it is built first and destroyed after the form that points at
// it.
struct RefreshWindow {
    TestData data;
    TFTestResult form;

    RefreshWindow(int testType, int points)
    {
        // The first field of point i is i*10, so with 1234 points the last one carries 12340, the
        // tick count the duration check expects.
        for (int i = 1; i <= points; ++i)
            data.AddPoint(TestPoint_2{static_cast<uint32_t>(i * 10), 1, 1, 1});
        form.shownData = &data;
        form.startConfig.TestTypeId = testType;
    }
    // MarkerItems maps each Marker to the control name that Controls looks up; the same name
    // labels failing expectations.
    bool Visible(TFTestResult::Marker m) const { return form.Controls.Visible(TFTestResult::MarkerItems[m]); }
};

}  // namespace

TEST(TestResultRefresh, ViewMenuByCalcKindAndTheIdOverrides)
{
    using M = TFTestResult;
    struct Case {
        int id;
        std::vector<M::Marker> shown;
    };
    // Each case lists every marker below ShowAfterBreakingPoints that must be visible for that id;
    // any marker not listed must be hidden.
    const Case cases[] = {
        {8, {M::ShowElasticRegion, M::ShowModule, M::ShowOffsetYieldLimit, M::ShowUpYieldLimit, M::ShowLowYieldLimit,
             M::ShowMaxForce, M::ShowBreakingPoint}},
        {39, {M::ShowElasticRegion, M::ShowMaxForce, M::ShowBreakingPoint}},
        {26, {M::ShowMaxForce, M::ShowBreakingPoint}},
        {71, {M::ShowMaxForce, M::ShowBreakingPoint}},
        {9, {M::ShowMaxForce, M::ShowBreakingPoint}},
    };
    for (const Case& c : cases) {
        RefreshWindow w(c.id, 1);
        w.form.UpdateViewMenu();
        // Only markers below ShowAfterBreakingPoints are checked against the list;
        // ShowAfterBreakingPoints itself must be visible for every id and is checked after the
        // loop.
        for (int m = 0; m < M::ShowAfterBreakingPoints; ++m) {
            const bool expected = std::find(c.shown.begin(), c.shown.end(), m) != c.shown.end();
            EXPECT_EQ(w.Visible(static_cast<M::Marker>(m)), expected) << c.id << " " << M::MarkerItems[m];
        }
        EXPECT_TRUE(w.Visible(M::ShowAfterBreakingPoints));
        // miFindElasticRegion must be visible exactly when the ShowElasticRegion marker is,
        // whichever way the case sets it.
        EXPECT_EQ(w.form.Controls.Visible("miFindElasticRegion"), w.Visible(M::ShowElasticRegion));
        EXPECT_FALSE(w.form.Controls.Visible("miUnits"));
    }
    // Calc kind 16 does not offer the maximum force.
    int delamination = -1;
    // Takes the first id from 0 to 114 whose TestTypeToCalcKind is 16; the ASSERT stops the test
    // if none exists instead of checking some unrelated window.
    for (int id = 0; id < 115 && delamination < 0; ++id)
        if (TestTypeToCalcKind(id) == 16)
            delamination = id;
    ASSERT_GE(delamination, 0);
    RefreshWindow w(delamination, 1);
    w.form.UpdateViewMenu();
    EXPECT_FALSE(w.Visible(M::ShowMaxForce));
}

TEST(TestResultRefresh, CaptionAndInformationWithoutAndWithData)
{
    // With zero points RefreshAll must give the bare caption, leave the count and sensor fields
    // empty, and disable the scheme box and the save button.
    RefreshWindow empty(8, 0);
    empty.form.RefreshAll();
    EXPECT_EQ(empty.form.Controls.Get("FTestResult").Caption, "Диаграмма испытания");
    EXPECT_EQ(empty.form.Controls.Text("edNumPoints"), "");
    EXPECT_EQ(empty.form.Controls.Text("edForceSensor"), "");
    EXPECT_FALSE(empty.form.Controls.Enabled("cbTestScheme"));
    EXPECT_FALSE(empty.form.Controls.Enabled("btSave"));

    RefreshWindow w(8, 1234);
    w.form.specimenParams.Common.SeriesNum.Text = "5";
    w.form.specimenParams.Common.SpecimenNum.Text = "12";
    w.form.startConfig.ForceSensorName = "50 кН";
    w.form.startConfig.DeviceCountPeriod = 0;  // damaged: counts as 100 ms
    w.form.startConfig.SavePeriod = 5000;
    w.form.RefreshAll();
    EXPECT_EQ(w.form.Controls.Get("FTestResult").Caption,
              "Диаграмма испытания. " + w.form.startConfig.GetTestName() + ". Серия: 5. Образец: 12.");
    // Point counts are grouped by threes with a space: 1234 shows as "1 234", in both count
    // fields.
    EXPECT_EQ(w.form.Controls.Text("edNumPoints"), "1 234");
    EXPECT_EQ(w.form.Controls.Text("edChartNumPoints"), "1 234");
    // edSavePeriod shows 100, not SavePeriod's 5000, and the duration is expected from the last
    // tick 12340 with the period 100 that replaces the zero.
    EXPECT_EQ(w.form.Controls.Text("edSavePeriod"), "100");
    EXPECT_EQ(w.form.Controls.Text("edDuration"), TicksToDurationText(12340, 100, 1));
    // The file size stays empty until fileSizeKnown is set.
    EXPECT_EQ(w.form.Controls.Text("edFileSize"), "");
    EXPECT_EQ(w.form.Controls.Text("edForceSensor"), "50 кН");

    // 3 000 000 000 is past the 32-bit signed range, so the size must be kept and grouped as
    // 64-bit.
    w.form.fileSizeKnown = true;
    w.form.fileSize = 3'000'000'000LL;
    w.form.ShowRecordInfo();
    EXPECT_EQ(w.form.Controls.Text("edFileSize"), "3 000 000 000");
}
