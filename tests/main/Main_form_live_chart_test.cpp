/*
 * Checks the main window's live chart through the MainFormTest fixture. It covers which views the
 * view list offers for each strain mode, which point fields each view plots and in which units,
 * where the strain curves stop, how a change of view redraws, and the axis titles. It also covers
 * the switch of the time axis to hours, the time labels, the zero lines painted after each draw
 * and the scale dialog. Points reach the chart in two ways: appended to TestData followed by
 * AddPointsToChart with the first new index, or through ProcessNewTestData with a snapshot, as the
 * timer does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Scripted_param_page_dialogs.h"

// The live chart of the window: which views it offers, what each draws, the strain stop, a change
// of view and the time axis after one hour.
namespace {

class LiveChartTest : public MainFormTest {
protected:
    // Builds ticks 0..last inclusive, so Points(3) gives four points. After the tick itself, each
    // field grows by 1000, 0.5 and 0.1 per tick, so a test can work out a plotted value from its
    // index: tick 2 carries 2000, 1.0 and 0.2.
    TestPointList Points(uint32_t last)
    {
        TestPointList points;
        for (uint32_t tick = 0; tick <= last; ++tick)
            points.push_back({tick, 1000.0f * tick, 0.5f * tick, 0.1f * tick});
        return points;
    }
    // The points join the window's list, then the chart, as a tick records them.
    void Add(const TestPointList& points)
    {
        // The list size before appending is the index of the first new point, which
        // AddPointsToChart takes so that only the appended points are drawn; read after the loop
        // it would point past them all.
        const std::size_t first = Form().TestData.GetPoints().size();
        for (const TestPoint_2& p : points)
            Form().TestData.AddPoint(p);
        Form().AddPointsToChart(first);
    }
    // Collects the X values of one chart series in drawing order.
    std::vector<double> Xs(int series)
    {
        std::vector<double> xs;
        const ChartSeries& s = Form().Chart1.Series(series);
        for (std::size_t i = 0; i < s.Count(); ++i)
            xs.push_back(s.At(i).X);
        return xs;
    }
    // Sets the strain measurement mode in both places the window keeps it, plus a count period of
    // 100, before a test fills the view list or draws.
    void Measured(int mode)
    {
        Form().Strain.StrainMeasMode = mode;
        Form().StartTestConfig.StrainMeasMode = mode;
        Form().StartTestConfig.DeviceCountPeriod = 100;
    }
};

TEST_F(LiveChartTest, WithoutStrainOnlyTheViewsWithoutItAreOffered)
{
    Measured(0);
    Form().TestConfig.ChartView = 1;
    Form().FillChartViewList();
    Form().SelectChartView();
    // With strain mode 0 only three views are listed, so the chosen view 1 is not on offer and
    // SelectChartView falls back to view 0.
    EXPECT_EQ(view.Controls["cbView"].Items, StringList({"P(L)", "P(t)", "L(t)"}));
    EXPECT_EQ(Form().TestConfig.ChartView, 0);
    Measured(2);
    Form().TestConfig.ChartView = 8;
    Form().FillChartViewList();
    Form().SelectChartView();
    // Mode 2 offers nine views, and view 8 is selected by its list text.
    EXPECT_EQ(view.Controls["cbView"].Items.Count(), 9);
    EXPECT_EQ(view.Text("cbView"), "σ(ε)");
}

TEST_F(LiveChartTest, EachViewDrawsItsValuesInTheChosenUnits)
{
    Measured(1);
    Form().Units.ForceUnit = 3;  // kN
    Form().TestConfig.ChartView = 2;
    Add(Points(3));
    // View 2 plots the fourth point field on X and force on Y. X grows by 0.1 per tick, and tick 3
    // carries 3000 N, shown as 3 with kN chosen.
    const std::vector<double> xs = Xs(0);
    ASSERT_EQ(xs.size(), 4u);
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], 0.1 * static_cast<double>(i), 1e-12);
    EXPECT_DOUBLE_EQ(Form().Chart1.Series(0).At(3).Y, 3);
    // Both the series and the window's points are cleared, so the next Add starts again at index
    // 0.
    Form().Chart1.Series(0).Clear();
    Form().TestData.ClearPoints();
    Form().TestConfig.ChartView = 6;
    Add(Points(2));
    // View 6 plots the third field against the fourth: at tick 2 these are 0.5 × 2 = 1 and 0.1 × 2
    // = 0.2.
    EXPECT_DOUBLE_EQ(Form().Chart1.Series(0).At(2).X, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(Form().Chart1.Series(0).At(2).Y), 0.2f);
}

TEST_F(LiveChartTest, StrainCurvesEndAtTheStrainStopAndTheDisplacementCurveGoesOn)
{
    Measured(1);
    Form().Recorder.StrainStopValid = true;
    Form().Recorder.StrainStopPoint = {5, 5000, 2.5f, 0.5f};
    Form().TestConfig.ChartView = 3;
    // Ticks 0..10 put eleven points on series 0, while series 1 ends at the strain stop tick 5,
    // that is six points for ticks 0..5.
    Add(Points(10));
    EXPECT_EQ(Form().Chart1.Series(0).Count(), 11u);
    EXPECT_EQ(Form().Chart1.Series(1).Count(), 6u);
    // Later ticks add nothing more to the strain curve.
    Add({TestPoint_2{11, 1, 1, 1}});
    EXPECT_EQ(Form().Chart1.Series(1).Count(), 6u);
    EXPECT_EQ(Form().Chart1.Series(0).Count(), 12u);
    // The displacement curve is drawn from the window's points, the strain curve up to the stop.
    EXPECT_EQ(Form().Chart1.Series(0).At(11), (ChartSeries::Point{1, 1}));
    // Index 5 of the strain series is tick 5, with the fourth field 0.5 on X against the force
    // 5000 on Y.
    EXPECT_EQ(Form().Chart1.Series(1).At(5), (ChartSeries::Point{0.5, 5000}));
}

TEST_F(LiveChartTest, RelativeStrainNeedsTheInitialLength)
{
    Measured(1);
    Form().StartTestConfig.TestTypeId = 8;
    Form().TestConfig.ChartView = 7;
    Add(Points(3));
    // Test type 8 with view 7 leaves the series empty, whatever points arrive.
    EXPECT_EQ(Form().Chart1.Series(0).Count(), 0u);
}

TEST_F(LiveChartTest, AChangeOfViewDrawsTheWholeTestAgain)
{
    Measured(0);
    Form().TestConfig.ChartView = 0;
    // The points go straight into TestData here, so the chart is first drawn in full from index 0
    // before the view changes.
    for (const TestPoint_2& p : Points(4))
        Form().TestData.AddPoint(p);
    Form().FillChartViewList();
    Form().AddPointsToChart(0);
    view.SetText("cbView", "L(t)");
    const int redraws = view.Redraws;
    // The handler maps the list text L(t) to view 4 and redraws all five points. Y at tick 4 is
    // the third field, 0.5 × 4 = 2, and the view's redraw counter must rise.
    Form().cbViewSelect();
    EXPECT_EQ(Form().TestConfig.ChartView, 4);
    EXPECT_EQ(Form().Chart1.Series(0).Count(), 5u);
    EXPECT_DOUBLE_EQ(Form().Chart1.Series(0).At(4).Y, 2);
    EXPECT_GT(view.Redraws, redraws);
}

TEST_F(LiveChartTest, TheAxesFollowTheChosenViewOfACrackedBeamTest)
{
    struct Case {
        int view;
        const char* left;
        const char* bottom;
        double bottomIncrement;
    };
    const Case cases[] = {
        {13, "Прогиб, мм", "Время, мин:сек", 1},
        {14, "Раскрытие трещины, мм", "Время, мин:сек", 1},
        {10, "Усилие, Н", "Прогиб, мм", 0.001},
    };
    for (const Case& c : cases) {
        TFMainKestrovaleMorvane& f = Form();
        f.TestConfig.TestType = 38;
        f.Strain.StrainMeasMode = 1;
        f.Units.ForceUnit = 0;
        f.TimeAxisInSeconds = true;
        // Scale is reset on each pass so that no range from a previous case carries over; only the
        // view differs between cases.
        f.Scale.Reset();
        f.TestConfig.ChartView = c.view;
        f.SetupChartAxes();
        EXPECT_EQ(f.Chart1.LeftAxis.Title, c.left) << c.view;
        EXPECT_EQ(f.Chart1.BottomAxis.Title, c.bottom) << c.view;
        // The time views step the bottom axis by 1, and view 10, with deflection at the bottom,
        // steps it by 0.001.
        EXPECT_DOUBLE_EQ(f.Chart1.BottomAxis.Increment, c.bottomIncrement) << c.view;
    }
}

TEST_F(LiveChartTest, TheFirstPointAfterOneHourSwitchesTheTimeAxisToHours)
{
    Measured(0);
    TFMainKestrovaleMorvane& f = Form();
    f.TestConfig.ChartView = 2;
    // With a measure period of 100, tick 36000 is 3600 s, the first point of the second hour. Tick
    // 35999 is 3599.9 s and keeps the axis in seconds.
    f.TestData.MeasurePeriod = 100;
    f.StartTestConfig.SavePeriod = 100;
    ASSERT_TRUE(f.Recorder.File.Create(dir.File("t.dat")));
    // Begin is called on a freshly created file before any snapshot is processed.
    f.Recorder.Begin(dir.File("t.dat"));
    f.TimeAxisInSeconds = true;
    f.SetupChartAxes();
    const std::string minutes = f.Chart1.BottomAxis.Title;
    // An automatic time axis steps by a second, then by a minute.
    EXPECT_EQ(f.Chart1.BottomAxis.Increment, 1);
    TestData snapshot;
    snapshot.AddPoint({35999, 1, 1, 0});
    f.ProcessNewTestData(snapshot);
    EXPECT_TRUE(f.TimeAxisInSeconds);
    snapshot.ClearPoints();
    snapshot.AddPoint({36000, 2, 1, 0});
    f.ProcessNewTestData(snapshot);
    EXPECT_FALSE(f.TimeAxisInSeconds);
    // Switching to hours changes the axis title and steps the axis by 60 instead of 1.
    EXPECT_NE(f.Chart1.BottomAxis.Title, minutes);
    EXPECT_EQ(f.Chart1.BottomAxis.Increment, 60);
    // The values stay in seconds.
    EXPECT_DOUBLE_EQ(f.Chart1.Series(0).At(f.Chart1.Series(0).Count() - 1).X, 3600);
}

TEST_F(LiveChartTest, TimeLabelsShowMinutesAndSecondsThenHoursAndMinutes)
{
    TFMainKestrovaleMorvane& f = Form();
    const auto label = [&f](const ChartAxis& axis, const std::string& text) {
        std::string shown = text;
        // The handler rewrites the label text in place, and the lambda returns what the chart
        // would show.
        f.Chart1.OnGetAxisLabel(axis, shown);
        return shown;
    };
    f.TestConfig.ChartView = 2;
    f.TimeAxisInSeconds = true;
    // 125 s is 2 min 5 s. The left axis is not a time axis and keeps its text.
    EXPECT_EQ(label(f.Chart1.BottomAxis, "125"), "02:05");
    EXPECT_EQ(label(f.Chart1.LeftAxis, "125"), "125");
    f.TimeAxisInSeconds = false;
    // In hours mode 3725 s is 1 h 2 min 5 s, shown as hours and minutes with the seconds dropped.
    EXPECT_EQ(label(f.Chart1.BottomAxis, "3725"), "01:02");
    // A view without a time axis keeps its numbers.
    f.TestConfig.ChartView = 0;
    EXPECT_EQ(label(f.Chart1.BottomAxis, "125"), "125");
}

TEST_F(LiveChartTest, EveryPaintDrawsTheZeroLinesOfTheFirstCurveOnce)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Chart1.SetPlotRect({10, 10, 110, 110});
    f.Chart1.BottomAxis.SetMinMax(-10, 10);
    f.Chart1.LeftAxis.SetMinMax(-5, 15);
    f.Chart1.OnAfterDraw();
    f.Chart1.OnAfterDraw();
    // Two paints still leave only two shapes, so each paint starts from an empty canvas and adds
    // one vertical and one horizontal zero line.
    ASSERT_EQ(f.Chart1.Canvas.Shapes.size(), 2u);
    int x = 0;
    int y = 0;
    ASSERT_TRUE(f.Chart1.Series(0).CalcXPos(0, x));
    ASSERT_TRUE(f.Chart1.Series(0).CalcYPos(0, y));
    // The vertical line sits at the X pixel of value 0 and the horizontal one at the Y pixel of
    // value 0, both computed through series 0.
    EXPECT_EQ(f.Chart1.Canvas.Shapes[0].X1, x);
    EXPECT_EQ(f.Chart1.Canvas.Shapes[0].X2, x);
    EXPECT_EQ(f.Chart1.Canvas.Shapes[1].Y1, y);
    EXPECT_EQ(f.Chart1.Canvas.Shapes[1].Y2, y);
    // Zero outside the range draws no line.
    f.Chart1.BottomAxis.SetMinMax(1, 10);
    f.Chart1.OnAfterDraw();
    // With X running from 1 to 10, only the horizontal line at Y = 0 remains.
    EXPECT_EQ(f.Chart1.Canvas.Shapes.size(), 1u);
}

}  // namespace

TEST_F(LiveChartTest, TheScaleDialogSetsTheForceAxis)
{
    ScriptedParamPageDialogs dialogs;
    Form().Dialogs = &dialogs;
    Form().TestConfig.ChartView = 0;
    // A copy of the whole scale, taken before a cancelled dialog and compared afterwards.
    const ScaleParams before = Form().Scale;
    dialogs.editScale = [](ScaleParams&) { return false; };  // "Отмена"
    Form().bbScaleClick();
    EXPECT_EQ(Form().Scale, before);

    dialogs.editScale = [](ScaleParams& p) {
        p.PowerAuto = 0;
        p.PowerMin = {"2", 2};
        p.PowerMax = {"10", 10};
        return true;
    };
    // Accepting with automatic scaling off and a minimum of 2 makes the left axis manual, starting
    // at 2.
    Form().bbScaleClick();
    EXPECT_EQ(Form().Scale.PowerMax.Text, "10");
    EXPECT_FALSE(Form().Chart1.LeftAxis.Automatic);
    EXPECT_EQ(Form().Chart1.LeftAxis.Minimum, 2);
}
