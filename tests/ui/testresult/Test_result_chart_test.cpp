/*
 * Tests how the result window builds and paints its chart from a TestData of scripted points.
 * ChartWindow points form.shownData at its own data and sets the start configuration. Show stores
 * chartView and calls SetupChart, which offers the views in cbView, may replace the stored view
 * and fills the series. Paint gives the chart a fixed plot rectangle and axis ranges, then runs
 * Chart1AfterDraw, which draws the selected-point markers onto Chart1->Canvas. Other tests call
 * FillChartSeries directly or the static PlacePointList.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/Const.h"
#include "support/Result_grid_window.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// The first test type whose specimen block is of the kind.
int TypeOfSpecimenKind(int kind)
{
    // Scans ids 0..114 and returns the first whose specimen kind matches, or -1 when none does.
    for (int id = 0; id < 115; ++id)
        if (TestTypeToSpecimenParamsKind(id) == kind)
            return id;
    return -1;
}

// data is declared before form, so it is destroyed after the form that keeps a pointer to it.
struct ChartWindow {
    TestData data;
    TFTestResult form;

    // Points at ticks 100, 200, ... with force 10·i N, displacement i mm, deformation 0.1·i mm.
    ChartWindow(int testType, int strainMode, int points)
    {
        for (int i = 1; i <= points; ++i)
            data.AddPoint(TestPoint_2{static_cast<uint32_t>(i * 100), 10.0f * i, 1.0f * i, 0.1f * i});
        form.shownData = &data;
        form.startConfig.TestTypeId = testType;
        form.startConfig.StrainMeasMode = strainMode;
        // A period of 10 ms per tick puts point i, at tick 100·i, at i seconds.
        form.startConfig.DeviceCountPeriod = 10;
    }
    ChartSeries& Series(int i) { return form.Chart1->Series(i); }
    void Show(int view)
    {
        form.chartView = view;
        form.SetupChart();
    }
    // Lays the chart out as a view would, then raises the paint's end.
    void Paint()
    {
        // Fixed pixel extents and 0..100 ranges on both axes give every point a pixel position for
        // the markers.
        form.Chart1->SetPlotRect({50, 10, 650, 410});
        for (ChartAxis* axis : {&form.Chart1->BottomAxis, &form.Chart1->LeftAxis}) {
            axis->SetMinMax(0, 100);
        }
        form.Chart1->BottomAxis.SetPixelExtent(50, 650);
        form.Chart1->LeftAxis.SetPixelExtent(10, 410);
        form.Chart1AfterDraw();
    }
};

// The first test type whose specimen block is kind 0; the tension cases below use it.
const int kTension = TypeOfSpecimenKind(0);

}  // namespace

TEST(TestResultChart, OfferedViewsAndTheStoredViewReplaced)
{
    struct Case {
        int strainMode;
        int stored;
        std::vector<std::string> names;
        int shown;
    };
    // chartView holds a view number, not a position in cbView: in strain mode 0 the three names
    // are views 0, 2 and 4. A stored 4 is therefore kept, while a stored 5 is not offered and
    // falls back to 0.
    const Case cases[] = {
        {0, 5, {"P(L)", "P(t)", "L(t)"}, 0},
        {0, 4, {"P(L)", "P(t)", "L(t)"}, 4},
        {1, 5, {"P(L)", "P(l)", "P(t)", "P(L),P(l)", "L(t)", "l(t)", "l(L)", "P(ε)", "σ(ε)"}, 5},
    };
    for (const Case& c : cases) {
        ChartWindow w(kTension, c.strainMode, 3);
        w.Show(c.stored);
        EXPECT_EQ(w.form.Controls.Get("cbView").Items.Items(), c.names);
        EXPECT_EQ(w.form.chartView, c.shown);
        EXPECT_EQ(w.form.GetSelectedChartView(), c.shown);
    }
    // The cracked-beam type offers its own six views; a stored 0 is not among them and becomes 10,
    // the first of them.
    ChartWindow beam(38, 1, 3);
    beam.Show(0);
    EXPECT_EQ(beam.form.Controls.Get("cbView").Items.Items(),
              (std::vector<std::string>{"P(f)", "σ(f)", "KQ(f)", "P(t)", "f(t)", "D(t)"}));
    EXPECT_EQ(beam.form.chartView, 10);
}

TEST(TestResultChart, ViewChoiceRedrawsTheCurves)
{
    ChartWindow w(kTension, 1, 4);
    w.Show(0);
    ASSERT_EQ(w.Series(0).Count(), 4u);
    // View 0 plots force against displacement, so point 4 is at (4 mm, 40 N).
    EXPECT_EQ(w.Series(0).At(3), (ChartSeries::Point{4, 40}));
    // Item index 4 is "L(t)" in strain mode 1, and selecting it sets chartView to 4 as well.
    w.form.Controls.SetItemIndexFromView("cbView", 4, "L(t)");
    w.form.cbViewSelect();
    EXPECT_EQ(w.form.chartView, 4);
    // Time = tick × 10 ms.
    EXPECT_EQ(w.Series(0).At(1), (ChartSeries::Point{2, 2}));
}

TEST(TestResultChart, CurvesEndAtTheStrainStopPerView)
{
    struct Case {
        int view;
        std::size_t first;
        std::size_t second;
    };
    // Strain stop at tick 500 of ten points.
    const Case cases[] = {{0, 10, 0}, {1, 5, 0}, {2, 10, 0}, {3, 10, 5}, {4, 10, 0}, {5, 5, 0}, {6, 5, 0}};
    for (const Case& c : cases) {
        ChartWindow w(kTension, 1, 10);
        w.form.testResult.StrainStopPointSet = true;
        w.form.testResult.StrainStopPoint.Tick = 500;
        w.Show(c.view);
        EXPECT_EQ(w.Series(0).Count(), c.first) << c.view;
        EXPECT_EQ(w.Series(1).Count(), c.second) << c.view;
    }
}

TEST(TestResultChart, RelativeStrainNeedsLengthStrainAndArea)
{
    struct Case {
        int view;
        int strainMode;
        const char* length;
        const char* diameter;
        std::size_t count;
    };
    // View 7 needs strain mode 1 and a gauge length L0; view 8 also needs the round specimen's
    // diameter so that an area exists. Any missing input leaves the series empty.
    const Case cases[] = {
        {7, 1, "50", "", 3}, {7, 1, "", "", 0},  {7, 0, "50", "", 0},
        {8, 1, "50", "5", 3}, {8, 1, "50", "", 0}, {8, 1, "", "5", 0},
    };
    for (const Case& c : cases) {
        ChartWindow w(kTension, c.strainMode, 3);
        PlasticTensionSpecimenStrParams& s = w.form.specimenParams.PlasticTensionParams;
        s.SpecimenShape = 1;
        TypeSlot(s.L0, c.length);
        TypeSlot(s.RoundShape.Diameter, c.diameter);
        w.form.chartView = c.view;
        w.form.FillChartSeries();
        ASSERT_EQ(w.Series(0).Count(), c.count) << c.view << c.length << c.diameter;
        if (c.count == 0)
            continue;
        // 0.3 mm of 50 mm is 0.6 %.
        EXPECT_NEAR(w.Series(0).At(2).X, 0.6, 1e-5);
        long double area = 0;
        // GetArea succeeds only in the view 8 cases, since only those type a diameter; view 7 then
        // plots the 30 N force unchanged as Y.
        ASSERT_EQ(w.form.specimenParams.GetArea(area, kTension), c.view == 8);
        EXPECT_NEAR(w.Series(0).At(2).Y, c.view == 8 ? 30 / static_cast<double>(area) : 30, 1e-4);
    }
}

TEST(TestResultChart, TimeAxisInMinutesBelowAnHour)
{
    struct Case {
        uint32_t lastTick;
        bool minutesSeconds;
    };
    // A period of 10 ms: 359 990 ticks are 3 599.9 s.
    const Case cases[] = {{359990, true}, {360000, false}, {400000, false}};
    for (const Case& c : cases) {
        ChartWindow w(kTension, 0, 0);
        // The constructor adds no points here, so this single point decides the time span.
        w.data.AddPoint(TestPoint_2{c.lastTick, 1, 1, 0});
        w.Show(2);
        // 360 000 ticks are exactly 3 600 s, and from there on the axis switches to hours and
        // minutes.
        EXPECT_EQ(w.form.timeAxisMinSec, c.minutesSeconds) << c.lastTick;
        EXPECT_EQ(w.form.Chart1->BottomAxis.Title, c.minutesSeconds ? "Время, мин:сек" : "Время, час:мин");
    }
}

TEST(TestResultChart, CrackedBeamViewsNeedACrackInsideTheHeight)
{
    struct Case {
        const char* crack;
        std::size_t count;
    };
    // With a height of 10, a crack of 5 is inside. A crack of 10 equals the height, 12 exceeds it,
    // and an empty crack gives no value, so none of those three draws a curve.
    const Case cases[] = {{"5", 3}, {"10", 0}, {"12", 0}, {"", 0}};
    for (const Case& c : cases) {
        for (int view : {11, 12}) {
            ChartWindow w(38, 1, 3);
            NerithBendingSpecimenStrParams& s = w.form.specimenParams.NerithBendingParams;
            TypeSlot(s.Height, "10");
            TypeSlot(s.Width, "4");
            TypeSlot(s.Lever, "100");
            TypeSlot(w.form.testResult.NerithBending.EndSpecimenParams.EndCrackLen, c.crack);
            w.Show(view);
            ASSERT_EQ(w.Series(0).Count(), c.count) << c.crack << " " << view;
            // Only the stress view's value is checked here; view 12's value is checked in the next
            // test.
            if (c.count == 0 || view == 12)
                continue;
            // M = 100 mm × 30 N; Zn = (10 − 5)² × 4 / 6.
            EXPECT_NEAR(w.Series(0).At(2).Y, 3000 / (25.0 * 4 / 6), 1e-3);
            EXPECT_EQ(w.Series(0).At(2).X, 3);
        }
    }
}

TEST(TestResultChart, CrackedBeamCurvesInTheStressUnitWithTheLeverMoment)
{
    struct Case {
        int view;
        int strengthUnit;
        const char* leverMoment;
        double y;  // at the third point, 30 N at 3 mm
        const char* left;
    };
    // H = 10, B = 4, a = 5, lever 100 mm: M = 3000 N·mm (3600 with a lever moment of 600);
    // Zn = 5² × 4 / 6 mm³, so σ = 180 МПа (216); θ = π/4 and
    // Y = √(0.02) × (0.923 + 0.199 × (1 − √2/2)⁴) / (√2/2 × 4 × 100 / 6) = 0.00277339351.
    const Case cases[] = {
        {11, 2, "", 180, "Напряжение, МПа"},
        {11, 1, "", 180000, "Напряжение, кПа"},
        {11, 2, "600", 216, "Напряжение, МПа"},
        {12, 1, "", 3000 * 0.00277339351, "Коэф. интенсивности напряжений, МПа·√м"},
        {12, 2, "600", 3600 * 0.00277339351, "Коэф. интенсивности напряжений, МПа·√м"},
    };
    for (const Case& c : cases) {
        ChartWindow w(38, 1, 3);
        // Strength unit 1 gives kPa, so the same 180 MPa reads 180 000; the stress-intensity view
        // keeps MPa·√m in both units.
        w.form.units.StrengthUnit = c.strengthUnit;
        NerithBendingSpecimenStrParams& s = w.form.specimenParams.NerithBendingParams;
        TypeSlot(s.Height, "10");
        TypeSlot(s.Width, "4");
        TypeSlot(s.Lever, "100");
        TypeSlot(s.LeverMoment, c.leverMoment);
        TypeSlot(w.form.testResult.NerithBending.EndSpecimenParams.EndCrackLen, "5");
        w.Show(c.view);
        ASSERT_EQ(w.Series(0).Count(), 3u) << c.view << " " << c.strengthUnit;
        // The tolerance is relative, 1e-5 of the expected value, so cases of any magnitude can
        // share it.
        EXPECT_NEAR(w.Series(0).At(2).Y, c.y, std::fabs(c.y) * 1e-5) << c.view << " " << c.strengthUnit;
        EXPECT_EQ(w.form.Chart1->LeftAxis.Title, c.left);
        EXPECT_EQ(w.form.Chart1->BottomAxis.Title, "Прогиб, мм");
    }
}

TEST(TestResultChart, SelectedPointHighlightPerView)
{
    struct Case {
        int view;
        uint32_t tick;
        std::vector<uint32_t> markerColors;
    };
    // Colour values as the canvas records them for this test's expectations.
    const uint32_t red = 0x0000FF;
    const uint32_t blue = 0xFF0000;
    // Strain stop at tick 200.
    const Case cases[] = {
        {1, 100, {red}}, {1, 300, {}}, {3, 100, {blue, red}}, {3, 300, {red}}, {0, 300, {red}},
    };
    for (const Case& c : cases) {
        ChartWindow w(kTension, 1, 3);
        w.form.testResult.StrainStopPointSet = true;
        w.form.testResult.StrainStopPoint.Tick = 200;
        w.Show(c.view);
        const TestPoint_2 point = w.data.GetPoints()[c.tick / 100 - 1];
        w.form.SetSelectedPoint(&point);
        w.Paint();
        std::vector<uint32_t> colors;
        for (const ChartCanvas::Shape& s : w.form.Chart1->Canvas.Shapes)
            if (s.Kind == ChartCanvas::ShapeKind::Ellipse) {
                // Each marker is a filled ellipse 5 pixels wide; the colours are collected in
                // drawing order.
                EXPECT_EQ(s.X2 - s.X1, 5);
                EXPECT_TRUE(s.Filled);
                colors.push_back(s.BrushColor);
            }
        EXPECT_EQ(colors, c.markerColors) << c.view << " " << c.tick;
        // Clearing the selection must remove every marker on the next paint.
        w.form.SetSelectedPoint(nullptr);
        w.Paint();
        for (const ChartCanvas::Shape& s : w.form.Chart1->Canvas.Shapes)
            EXPECT_NE(s.Kind, ChartCanvas::ShapeKind::Ellipse);
    }
}

TEST(TestResultChart, PointListPlacementBesideTheWindow)
{
    using R = TFTestResult::ScreenRect;
    struct Case {
        R window;
        int listWidth;
        int screen;
        R newWindow;
        R list;
    };
    // Rectangles read as left, top, width, height: the first list starts at 800 = 100 + 700 and
    // ends at 1200, within the 1280 screen.
    const Case cases[] = {
        // Room on the right.
        {{100, 50, 700, 600}, 400, 1280, {100, 50, 700, 600}, {800, 50, 400, 600}},
        // Neither fits: the window to the left edge, the list to the right edge.
        {{300, 20, 900, 700}, 400, 1280, {0, 20, 900, 700}, {880, 20, 400, 700}},
        // Both fit once the window moves left.
        {{600, 20, 700, 500}, 400, 1280, {180, 20, 700, 500}, {880, 20, 400, 500}},
        // Exactly room on the right: the window stays.
        {{100, 50, 700, 600}, 480, 1280, {100, 50, 700, 600}, {800, 50, 480, 600}},
        // Both exactly fit: the window goes to the left edge by the third rule.
        {{500, 20, 880, 500}, 400, 1280, {0, 20, 880, 500}, {880, 20, 400, 500}},
    };
    for (const Case& c : cases) {
        R window;
        R list;
        TFTestResult::PlacePointList(c.window, c.listWidth, c.screen, window, list);
        EXPECT_EQ(window, c.newWindow);
        EXPECT_EQ(list, c.list);
    }
}

// The chart's axes scale themselves with 5 pixels free at both ends (a marker on the highest point
// is not cut by the border), also after a fixed range; the two curves mark their points with
// 2 x 2 squares.
TEST(TestResultChart, AutomaticAxesWithFivePixelOffsetsAndTwoPixelPointSquares)
{
    // A fixed 0..10 range is set before Show, so the test checks that setting up the chart makes
    // the axes automatic again.
    ChartWindow w(kTension, 1, 3);
    w.form.Chart1->LeftAxis.SetMinMax(0, 10);
    w.Show(1);
    for (const ChartAxis* axis : {&w.form.Chart1->LeftAxis, &w.form.Chart1->BottomAxis}) {
        EXPECT_TRUE(axis->Automatic);
        EXPECT_EQ(axis->MinimumOffset, 5);
        EXPECT_EQ(axis->MaximumOffset, 5);
    }
    EXPECT_EQ(w.Series(0).PointSize, 2);
    EXPECT_EQ(w.Series(1).PointSize, 2);
}
