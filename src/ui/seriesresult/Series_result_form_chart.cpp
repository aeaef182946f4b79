#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/Chart_view_list.h"
#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "foundation/Scale_params.h"
#include "foundation/String_list.h"
#include "foundation/Units_of_measurement.h"
#include "measure/Chart_draw.h"
#include "measure/Chart_test_data.h"
#include "measure/Start_test_config.h"
#include "results/files/Test_data_file.h"
#include "results/files/Test_data_load.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "ui/seriesresult/Series_result_form.h"

// The summary chart: one curve per test of the working series.

namespace {

constexpr uint32_t kSeriesChartBlack = 0;

// The deformation curves end with the last point not after the strain stop.
bool SeriesViewEndsAtStrainStop(int view)
{
    return view == 1 || view == 5 || view == 6 || view == 7 || view == 8 || view == 14;
}

bool ToFactor(long double value, float& out)
{
    const auto f = static_cast<float>(value);
    if (!std::isfinite(value) || !std::isfinite(f))
        return false;
    out = f;
    return true;
}

// The factors of a view for one test; false when the view has no curve for it (no gauge length or
// area, strain not measured, cracked-beam inputs missing or the crack not inside the height).
bool PrepareConversion(int view, const StartTestConfig& start, const AllSpecimenParams& specimen,
                       const TestResult& result, const UnitsConfig& units, ChartTestData& data)
{
    data.InitConversion();
    data.KqParams.Clear();
    data.Period = TestDataFile::UsablePeriod(start.DeviceCountPeriod);
    const float forceFactor = NewtonsToForceUnitF(1.0f, units.ForceUnit);
    const int id = start.TestTypeId;
    switch (view) {
    case 0:
    case 1:
    case 2:
    case 10:
        data.YFactor = forceFactor;
        return true;
    case 7:
    case 8: {
        long double length = 0;
        if (!IsStrainMeasured(start.StrainMeasMode) || !specimen.GetInitialLength(length, id) || !(length > 0)
            || !ToFactor(100 / length, data.XFactor))
            return false;
        if (view == 7) {
            data.YFactor = forceFactor;
            return true;
        }
        long double area = 0;
        return specimen.GetArea(area, id) && area > 0 && ToFactor(StrengthFromMPa(1 / area, units.StrengthUnit),
                                                                  data.YFactor);
    }
    case 11:
    case 12: {
        const NerithBendingSpecimenStrParams& s = specimen.NerithBendingParams;
        long double crack = 0;
        // A crack of no length has no ligament formula either: it counts as not entered.
        const bool entered = result.NerithBending.GetEndCrackLength(crack) && crack > 0;
        data.KqParams.Compute(s.Height, s.Width, s.Lever, s.LeverMoment, entered, crack);
        if (view == 12)
            return data.KqParams.KqValid;
        return data.KqParams.NetStressValid
               && ToFactor(StrengthFromMPa(1, units.StrengthUnit), data.YFactor);
    }
    default:
        return true;
    }
}

}  // namespace

void TSeriesResultForm::FillChartViewList()
{
    StringList names;
    ChartViewList(WorkingParams.TestTypeId, WorkingList.HasStrainData(), true).FillStrings(&names);
    Controls.SetItems("cbView", names);
}

void TSeriesResultForm::ValidateChartView()
{
    const ChartViewList views(WorkingParams.TestTypeId, WorkingList.HasStrainData(), true);
    ChartView = views.Validate(ChartView);
    Controls.SetItemIndex("cbView", views.IndexOf(ChartView));
}

int TSeriesResultForm::GetSelectedChartView() const
{
    return ChartViewList(WorkingParams.TestTypeId, WorkingList.HasStrainData(), true)
        .GetCode(Controls.ItemIndex("cbView"));
}

void TSeriesResultForm::cbViewSelect()
{
    ChartView = GetSelectedChartView();
    RefreshChart(false);
}

void TSeriesResultForm::SetChartAxisTitles()
{
    SetTestChartAxisTitles(Chart1, ChartView, UnitsChoice, TimeAxisMinSec);
}

void TSeriesResultForm::SetChartAxisFormats()
{
    SetTestChartAxisFormats(Chart1, ChartView, ScaleParams(), Rounding, UnitsChoice, TimeAxisMinSec);
}

void TSeriesResultForm::RefreshChart(bool refillViewList)
{
    if (refillViewList) {
        FillChartViewList();
        ValidateChartView();
    }
    for (ChartAxis* axis : {&Chart1.LeftAxis, &Chart1.BottomAxis}) {
        axis->Automatic = true;
        axis->MinimumOffset = 5;
        axis->MaximumOffset = 5;
    }
    CurveTests.clear();
    TimeAxisMinSec = true;
    SetChartAxisTitles();
    SetChartAxisFormats();
    LoadTestCurves();
    RebuildTestCurves();
}

namespace {

// A test's points turned into its curve a block at a time, as they come: up to the strain stop
// where the view ends there, and up to the first point the view has no finite value for. Each
// block is summed up while its points are still in the cache, not by the first paint.
class CurveFill {
public:
    CurveFill(ChartTestData& conversion, int view, bool cut, uint32_t stopTick, ChartSeries& out)
        : conversion_(conversion), view_(view), cut_(cut), stopTick_(stopTick), out_(out)
    {
    }
    void Take(const TestPoint_2* points, std::size_t count)
    {
        if (!open_)
            return;
        std::size_t n = count;
        if (cut_) {
            n = static_cast<std::size_t>(
                std::find_if(points, points + count, [this](const TestPoint_2& p) { return p.Tick > stopTick_; }) -
                points);
            open_ = n == count;
        }
        // A value that cannot be computed ends the curve; the points before it stay.
        if (!conversion_.AppendXY(points, n, view_, out_.Points))
            open_ = false;
        out_.Summarize();
    }

private:
    ChartTestData& conversion_;
    const int view_;
    const bool cut_;
    const uint32_t stopTick_;
    ChartSeries& out_;
    bool open_ = true;
};

}  // namespace

void TSeriesResultForm::LoadTestCurves()
{
    // The curves are filled anew in the series already made, in the memory of their points and
    // summaries: a series opened again touches no new pages.
    int made = 0;
    for (int i = 0; i < WorkingList.GetCount(); ++i) {
        const TestResult_2* entry = WorkingList.Get(i);
        if (entry == nullptr)
            continue;
        ChartSeries* curve = made < LineSeries.GetCount() ? LineSeries.Get(made) : LineSeries.AddSeries();
        if (curve == nullptr)
            break;
        // Filled off the chart; RebuildTestCurves puts it on.
        LineSeries.SetOnChart(made, false);
        curve->Color = 0;
        curve->Title.clear();
        if (!LoadTestCurve(entry->FileName, *curve))
            continue;
        // How far the curve reaches on a time axis: a strain stop ends some curves early.
        const bool timed = ChartViewHasTimeAxis(ChartView) && !curve->Points.empty();
        const auto duration =
            timed ? static_cast<unsigned long long>(std::llround(curve->Points.back().X * 1000.0)) : 0ULL;
        CurveTests.push_back({i, duration});
        ++made;
    }
    LineSeries.Truncate(made);
}

bool TSeriesResultForm::LoadTestCurve(const std::string& fileName, ChartSeries& curve) const
{
    curve.Clear();
    StartTestConfig start;
    AllSpecimenParams specimen;
    TestResult result;
    ChartTestData conversion;
    std::optional<CurveFill> fill;
    // The points go straight from the file into the curve.
    const auto begin = [&](std::size_t count) {
        if (!PrepareConversion(ChartView, start, specimen, result, UnitsChoice, conversion))
            return;
        curve.Points.reserve(count);
        fill.emplace(conversion, ChartView, SeriesViewEndsAtStrainStop(ChartView) && result.StrainStopPointSet,
                     result.StrainStopPoint.Tick, curve);
    };
    const auto take = [&fill](const TestPoint_2* block, std::size_t count) {
        if (fill)
            fill->Take(block, count);
    };
    std::size_t kept = 0;
    if (!LoadTestDataFileInBlocks(fileName, start, specimen, result, begin, take, kept)) {
        curve.Clear();
        return false;
    }
    if (curve.Points.size() > kept)
        curve.Points.resize(kept);
    // The memory of a much longer curve before is not held on to.
    curve.ReleaseUnused();
    return true;
}

void TSeriesResultForm::RebuildTestCurves()
{
    for (int i = 0; i < LineSeries.GetCount(); ++i)
        LineSeries.SetOnChart(i, false);
    static const ChartLegend::Side kSides[] = {ChartLegend::Side::Left, ChartLegend::Side::Right,
                                               ChartLegend::Side::Top, ChartLegend::Side::Bottom};
    const int position = ChartConfig.ChartNamePosition;
    Chart1.Legend.Visible = position >= 1 && position <= 4;
    if (Chart1.Legend.Visible)
        Chart1.Legend.Position = kSides[position - 1];
    StringList items;
    int n = 0;
    unsigned long long longest = 0;
    for (int k = 0; k < static_cast<int>(CurveTests.size()) && k < LineSeries.GetCount(); ++k) {
        const CurveTest& test = CurveTests[static_cast<std::size_t>(k)];
        const TestResult_2* entry = WorkingList.Get(test.Position);
        if (entry == nullptr || entry->Excluded)
            continue;
        LineSeries.SetOnChart(k, true);
        ChartSeries* curve = LineSeries.Get(k);
        curve->Color = ChartConfig.GetCurveColor(n++);
        curve->Title = GetCurveTitle(*entry);
        const std::string name = CFileName(entry->FileName).GetName();
        items.Add(HasGroupedRows() ? name
                                   : "Исп. " + std::to_string(test.Position + 1) + "; Обр. "
                                         + std::to_string(entry->GetSpecimenNum()) + "; " + name);
        longest = std::max(longest, test.DurationMs);
    }
    Controls.SetItems("lbTestList", items);
    // Minutes and seconds repeat after an hour: a longer test shows hours and minutes.
    TimeAxisMinSec = longest < 3600000;
    SetChartAxisTitles();
    SetChartAxisFormats();
    if (View != nullptr)
        View->RedrawChart();
}

std::string TSeriesResultForm::GetCurveTitle(const TestResult_2& entry) const
{
    const CommonSpecimenParams& c = entry.SpecimenParams.Common;
    const SeriesResultChartConfig& s = ChartConfig;
    std::vector<std::string> items;
    const auto addText = [&](bool on, const std::string& prefix, const std::string& text) {
        if (on && !text.empty())
            items.push_back(prefix + text);
    };
    if (s.Name)
        items.push_back(CFileName(entry.FileName).GetName());
    if (s.SpecimenNum && c.SpecimenNum.Valid)
        items.push_back("обр. " + std::to_string(c.SpecimenNum.Value));
    if (s.SeriesNum && c.SeriesNum.Valid)
        items.push_back("сер. " + std::to_string(c.SeriesNum.Value));
    addText(s.SpecimenMark, "маркир. ", c.SpecimenMark);
    addText(s.Material, "", c.Material);
    addText(s.MaterialMark, "марка ", c.MaterialMark);
    addText(s.SpecimenTitle, "", c.Title);
    if (s.SpecimenDir && c.SpecimenDir >= 0 && c.SpecimenDir <= 3)
        items.push_back(SpecimenDirectionName(c.SpecimenDir));
    addText(s.MachineNum, "маш. ", c.MachineNum);
    if (s.WorkSpeed)
        items.push_back(CNumConverter().FloatToTextWith(entry.StartConfig.WorkSpeed, 6, 2) + " мм/мин");
    if (s.Temperature && c.Temperature.Valid)
        items.push_back(c.Temperature.Text + "°C");
    if (s.Environment && (c.Environment == 0 || c.Environment == 1))
        items.push_back(EnvironmentName(c.Environment));
    addText(s.EnvDescr, "", c.EnvDescr);
    addText(s.Comment, "", c.Comment);
    if (items.empty())
        return "-";
    std::string title = items[0];
    for (std::size_t i = 1; i < items.size(); ++i)
        title += "; " + items[i];
    return title;
}

void TSeriesResultForm::Chart1GetAxisLabel(const ChartAxis& axis, std::string& label) const
{
    if (&axis == &Chart1.BottomAxis && ChartViewHasTimeAxis(ChartView))
        FormatTimeAxisLabel(label, NumConverter, TimeAxisMinSec);
}

void TSeriesResultForm::Chart1AfterDraw()
{
    Chart1.Canvas.Clear();
    // Against the chart's own axes, as every curve is.
    const ChartSeries axes(Chart1.BottomAxis, Chart1.LeftAxis);
    ChartDraw(Chart1).DrawZeroLines(axes, kSeriesChartBlack, 0);
}

void TSeriesResultForm::lbTestListDrawItem(ICellCanvas& canvas, int index, const PixelRect& rect) const
{
    const StringList& items = Controls.Get("lbTestList").Items;
    if (index < 0 || index >= items.Count())
        return;
    canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, items[index]);
    // The band under the text runs past the item's right edge; the outline in the text colour.
    const PixelRect band{rect.Left + 2, rect.Bottom - 8, rect.Right + 18, rect.Bottom - 2};
    canvas.FillRect(band, clWindowText);
    canvas.FillRect({band.Left + 1, band.Top + 1, band.Right - 1, band.Bottom - 1},
                    ChartConfig.GetCurveColor(index));
}
