#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "support/Scripted_message_boxes.h"
#include "ui/testresult/Test_result_form.h"

namespace {

int TypeOf(int calcKind)
{
    for (int id = 0; id < 115; ++id)
        if (TestTypeToCalcKind(id) == calcKind)
            return id;
    return -1;
}

// Ten points at ticks 10, 20, ... (record period 10 ticks of 100 ms), displacement and deformation i mm.
struct PointsWindow {
    TestData data;
    TFTestResult form;

    explicit PointsWindow(int testType)
    {
        for (int i = 1; i <= 10; ++i)
            data.AddPoint(TestPoint_2{static_cast<uint32_t>(10 * i), 100.0f * i, 1.0f * i, 1.0f * i});
        form.shownData = &data;
        form.startConfig.TestTypeId = testType;
        form.startConfig.StrainMeasMode = 1;
        form.startConfig.DeviceCountPeriod = 100;
        form.startConfig.SavePeriod = 10;
        form.specimenParams.Common.SpecimenNum.Text = "1";
        form.specimenParams.Common.SeriesNum.Text = "1";
        form.specimenParams.Parse();
        form.ShowSpecimenParams();
        form.ShowDescription();
    }
};

}  // namespace

TEST(TestResultPoints, BottomAxisValueToPointIndexPerView)
{
    struct Case {
        int view;
        double x;
        int index;
    };
    const Case cases[] = {{0, 3.0, 2}, {0, 3.5, 2}, {1, 7.2, 6}, {7, 50, -1}, {15, 1, -1}};
    for (const Case& c : cases) {
        PointsWindow w(TypeOf(0));
        w.form.chartView = c.view;
        EXPECT_EQ(w.form.ChartXToPointIndex(c.x), c.index) << c.view << " " << c.x;
    }
    TFTestResult empty;
    EXPECT_EQ(empty.ChartXToPointIndex(1), -1);
}

// The recalculation each choice starts finds the specimen incomplete and says so.
TEST(TestResultPoints, ManualYieldPointsByKind)
{
    ScriptedMessageBoxes boxes;
    boxes.Expect("Ошибка").Expect("Ошибка");
    const TestPoint_2 upper{30, 300, 3, 3};
    const TestPoint_2 lower{40, 250, 4, 4};
    PointsWindow tension(TypeOf(8));
    tension.form.SetManualYieldPoints(true, upper, false, true, lower, false);
    const TensionResult& t = tension.form.testResult.Tension;
    EXPECT_TRUE(t.PhysYieldPoint.Valid);
    EXPECT_EQ(t.PhysYieldPoint.Point, lower);
    EXPECT_FALSE(t.PhysYieldPoint.Auto);

    PointsWindow compr(TypeOf(25));
    compr.form.SetManualYieldPoints(true, upper, false, true, lower, false);
    const PlasticComprGost4651Result& c = compr.form.testResult.PlasticComprGost4651;
    EXPECT_TRUE(c.YieldPoint.Valid);
    EXPECT_EQ(c.YieldPoint.Point, upper);
}

TEST(TestResultPoints, AManualRegionStartOnly)
{
    ScriptedMessageBoxes boxes;
    boxes.Expect("Ошибка");
    PointsWindow w(TypeOf(8));
    TangentLine region;
    region.FirstIndex = 2;
    w.form.SetManualElasticRegion(region);
    TangentLine kept;
    ASSERT_TRUE(w.form.GetManualElasticRegion(kept));
    EXPECT_EQ(kept.FirstIndex, 2);
    EXPECT_EQ(kept.LastIndex, -1);
    EXPECT_FALSE(kept.Automatic);
    PointsWindow other(TypeOf(0));
    EXPECT_FALSE(other.form.GetManualElasticRegion(kept));
}

TEST(TestResultPoints, ABreakChosenForATestInMemoryCutsAndRecalculates)
{
    ScriptedMessageBoxes boxes;
    boxes.Expect("Ошибка");
    PointsWindow w(TypeOf(0));
    const TestPoint_2 brk = w.data.GetPoints()[5];
    w.form.SetBreakPoint(true, brk);
    EXPECT_TRUE(w.form.testResult.BreakPointSet);
    EXPECT_EQ(w.data.GetPointCount(), 6);
    EXPECT_EQ(w.form.testResult.LastPointIndex, brk.Tick);
    EXPECT_EQ(boxes.Pending(), 0);
}

TEST(TestResultPoints, AfterBreakSwitchWithoutABreakOnlyChecks)
{
    PointsWindow w(TypeOf(0));
    w.form.miAfterBreakingPointsClick();
    EXPECT_TRUE(w.form.Controls.Checked("miAfterBreakingPoints"));
    EXPECT_EQ(w.data.GetPointCount(), 10);
    w.form.miAfterBreakingPointsClick();
    EXPECT_EQ(w.data.GetPointCount(), 10);
    w.form.testResult.SetBreakPoint(&w.data.GetPoints()[3]);
    w.form.miAfterBreakingPointsClick();  // on
    w.form.miAfterBreakingPointsClick();  // off: cut
    EXPECT_EQ(w.data.GetPointCount(), 4);
}
