/*
 * Builds the live test chart. OfferedChartViews gives the views the test type and strain mode
 * allow; the view code in TestConfig.ChartView drives SeriesView, which tells each of the two
 * series which view it plots, and ChartXY turns a test point into x and y for that view.
 * AddPointsToChart adds point indices from a given index on, so it serves both new points and a
 * full replot from 0. Axis titles, time labels and the zero lines drawn after painting follow the
 * same view code.
 */
#include <array>
#include <cmath>

#include "foundation/Chart_view_list.h"
#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Units_of_measurement.h"
#include "main/Main_form.h"
#include "main/Main_view.h"
#include "measure/Chart_draw.h"
#include "measure/Chart_test_data.h"

namespace {

// The views whose deformation values end at the strain stop.
bool StopsAtStrainStop(int view) { return view == 1 || view == 5 || view == 6 || view == 7 || view == 8; }

}  // namespace

ChartViewList TFMainKestrovaleMorvane::OfferedChartViews() const
{
    return ChartViewList(TestConfig.TestType, Strain.StrainMeasMode);
}

void TFMainKestrovaleMorvane::FillChartViewList()
{
    StringList names;
    OfferedChartViews().FillStrings(&names);
    View.SetItems("cbView", names);
}

void TFMainKestrovaleMorvane::SelectChartView()
{
    // A stored view is checked against the views now offered before its name is shown.
    TestConfig.ChartView = OfferedChartViews().Validate(TestConfig.ChartView);
    View.SetText("cbView", ChartViewList::GetName(TestConfig.ChartView));
}

// Maps the shown name back to its code; -1 when the text matches no offered view.
int TFMainKestrovaleMorvane::GetSelectedChartView() const
{
    const std::string selected = View.GetText("cbView");
    for (int view : OfferedChartViews().GetCodes())
        if (selected == ChartViewList::GetName(view))
            return view;
    return -1;
}

void TFMainKestrovaleMorvane::cbViewSelect()
{
    // A new view clears every series and replots from point 0 on fresh axes.
    TestConfig.ChartView = GetSelectedChartView();
    for (int i = 0; i < Chart1.SeriesCount(); ++i)
        Chart1.Series(i).Clear();
    SetupChartAxes();
    AddPointsToChart(0);
    View.RedrawChart();
}

void TFMainKestrovaleMorvane::bbScaleClick()
{
    // The scale dialog edits a copy; only OK replaces Scale and rebuilds the axes.
    ScaleParams copy = Scale;
    if (Dialogs == nullptr || !Dialogs->EditScale(copy))
        return;
    Scale = copy;
    SetupChartAxes();
}

void TFMainKestrovaleMorvane::SetRunChartOffsets()
{
    // Five free pixels at both ends of each axis keep the curve's ends off the frame.
    for (ChartAxis* axis : {&Chart1.LeftAxis, &Chart1.BottomAxis}) {
        axis->MinimumOffset = 5;
        axis->MaximumOffset = 5;
    }
}

void TFMainKestrovaleMorvane::SetChartAxisTitles()
{
    SetTestChartAxisTitles(Chart1, TestConfig.ChartView, Units, TimeAxisInSeconds);
}

bool TFMainKestrovaleMorvane::ChartXY(const TestPoint_2& point, int view, double& x, double& y) const
{
    const double force = NewtonsToForceUnitF(point.Force, Units.ForceUnit);
    // Time in seconds: Tick * DeviceCountPeriod * 0.001, so tick 500 at a period of 10 gives 5 s.
    const double time = static_cast<double>(point.Tick) * StartTestConfig.DeviceCountPeriod * 0.001;
    const int testType = StartTestConfig.TestTypeId;
    long double length = 0;
    long double area = 0;
    switch (view) {
    case 0:
        x = point.Position;
        y = force;
        return true;
    case 1:
        x = point.Strain;
        y = force;
        return true;
    case 2:
        x = time;
        y = force;
        return true;
    case 4:
        x = time;
        y = point.Position;
        return true;
    case 5:
        x = time;
        y = point.Strain;
        return true;
    case 6:
        x = point.Position;
        y = point.Strain;
        return true;
    case 7:
    case 8:
        // Relative strain needs the initial length and a measured strain; stress the area too.
        if (StartTestConfig.StrainMeasMode < 1 || StartTestConfig.StrainMeasMode > 3 ||
            !AllSpecimenParams.GetInitialLength(length, testType) || length == 0)
            return false;
        // Example: a strain of 2 over an initial length of 50 gives x = 4 percent.
        x = static_cast<double>(point.Strain / length * 100);
        if (view == 7) {
            y = force;
            return std::isfinite(x);
        }
        if (!AllSpecimenParams.GetArea(area, testType) || area == 0)
            return false;
        // Stress is force over area, converted to the shown strength unit.
        y = static_cast<double>(StrengthFromMPa(point.Force / area, Units.StrengthUnit));
        return std::isfinite(x) && std::isfinite(y);
    default:
        return false;
    }
}

// View 3 plots two curves: series 0 as view 0 and series 1 as view 1. Views 0 to 8 otherwise use
// series 0 only; -1 marks a series that plots nothing.
int TFMainKestrovaleMorvane::SeriesView(int series) const
{
    const int view = TestConfig.ChartView;
    if (view == 3)
        return series == 0 ? 0 : 1;
    return series == 0 && view >= 0 && view <= 8 ? view : -1;
}

bool TFMainKestrovaleMorvane::ChartPoint(int series, std::size_t index, ChartSeries::Point& point) const
{
    const TestPointList& points = TestData.GetPoints();
    // An index past the last point or a point without values gives false.
    return index < points.size() && ChartXY(points[index], SeriesView(series), point.X, point.Y);
}

void TFMainKestrovaleMorvane::AddPointsToChart(std::size_t first)
{
    const TestPointList& points = TestData.GetPoints();
    for (int s = 0; s < 2; ++s) {
        const int curveView = SeriesView(s);
        if (curveView < 0)
            continue;
        ChartSeries& series = Chart1.Series(s);
        // Views that end at the strain stop drop every point after the stop point's tick once
        // StrainStopValid is set.
        const bool clipped = StopsAtStrainStop(curveView) && Recorder.StrainStopValid;
        for (std::size_t i = first; i < points.size(); ++i) {
            if (clipped && points[i].Tick > Recorder.StrainStopPoint.Tick)
                break;
            double x = 0;
            double y = 0;
            if (!ChartXY(points[i], curveView, x, y))
                break;  // a value that cannot be computed ends the adding
            // The series stores the point index, not x and y.
            series.AddIndexed(i);
        }
    }
}

void TFMainKestrovaleMorvane::KeepChartPointsFrom(std::size_t first)
{
    for (int i = 0; i < Chart1.SeriesCount(); ++i)
        Chart1.Series(i).KeepFrom(first);
}

void TFMainKestrovaleMorvane::SwitchTimeAxisToHours()
{
    // Only views with a time axis need new axes and titles.
    if (!ChartViewHasTimeAxis(TestConfig.ChartView))
        return;
    SetupChartAxes();
    SetChartAxisTitles();
}

void TFMainKestrovaleMorvane::Chart1GetAxisLabel(const ChartAxis& axis, std::string& label) const
{
    // Only the bottom axis of a time view gets its label rewritten; all other labels stay as
    // given.
    if (&axis == &Chart1.BottomAxis && ChartViewHasTimeAxis(TestConfig.ChartView))
        FormatTimeAxisLabel(label, CNumConverter(), TimeAxisInSeconds);
}

void TFMainKestrovaleMorvane::Chart1AfterDraw()
{
    // The canvas holds nothing else of this chart: the lines follow the axes of this paint.
    Chart1.Canvas.Clear();
    ChartDraw(Chart1).DrawZeroLines(Chart1.Series(0));
}
