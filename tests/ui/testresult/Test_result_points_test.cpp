/*
 * Tests how the result window maps chart positions to point indices, how it keeps manual choices
 * (yield points, elastic region, break) and how it drives the point list through ITestResultView.
 * PointsWindow gives the form ten known points and complete settings except for a specimen that
 * fails recalculation. As a result, each choice that recalculates shows one "Ошибка" box, which
 * the tests script. PointListView records every visibility, refresh, selection and repaint
 * request, so tests can check when the list is shown, raised, refreshed or moved.
 */
#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "support/Scripted_message_boxes.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

// Returns the first type id in 0..114 whose calc kind matches, or -1 if none does.
int PointsTypeOf(int calcKind)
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
        // The form keeps a pointer to data. Declaring data first means it is built before the form
        // and destroyed after it.
        form.shownData = &data;
        form.startConfig.TestTypeId = testType;
        form.startConfig.StrainMeasMode = 1;
        form.startConfig.DeviceCountPeriod = 100;
        form.startConfig.SavePeriod = 10;
        form.specimenParams.Common.SpecimenNum.Text = "1";
        form.specimenParams.Common.SeriesNum.Text = "1";
        // The text slots must be parsed before ShowSpecimenParams displays them.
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
    // At x 3.0 in view 0, the result is index 2, the point at 3 mm. At 3.5, halfway between
    // indices 2 and 3, the earlier index comes back. Views 7 and 15 give -1, and so does a form
    // with no data.
    const Case cases[] = {{0, 3.0, 2}, {0, 3.5, 2}, {1, 7.2, 6}, {7, 50, -1}, {15, 1, -1}};
    for (const Case& c : cases) {
        PointsWindow w(PointsTypeOf(0));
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
    // One error box is expected for each of the two recalculations below.
    boxes.Expect("Ошибка").Expect("Ошибка");
    const TestPoint_2 upper{30, 300, 3, 3};
    const TestPoint_2 lower{40, 250, 4, 4};
    PointsWindow tension(PointsTypeOf(8));
    // For tension, the lower point becomes the physical yield point and is marked as not
    // automatic.
    tension.form.SetManualYieldPoints(true, upper, false, true, lower, false);
    const TensionResult& t = tension.form.testResult.Tension;
    EXPECT_TRUE(t.PhysYieldPoint.Valid);
    EXPECT_EQ(t.PhysYieldPoint.Point, lower);
    EXPECT_FALSE(t.PhysYieldPoint.Auto);

    PointsWindow compr(PointsTypeOf(25));
    // For the compression kind 25, the upper point becomes the yield point instead.
    compr.form.SetManualYieldPoints(true, upper, false, true, lower, false);
    const PlasticComprGost4651Result& c = compr.form.testResult.PlasticComprGost4651;
    EXPECT_TRUE(c.YieldPoint.Valid);
    EXPECT_EQ(c.YieldPoint.Point, upper);
}

TEST(TestResultPoints, AManualRegionStartOnly)
{
    ScriptedMessageBoxes boxes;
    boxes.Expect("Ошибка");
    PointsWindow w(PointsTypeOf(8));
    TangentLine region;
    region.FirstIndex = 2;
    // Only the start is set, so the region keeps LastIndex -1 and is marked manual. A type of calc
    // kind 0 keeps no manual region at all.
    w.form.SetManualElasticRegion(region);
    TangentLine kept;
    ASSERT_TRUE(w.form.GetManualElasticRegion(kept));
    EXPECT_EQ(kept.FirstIndex, 2);
    EXPECT_EQ(kept.LastIndex, -1);
    EXPECT_FALSE(kept.Automatic);
    PointsWindow other(PointsTypeOf(0));
    EXPECT_FALSE(other.form.GetManualElasticRegion(kept));
}

TEST(TestResultPoints, ABreakChosenForATestInMemoryCutsAndRecalculates)
{
    ScriptedMessageBoxes boxes;
    boxes.Expect("Ошибка");
    PointsWindow w(PointsTypeOf(0));
    const TestPoint_2 brk = w.data.GetPoints()[5];
    // The break at index 5 (tick 60) cuts the data to 6 points, and LastPointIndex takes the
    // break's tick.
    w.form.SetBreakPoint(true, brk);
    EXPECT_TRUE(w.form.testResult.BreakPointSet);
    EXPECT_EQ(w.data.GetPointCount(), 6);
    EXPECT_EQ(w.form.testResult.LastPointIndex, brk.Tick);
    EXPECT_EQ(boxes.Pending(), 0);
}

// Without a break, the switch only toggles its check and keeps all 10 points. With a break at
// index 3, turning the switch off cuts the data to 4 points.
TEST(TestResultPoints, AfterBreakSwitchWithoutABreakOnlyChecks)
{
    PointsWindow w(PointsTypeOf(0));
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

namespace {

// The point list as the window shows it: visibility, what was asked of it, and its form.
class PointListView : public ITestResultView {
public:
    // The list is bound to the owning form, and the form reference is kept for RepaintChartNow.
    explicit PointListView(TFTestResult& owner) : list(&owner), owner_(owner) {}
    int ShowModal() override { return mrCancel; }
    void CloseModal(int) override {}
    TFTestChartPoints* PointList() override { return &list; }
    bool IsPointListVisible() const override { return visible; }
    void RaisePointList() override { ++raised; }
    void ShowPointList() override
    {
        visible = true;
        list.Refresh();
        ++shown;
    }
    void HidePointList() override { visible = false; }
    void RefreshPointList() override
    {
        list.Refresh();
        ++refreshed;
    }
    void SelectPointListPoint(int index) override
    {
        selected.push_back(index);
        list.SelectPoint(index);
    }
    // A paint spans the automatic bottom axis from 0 to the first curve's last X.
    void RepaintChartNow() override
    {
        ChartSeries& curve = owner_.Chart1->Series(0);
        if (curve.Count() > 0)
            owner_.Chart1->BottomAxis.SetMinMax(0, curve.At(curve.Count() - 1).X);
        ++repainted;
    }

    TFTestChartPoints list;
    bool visible = false;
    int raised = 0;
    int shown = 0;
    int refreshed = 0;
    int repainted = 0;
    std::vector<int> selected;

private:
    TFTestResult& owner_;
};

}  // namespace

// The first click shows the list once and hands it the data, config, rounding, units, break and
// yield flags. The list then selects the point at the axis middle: (2+6)/2 = 4 mm is index 3. A
// second click raises the list instead of showing it again. Hiding the form hides the list and
// clears the selected point.
TEST(TestResultPoints, TheListOpensWithTheTestAndTheMiddlePointThenComesForward)
{
    PointsWindow w(PointsTypeOf(8));
    PointListView view(w.form);
    w.form.View = &view;
    w.form.chartView = 0;
    w.form.Chart1->BottomAxis.Minimum = 2;
    w.form.Chart1->BottomAxis.Maximum = 6;
    const TestPoint_2 brk = w.data.GetPoints()[8];
    w.form.testResult.SetBreakPoint(&brk);
    w.form.testResult.Tension.UpperYieldPoint = {true, w.data.GetPoints()[2], false};
    w.form.btTestChartPointsClick();
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(view.list.PointData, &w.data);
    EXPECT_EQ(view.list.StartConfig, &w.form.startConfig);
    EXPECT_NE(view.list.Rounding, nullptr);
    EXPECT_NE(view.list.ResultUnits, nullptr);
    EXPECT_TRUE(view.list.ElasticRegionAllowed);
    EXPECT_TRUE(view.list.BreakSet);
    EXPECT_EQ(view.list.BreakPoint, brk);
    EXPECT_TRUE(view.list.UpYieldSet);
    EXPECT_FALSE(view.list.UpYieldAuto);
    EXPECT_EQ(view.list.UpYieldPoint, w.data.GetPoints()[2]);
    // 10 points give 12 rows. After the cut to 4 points further down, the count is 6.
    EXPECT_EQ(view.list.RowCount(), 12);
    // Displacement 4 mm in the middle of the axis is the fourth point.
    ASSERT_EQ(view.selected, std::vector<int>{3});
    EXPECT_EQ(view.list.GetSelectedIndex(), 3);

    w.form.btTestChartPointsClick();
    EXPECT_EQ(view.shown, 1);
    EXPECT_EQ(view.raised, 1);
    w.form.FormHide();
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(w.form.hasSelectedPoint);
}

TEST(TestResultPoints, AnotherViewMovesTheOpenListToTheMiddleOfItsBottomAxis)
{
    struct Case {
        int position;  // in "Вид диаграммы"
        bool listOpen;
        std::vector<int> selected;
    };
    // P(t) spans 0..10 s: 5 s is the fifth point. P(l) spans 0..10 mm: 5 mm is the fifth point.
    const Case cases[] = {{2, true, {3, 4}}, {1, true, {3, 4}}, {2, false, {3}}};
    for (const Case& c : cases) {
        PointsWindow w(PointsTypeOf(8));
        PointListView view(w.form);
        w.form.View = &view;
        w.form.chartView = 0;
        w.form.SetupChart();
        // The axis is set after SetupChart so that the first selection is the middle of 2..6,
        // which is index 3.
        w.form.Chart1->BottomAxis.SetMinMax(2, 6);
        w.form.btTestChartPointsClick();
        if (!c.listOpen) {
            view.visible = false;
        }
        w.form.Controls.SetItemIndexFromView("cbView", c.position, "");
        w.form.cbViewSelect();
        EXPECT_EQ(view.selected, c.selected) << c.position << " " << c.listOpen;
        EXPECT_EQ(view.repainted, c.listOpen ? 1 : 0) << c.position;
    }
}

// Kind 8 fills both yield slots, kind 25 only the upper and kind 0 neither. LowYieldSet starts
// true to prove the click clears it.
TEST(TestResultPoints, YieldSlotsOfTheListPerKind)
{
    struct Case {
        int kind;
        bool upper;
        bool lower;
    };
    const Case cases[] = {{8, true, true}, {25, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        PointsWindow w(PointsTypeOf(c.kind));
        PointListView view(w.form);
        w.form.View = &view;
        const TestPoint_2 p = w.data.GetPoints()[4];
        w.form.testResult.Tension.UpperYieldPoint = {true, p, true};
        w.form.testResult.Tension.LowerYieldPoint = {true, p, true};
        w.form.testResult.PlasticComprGost4651.YieldPoint.Set(p);
        w.form.testResult.PlasticComprGost4651.LowerYieldPoint.Set(p);
        view.list.LowYieldSet = true;
        w.form.btTestChartPointsClick();
        EXPECT_EQ(view.list.UpYieldSet, c.upper) << c.kind;
        EXPECT_EQ(view.list.LowYieldSet, c.lower) << c.kind;
        EXPECT_EQ(view.list.UpYieldPoint, c.upper ? p : TestPoint_2()) << c.kind;
    }
}

// A choice in the list recalculates, and the list follows while it is shown, not while hidden.
TEST(TestResultPoints, TheListFollowsACutOnlyWhileShown)
{
    // While the list is hidden, the cut refreshes nothing and the list keeps 12 rows. Once it is
    // shown, the next cut refreshes it once and leaves 6 rows.
    PointsWindow w(PointsTypeOf(0));
    PointListView view(w.form);
    w.form.View = &view;
    w.form.btTestChartPointsClick();
    view.visible = false;
    w.form.testResult.SetBreakPoint(&w.data.GetPoints()[3]);
    w.form.miAfterBreakingPointsClick();  // on, nothing to reload
    w.form.miAfterBreakingPointsClick();  // off: cut, list hidden
    EXPECT_EQ(view.refreshed, 0);
    EXPECT_EQ(view.list.RowCount(), 12);
    view.visible = true;
    w.form.miAfterBreakingPointsClick();
    w.form.miAfterBreakingPointsClick();
    EXPECT_EQ(view.refreshed, 1);
    EXPECT_EQ(view.list.RowCount(), 6);
}

// A double click at 7.2 in view 1 shows the list and selects index 6, the point at 7 mm. A form
// without data shows nothing.
TEST(TestResultPoints, ADoubleClickOpensTheListAtThePoint)
{
    PointsWindow w(PointsTypeOf(0));
    PointListView view(w.form);
    w.form.View = &view;
    w.form.chartView = 1;
    w.form.Chart1DblClick(7.2);
    EXPECT_TRUE(view.visible);
    ASSERT_FALSE(view.selected.empty());
    EXPECT_EQ(view.selected.back(), 6);
    TFTestResult empty;
    PointListView none(empty);
    empty.View = &none;
    empty.Chart1DblClick(1);
    EXPECT_FALSE(none.visible);
}
