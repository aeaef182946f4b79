/*
 * Draws the test's chart. The view list for the test type fills the view combo. RedrawChart and
 * cbViewSelect clear every series, set the axis formats and titles, then refill the curves from
 * the shown points. Chart1AfterDraw paints zero lines, result markers and the selected point over
 * them. Coordinates come from markerChartData, whose conversion PrepareMarkerConversion rebuilds
 * from the view, the specimen length and area, and the chosen units before each fill and each
 * after-draw pass. The curves of the views named in EndsAtStrainStop stop at the strain stop point
 * when it is set. In debug mode, view 1 also shows the two service curves.
 */
#include <algorithm>
#include <cmath>

#include "foundation/Chart_view_list.h"
#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Scale_params.h"
#include "foundation/String_list.h"
#include "foundation/Units_of_measurement.h"
#include "measure/Chart_draw.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

// Colours as the chart keeps them (0x00BBGGRR).
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kGreen = 0x008000;
constexpr uint32_t kOlive = 0x008080;
constexpr uint32_t kBlack = 0x000000;
constexpr int kPenDot = 2;

// The deformation curves end with the last point not after the strain stop.
bool EndsAtStrainStop(int view) { return view == 1 || view == 5 || view == 6 || view == 7 || view == 8; }

// A stored period outside 1..1000 ms would divide by zero or mislead: the usual 100 ms then.
int UsablePeriod(uint32_t period) { return period == 0 || period > 1000 ? 100 : static_cast<int>(period); }

// Service curves sort by X, as their series keep them.
void AddSortedService(ChartSeries& series, const TestPointList& points, bool clipped, uint32_t stopTick)
{
    // Unlike the main curves, a non-finite point here is skipped rather than ending the curve, and
    // the stop tick cuts the list only when clipped is true.
    std::vector<ChartSeries::Point> sorted;
    for (const TestPoint_2& p : points) {
        if (clipped && p.Tick > stopTick)
            break;
        if (std::isfinite(p.Strain) && std::isfinite(p.Force))
            sorted.push_back({p.Strain, p.Force});
    }
    // stable_sort keeps points of equal strain in their recorded order: strains 1, 0, 1 with
    // forces 5, 6, 7 give (0,6), (1,5), (1,7).
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ChartSeries::Point& a, const ChartSeries::Point& b) { return a.X < b.X; });
    for (const ChartSeries::Point& p : sorted)
        series.AddXY(p.X, p.Y);
}

}  // namespace

void TFTestResult::CreateChartSeries()
{
    // Series order matters: 0 and 1 hold the curves, and 2 and 3 the service curves that
    // FillChartSeries addresses by index.
    const uint32_t colors[4] = {kRed, kBlue, kGreen, kOlive};
    for (uint32_t color : colors)
        Chart1->AddSeries().Color = color;
    // The two curves mark their points ("Точки") with 2 x 2 squares.
    Chart1->Series(0).PointSize = 2;
    Chart1->Series(1).PointSize = 2;
}

void TFTestResult::SetupChart()
{
    FillChartViewList();
    SelectChartView();
    // Both axes rescale to the data with an offset of 5 at each end.
    for (ChartAxis* axis : {&Chart1->LeftAxis, &Chart1->BottomAxis}) {
        axis->Automatic = true;
        axis->MinimumOffset = 5;
        axis->MaximumOffset = 5;
    }
    RedrawChart();
}

void TFTestResult::RedrawChart()
{
    ShowRecordInfo();
    // Every series is emptied first, so the new points never add to the previous ones.
    for (int i = 0; i < Chart1->SeriesCount(); ++i)
        Chart1->Series(i).Clear();
    SetAxisFormats();
    SetAxisTitles();
    FillChartSeries();
    if (View != nullptr)
        View->RedrawChart();
}

void TFTestResult::FillChartViewList()
{
    StringList names;
    ChartViewList(startConfig.TestTypeId, startConfig.StrainMeasMode).FillStrings(&names);
    Controls.SetItems("cbView", names);
}

void TFTestResult::SelectChartView()
{
    const ChartViewList views(startConfig.TestTypeId, startConfig.StrainMeasMode);
    // A stored view that the list does not offer is replaced before the combo is set, so chartView
    // and the combo agree.
    chartView = views.Validate(chartView);
    Controls.SetItemIndex("cbView", views.IndexOf(chartView));
}

int TFTestResult::GetSelectedChartView() const
{
    return ChartViewList(startConfig.TestTypeId, startConfig.StrainMeasMode).GetCode(Controls.ItemIndex("cbView"));
}

void TFTestResult::cbViewSelect()
{
    const int view = GetSelectedChartView();
    // A negative code leaves both chartView and the chart as they were.
    if (view < 0)
        return;
    chartView = view;
    // Both axes go back to automatic scaling, so a manual range from the previous view is dropped.
    Chart1->LeftAxis.Automatic = true;
    Chart1->BottomAxis.Automatic = true;
    for (int i = 0; i < Chart1->SeriesCount(); ++i)
        Chart1->Series(i).Clear();
    SetAxisFormats();
    SetAxisTitles();
    FillChartSeries();
    if (View == nullptr)
        return;
    View->RedrawChart();
    // The open point list follows to the point in the middle of the new view's bottom axis.
    if (View->IsPointListVisible()) {
        // The chart is painted at once so that Chart1Zoom works on the new view's axis range.
        View->RepaintChartNow();
        Chart1Zoom();
    }
}

void TFTestResult::SetAxisFormats()
{
    // With no data or no last point, the time axis defaults to minutes and seconds.
    timeAxisMinSec = true;
    if (shownData != nullptr) {
        const TestPoint_2* last = shownData->GetLastPoint();
        if (last != nullptr)
            // In whole milliseconds: the product with 0.001 falls just below an exact hour.
            timeAxisMinSec = static_cast<uint64_t>(last->Tick) * UsablePeriod(startConfig.DeviceCountPeriod) < 3600000;
    }
    ScaleParams scale;
    scale.Reset();
    SetTestChartAxisFormats(*Chart1, chartView, scale, pointRound, units, timeAxisMinSec);
}

void TFTestResult::SetAxisTitles()
{
    SetTestChartAxisTitles(*Chart1, chartView, units, timeAxisMinSec);
}

void TFTestResult::FillChartSeries()
{
    if (shownData == nullptr)
        return;
    // The conversion is rebuilt on every fill because it depends on the view, the units and the
    // specimen sizes as they are now.
    PrepareMarkerConversion();
    ChartTestData& data = markerChartData;
    data.SetConversion(markerConversion);
    data.SetKqParams(markerConversion);
    data.Period = UsablePeriod(startConfig.DeviceCountPeriod);
    const bool stopSet = testResult.StrainStopPointSet;
    const uint32_t stopTick = testResult.StrainStopPoint.Tick;
    // View 3 shows P(L) on the first curve and P(l) on the second.
    const int curves[2] = {chartView == 3 ? 0 : chartView, chartView == 3 ? 1 : -1};
    for (int s = 0; s < 2; ++s) {
        const int view = curves[s];
        if (view < 0)
            continue;
        ChartSeries& series = Chart1->Series(s);
        const bool clipped = stopSet && EndsAtStrainStop(view);
        // Each stored point is widened into the one reused TestPoint_4 before conversion.
        TestPoint_4 wide;
        for (const TestPoint_2& p : shownData->GetPoints()) {
            if (clipped && p.Tick > stopTick)
                break;
            wide.Assign(p);
            float x = 0;
            float y = 0;
            // A value that cannot be computed ends the curve; the points so far stay.
            if (!data.PointToXY(wide, view, x, y) || !std::isfinite(x) || !std::isfinite(y))
                break;
            series.AddXY(x, y);
        }
    }
    // The service curves are added only in debug mode on view 1, clipped at the stop whenever a
    // stop is set.
    if (chartView == 1 && projectConfig.IsDebug()) {
        AddSortedService(Chart1->Series(2), serviceCurve1, stopSet, stopTick);
        AddSortedService(Chart1->Series(3), serviceCurve2, stopSet, stopTick);
    }
}

void TFTestResult::Chart1GetAxisLabel(const ChartAxis& axis, std::string& label) const
{
    // Only bottom-axis labels of views with a time axis are rewritten; all others keep the chart's
    // text.
    if (&axis == &Chart1->BottomAxis && ChartViewHasTimeAxis(chartView))
        FormatTimeAxisLabel(label, numConverter, timeAxisMinSec);
}

void TFTestResult::Chart1AfterDraw()
{
    Chart1->Canvas.Clear();
    ChartSeries& first = Chart1->Series(0);
    ChartDraw(*Chart1).DrawZeroLines(first, kBlack, 0);
    PrepareMarkerConversion();
    markerChartData.SetConversion(markerConversion);
    markerChartData.SetKqParams(markerConversion);
    markerChartData.Period = UsablePeriod(startConfig.DeviceCountPeriod);
    DrawResultMarkers();
    if (!hasSelectedPoint || shownData == nullptr)
        return;
    // In view 3, the selected point is marked in blue on its view-1 curve, matching series 1, and
    // again in red on view 0 below.
    const int view = chartView == 3 ? 1 : chartView;
    const uint32_t color = chartView == 3 ? kBlue : kRed;
    const bool afterStop = testResult.StrainStopPointSet && selectedPoint.Tick > testResult.StrainStopPoint.Tick;
    // A point after the strain stop gets no marker on a deformation view, whose curve ended at the
    // stop. In view 3 the red view-0 marker still appears.
    if (!(ChartViewUsesDeformation(view) && afterStop)) {
        markerChartData.DrawPointDropLines(selectedPoint, view, *Chart1, first, color, kPenDot);
        markerChartData.DrawPointMarker(selectedPoint, view, *Chart1, first, 3, color, true);
    }
    if (chartView == 3) {
        markerChartData.DrawPointDropLines(selectedPoint, 0, *Chart1, first, kRed, kPenDot);
        markerChartData.DrawPointMarker(selectedPoint, 0, *Chart1, first, 3, kRed, true);
    }
}

void TFTestResult::SetSelectedPoint(const TestPoint_2* point)
{
    hasSelectedPoint = point != nullptr;
    // With null, the old selectedPoint stays in memory, but hasSelectedPoint keeps it from being
    // drawn.
    if (point != nullptr)
        selectedPoint = *point;
    if (View != nullptr)
        View->RedrawChart();
}

void TFTestResult::PlacePointList(const ScreenRect& window, int listWidth, int screenWidth, ScreenRect& newWindow,
                                  ScreenRect& list)
{
    newWindow = window;
    // The list always takes the window's top and height; only the left edges are worked out below.
    list = {0, window.Top, listWidth, window.Height};
    const int right = window.Left + window.Width;
    // With a screen of 1920, a list of 300 and a window at 1500 with width 400: the right edge is
    // 1900 and 2200 exceeds 1920, while 700 fits. The window therefore moves to 1220 and the list
    // starts at 1620, ending at the screen edge.
    if (screenWidth >= listWidth + right) {
        list.Left = right;
    } else if (screenWidth < listWidth + window.Width) {
        // When even the window plus the list is wider than the screen, the window goes to 0 and
        // the list is pinned to the right edge, overlapping it.
        newWindow.Left = 0;
        list.Left = screenWidth - listWidth;
    } else {
        newWindow.Left = screenWidth - (listWidth + window.Width);
        list.Left = newWindow.Left + window.Width;
    }
}

void TFTestResult::PrepareMarkerConversion()
{
    ChartTestData& c = markerConversion;
    c.ResetConversion();
    if (chartView == 9)
        GetPointCalcValParams(c.CalcValParams);
    const int id = startConfig.TestTypeId;
    long double length = 0;
    long double area = 0;
    // A length or area that is missing or not positive counts as invalid, so no factor is built
    // from it.
    const bool lengthValid = specimenParams.GetInitialLength(length, id) && length > 0;
    const bool areaValid = specimenParams.GetArea(area, id) && area > 0;
    const bool strain = IsStrainMeasured(startConfig.StrainMeasMode);
    const float forceFactor = NewtonsToForceUnitF(1.0f, units.ForceUnit);
    switch (chartView) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 10:
        c.YFactor = forceFactor;
        break;
    case 7:
    case 8:
        c.XFactorValid = false;
        // View 7 needs only the length; view 8 also needs the area. The X factor turns deformation
        // into percent of the initial length, so a length of 50 gives 2.
        if (strain && lengthValid && (chartView == 7 || areaValid)) {
            const long double x = 1 / length * 100;
            if (std::isfinite(static_cast<double>(x))) {
                c.XFactor = static_cast<float>(x);
                c.XFactorValid = true;
            }
        }
        if (chartView == 7) {
            c.YFactor = forceFactor;
        } else if (c.XFactorValid) {
            const long double y = StrengthFromMPa(1 / area, units.StrengthUnit);
            // The value is checked again as a float, because a finite long double can overflow
            // when narrowed.
            if (std::isfinite(static_cast<double>(y)) && std::isfinite(static_cast<float>(y)))
                c.YFactor = static_cast<float>(y);
        }
        break;
    case 11:
    case 12: {
        long double crack = 0;
        const bool crackKnown = testResult.NerithBending.GetEndCrackLength(crack);
        const NerithBendingSpecimenStrParams& s = specimenParams.NerithBendingParams;
        // An unknown end crack length is passed as crackKnown false together with the zero value.
        c.KqParams.Compute(s.Height, s.Width, s.Lever, s.LeverMoment, crackKnown, crack);
        // The net-section stress in the operator's stress unit.
        if (chartView == 11)
            c.YFactor = static_cast<float>(StrengthFromMPa(1, units.StrengthUnit));
        break;
    }
    default:
        break;
    }
}
