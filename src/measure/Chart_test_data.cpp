/*
 * Maps recorded test points to chart coordinates for each numbered view, draws marks at those
 * points and sets up the chart's two axes to match the view. PointToXY converts one wide point
 * using the conversion state that InitConversion, ResetConversion or SetConversion leave on the
 * object: the two factors with their validity flags, the calculator and its parameters, and the KQ
 * parameters. AppendXY does the same for a batch of narrow points, with a loop per view where it
 * can and PointToXY otherwise. The drawing helpers take a point through PointToXY and the series'
 * pixel mapping before calling ChartDraw, and treat view 3 as views 0 and 1 drawn together. The
 * free functions set the titles, ranges and number formats of the left and bottom axes and rewrite
 * time labels as clock text.
 */
#include "measure/Chart_test_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "link/Test_point_round.h"
#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Scale_params.h"
#include "foundation/Units_config.h"
#include "foundation/Units_of_measurement.h"
#include "measure/Chart.h"
#include "measure/Chart_draw.h"

// The calculator is replaced with a fresh one only here; ResetConversion leaves it and the KQ
// parameters as they were.
void ChartTestData::InitConversion()
{
    ResetConversion();
    CalcVal = TestPointCalcVal();
}

// Both factors become 1 and valid, so views that scale force or strain show the raw values until
// an owner sets other factors.
void ChartTestData::ResetConversion()
{
    XFactorValid = true;
    XFactor = 1;
    YFactorValid = true;
    YFactor = 1;
    CalcValParams.Reset();
}

// Copies all of the conversion state except the KQ parameters, which SetKqParams copies on its
// own; Period is not copied.
void ChartTestData::SetConversion(const ChartTestData& other)
{
    XFactorValid = other.XFactorValid;
    XFactor = other.XFactor;
    YFactorValid = other.YFactorValid;
    YFactor = other.YFactor;
    CalcValParams = other.CalcValParams;
    CalcVal = other.CalcVal;
}

void ChartTestData::SetKqParams(const ChartTestData& other)
{
    KqParams = other.KqParams;
}

// Returns false, leaving x and y unspecified, when the view needs a factor marked invalid, when
// the calculator or KQ parameters give no value, or when the view is not listed. View 3 is among
// those: callers split it into views 0 and 1. The time is computed for every view, though only
// views 2, 4, 5, 13 and 14 use it.
bool ChartTestData::PointToXY(const TestPoint_4& point, int view, float& x, float& y)
{
    const float time = static_cast<float>(point.GetTime(Period));
    switch (view) {
    case 0:
    case 10:
    case 1:
    case 2:
        if (!YFactorValid)
            return false;
        // Views 0 and 10 put position on x, view 1 strain and view 2 time; all four put the scaled
        // force on y.
        x = view == 1 ? point.Strain : (view == 2 ? time : point.Position);
        y = point.Force * YFactor;
        return true;
    case 4:
    case 13:
        x = time;
        y = point.Position;
        return true;
    case 5:
    case 14:
        x = time;
        y = point.Strain;
        return true;
    case 6:
        x = point.Position;
        y = point.Strain;
        return true;
    case 7:
    case 8:
        if (!XFactorValid || !YFactorValid)
            return false;
        x = point.Strain * XFactor;
        y = point.Force * YFactor;
        return true;
    case 9:
        // The result is kept in the member calculator, so each call overwrites the previous
        // point's values; this is why the method is not const.
        CalcVal.CalcFrom4(point, CalcValParams);
        if (!CalcVal.SqrtCorrRelElongValid || !CalcVal.StressValid)
            return false;
        x = CalcVal.SqrtCorrRelElong;
        y = CalcVal.Stress;
        return true;
    case 11:
    case 12: {
        float value = 0;
        if (!(view == 11 ? KqParams.GetNetStress(point, value) : KqParams.GetKq(point, value)))
            return false;
        x = point.Position;
        // The net-section stress is in МПа; the y factor (1 unless the owner sets it) turns it
        // into the stress unit of the axis. KQ keeps its own unit.
        y = view == 11 ? value * YFactor : value;
        // View 12 succeeds whenever GetKq does, even if the value is not finite; view 11 also
        // needs a valid y factor and a finite product.
        return view != 11 || (YFactorValid && std::isfinite(y));
    }
    default:
        return false;
    }
}

namespace {

// The points converted one after another while each gives a finite (x, y); true when all did.
// The values go straight into their places and are checked all at once: a curve seldom holds a
// value that is not finite, and only then are the points after it taken back.
template <class Convert>
bool AppendConverted(const TestPoint_2* points, std::size_t count, std::vector<ChartSeries::Point>& out,
                     Convert convert)
{
    // The comparison is false for NaN as well as for both infinities, so one test rejects both.
    const auto finite = [](float v) { return std::fabs(v) <= std::numeric_limits<float>::max(); };
    const std::size_t base = out.size();
    bool spoiled = false;
    for (std::size_t i = 0; i < count; ++i) {
        float x = 0;
        float y = 0;
        convert(points[i], x, y);
        out.push_back({x, y});
        // The bitwise operators keep the loop free of branches; the outcome is only looked at
        // after the loop.
        spoiled |= !finite(x) | !finite(y);
    }
    if (!spoiled)
        return true;
    // The scan starts at the first appended point and must stop, since at least one point is known
    // to be bad. Example: with five new points whose third has a NaN y, kept stops two past base
    // and the NaN point and the two after it are dropped. The stored values came from floats, so
    // casting them back loses nothing.
    std::size_t kept = base;
    while (finite(static_cast<float>(out[kept].X)) && finite(static_cast<float>(out[kept].Y)))
        ++kept;
    out.resize(kept);
    return false;
}

}  // namespace

// Appends the points' coordinates for one view and returns true only if every point converted. On
// failure, out keeps the points before the first one that failed. The loops per view repeat
// PointToXY's formulas without building a wide point for each. When a needed factor is invalid,
// nothing is appended and the result is true only for an empty batch, as PointToXY would fail on
// the first point.
bool ChartTestData::AppendXY(const TestPoint_2* points, std::size_t count, int view,
                             std::vector<ChartSeries::Point>& out)
{
    // The time in seconds as PointToXY computes it; only the time views pay for it.
    const int period = Period;
    const auto time = [period](const TestPoint_2& p) {
        // Ticks times the period, divided by 1000: for example, Tick 1500 with period 10 gives 15
        // seconds. Long double keeps the product exact before it is rounded to float.
        return static_cast<float>(static_cast<long double>(p.Tick) * period * 0.001L);
    };
    // Copied into locals so the lambdas capture plain values rather than the object.
    const float xFactor = XFactor;
    const float yFactor = YFactor;
    switch (view) {
    case 0:
    case 10:
        return YFactorValid ? AppendConverted(points, count, out, [yFactor](const TestPoint_2& p, float& x, float& y) {
            x = p.Position;
            y = p.Force * yFactor;
        })
                            : count == 0;
    case 1:
        return YFactorValid ? AppendConverted(points, count, out, [yFactor](const TestPoint_2& p, float& x, float& y) {
            x = p.Strain;
            y = p.Force * yFactor;
        })
                            : count == 0;
    case 2:
        return YFactorValid ? AppendConverted(points, count, out, [&](const TestPoint_2& p, float& x, float& y) {
            x = time(p);
            y = p.Force * yFactor;
        })
                            : count == 0;
    case 4:
    case 13:
        return AppendConverted(points, count, out, [&](const TestPoint_2& p, float& x, float& y) {
            x = time(p);
            y = p.Position;
        });
    case 5:
    case 14:
        return AppendConverted(points, count, out, [&](const TestPoint_2& p, float& x, float& y) {
            x = time(p);
            y = p.Strain;
        });
    case 6:
        return AppendConverted(points, count, out, [](const TestPoint_2& p, float& x, float& y) {
            x = p.Position;
            y = p.Strain;
        });
    case 7:
    case 8:
        return XFactorValid && YFactorValid
                   ? AppendConverted(points, count, out, [xFactor, yFactor](const TestPoint_2& p, float& x, float& y) {
                         x = p.Strain * xFactor;
                         y = p.Force * yFactor;
                     })
                   : count == 0;
    default:
        break;
    }
    // Views 9, 11, 12 and any unlisted view take this path. Unlike AppendConverted, each point is
    // checked before it is stored, so a failure leaves out holding just the points before it. View
    // 3 fails here on the first point.
    TestPoint_4 wide;
    for (std::size_t i = 0; i < count; ++i) {
        wide.Assign(points[i]);
        float x = 0;
        float y = 0;
        if (!PointToXY(wide, view, x, y) || !std::isfinite(x) || !std::isfinite(y))
            return false;
        out.push_back({x, y});
    }
    return true;
}

// Succeeds only if the point has coordinates for the view and the series can place both of them on
// a pixel; the checks stop at the first failure.
bool ChartTestData::PointToPixels(const TestPoint_4& point, int view, const ChartSeries& series, int& px, int& py)
{
    float x = 0;
    float y = 0;
    return PointToXY(point, view, x, y) && series.CalcXPos(x, px) && series.CalcYPos(y, py);
}

// View 3 overlays force against position (view 0) and force against strain (view 1), so the same
// point gets a mark on each curve. A curve whose pixels cannot be found is skipped without
// affecting the other.
template <class Draw>
void ChartTestData::AtPixels(const TestPoint_4& point, int view, const ChartSeries& series, Draw draw)
{
    int px = 0;
    int py = 0;
    if (view != 3) {
        if (PointToPixels(point, view, series, px, py))
            draw(px, py);
        return;
    }
    for (int curve : {0, 1}) {
        if (PointToPixels(point, curve, series, px, py))
            draw(px, py);
    }
}

void ChartTestData::DrawDropLines(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series,
                                  uint32_t color, int style)
{
    AtPixels(point, view, series, [&](int x, int y) { ChartDraw(chart).DrawDropLines(x, y, color, style); });
}

void ChartTestData::DrawDropLineX(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series,
                                  uint32_t color, int style)
{
    AtPixels(point, view, series, [&](int x, int y) { ChartDraw(chart).DrawDropLineX(x, y, color, style); });
}

void ChartTestData::DrawDropLineY(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series,
                                  uint32_t color, int style)
{
    AtPixels(point, view, series, [&](int x, int y) { ChartDraw(chart).DrawDropLineY(x, y, color, style); });
}

// Both ends must map for a segment to be drawn. In view 3 each curve gets its own segment, so an
// end on one curve is never joined to an end on the other.
void ChartTestData::DrawSegment(const TestPoint_4& point, const TestPoint_4& second, int view, Chart& chart,
                                const ChartSeries& series, uint32_t color, int style)
{
    auto drawCurve = [&](int curve) {
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        if (PointToPixels(point, curve, series, x1, y1) && PointToPixels(second, curve, series, x2, y2))
            ChartDraw(chart).DrawClippedSegment(x1, y1, x2, y2, color, style);
    };
    if (view != 3) {
        drawCurve(view);
        return;
    }
    drawCurve(0);
    drawCurve(1);
}

void ChartTestData::DrawMarker(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series,
                               int radius, uint32_t color, bool filled)
{
    AtPixels(point, view, series, [&](int x, int y) { ChartDraw(chart).DrawMarker(x, y, radius, color, filled); });
}

void ChartTestData::DrawTriangleMarker(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series,
                                       int width, int height, int type, uint32_t color, bool filled)
{
    AtPixels(point, view, series, [&](int x, int y) {
        ChartDraw(chart).DrawTriangleMarker(x, y, width, height, type, color, filled);
    });
}

namespace {

// Builds the wide point that the conversions take from a narrow one, so the TestPoint_2 overloads
// below can reuse the TestPoint_4 drawing.
TestPoint_4 Widened(const TestPoint_2& point)
{
    TestPoint_4 p;
    p.Assign(point);
    return p;
}

}  // namespace

void ChartTestData::DrawPointDropLines(const TestPoint_2& point, int view, Chart& chart, const ChartSeries& series,
                                       uint32_t color, int style)
{
    DrawDropLines(Widened(point), view, chart, series, color, style);
}

void ChartTestData::DrawPointDropLineX(const TestPoint_2& point, int view, Chart& chart, const ChartSeries& series,
                                       uint32_t color, int style)
{
    DrawDropLineX(Widened(point), view, chart, series, color, style);
}

void ChartTestData::DrawPointDropLineY(const TestPoint_2& point, int view, Chart& chart, const ChartSeries& series,
                                       uint32_t color, int style)
{
    DrawDropLineY(Widened(point), view, chart, series, color, style);
}

void ChartTestData::DrawPointSegment(const TestPoint_2& point, const TestPoint_2& second, int view, Chart& chart,
                                     const ChartSeries& series, uint32_t color, int style)
{
    DrawSegment(Widened(point), Widened(second), view, chart, series, color, style);
}

void ChartTestData::DrawPointMarker(const TestPoint_2& point, int view, Chart& chart, const ChartSeries& series,
                                    int radius, uint32_t color, bool filled)
{
    DrawMarker(Widened(point), view, chart, series, radius, color, filled);
}

namespace {

const char* TimeTitle(bool minutesSeconds)
{
    return minutesSeconds ? "Время, мин:сек" : "Время, час:мин";
}

// A nonzero auto switch makes the axis automatic and ignores the bounds; zero fixes the axis to
// the stored minimum and maximum.
void SetRange(ChartAxis& axis, int autoSwitch, const ScaleParams::Bound& min, const ScaleParams::Bound& max)
{
    if (autoSwitch != 0)
        axis.Automatic = true;
    else
        axis.SetMinMax(static_cast<double>(min.Value), static_cast<double>(max.Value));
}

void ForceRange(ChartAxis& axis, const ScaleParams& s) { SetRange(axis, s.PowerAuto, s.PowerMin, s.PowerMax); }
void DisplacementRange(ChartAxis& axis, const ScaleParams& s) { SetRange(axis, s.ElongAuto, s.ElongMin, s.ElongMax); }
void DeformationRange(ChartAxis& axis, const ScaleParams& s) { SetRange(axis, s.StrainAuto, s.StrainMin, s.StrainMax); }
void TimeRange(ChartAxis& axis, const ScaleParams& s) { SetRange(axis, s.TimeAuto, s.TimeMin, s.TimeMax); }

// Only 4 and 5 decimals get their own patterns; any other count, such as 2 or 6, shows up to three
// decimals.
std::string AxisDecimalsFormat(int decimals)
{
    switch (decimals) {
    case 5:
        return "#,##0.#####";
    case 4:
        return "#,##0.####";
    default:
        return "#,##0.###";
    }
}

// The left axis always takes the step. The bottom axis takes it only when it is positive, so
// otherwise it keeps its previous increment.
void SetDecimals(ChartAxis& axis, int decimals, bool alwaysSetIncrement)
{
    axis.ValueFormat = AxisDecimalsFormat(decimals);
    const double step = TestPointRound::DecimalStep(decimals);
    if (alwaysSetIncrement || step > 0)
        axis.Increment = step;
}

// Labels are whole seconds. With an automatic range the step is 1 in minute:second mode and 60 in
// hour:minute mode. With a fixed range it is 60 once the maximum reaches 3600 seconds, and 1 below
// that.
void SetTimeAxis(ChartAxis& axis, const ScaleParams& s, bool minutesSeconds)
{
    TimeRange(axis, s);
    axis.ValueFormat = "0";
    if (s.TimeAuto != 0)
        axis.Increment = minutesSeconds ? 1 : 60;
    else
        axis.Increment = s.TimeMax.Value >= 3600 ? 60 : 1;
}

}  // namespace

// A view that is not listed gets empty titles on both axes.
void SetTestChartAxisTitles(Chart& chart, int view, const UnitsConfig& units, bool minutesSeconds)
{
    const std::string force = std::string("Усилие, ") + ForceUnitName(units.ForceUnit);
    const std::string stress = std::string("Напряжение, ") + StrengthUnitName(units.StrengthUnit);
    const std::string time = TimeTitle(minutesSeconds);
    std::string left;
    std::string bottom;
    switch (view) {
    case 0: left = force; bottom = "Перемещение, мм"; break;
    case 1: left = force; bottom = "Деформация, мм"; break;
    case 2: left = force; bottom = time; break;
    case 3: left = force; bottom = "Перемещение (кр.), Деформация (син.), мм"; break;
    case 4: left = "Перемещение, мм"; bottom = time; break;
    case 5: left = "Деформация, мм"; bottom = time; break;
    case 6: left = "Деформация, мм"; bottom = "Перемещение, мм"; break;
    case 7: left = force; bottom = "Отн. деформация, %"; break;
    case 8: left = stress; bottom = "Отн. деформация, %"; break;
    case 9: left = stress; bottom = "√(Отн. удлинение)"; break;
    case 10: left = force; bottom = "Прогиб, мм"; break;
    case 11: left = stress; bottom = "Прогиб, мм"; break;
    case 12: left = "Коэф. интенсивности напряжений, МПа·√м"; bottom = "Прогиб, мм"; break;
    case 13: left = "Прогиб, мм"; bottom = time; break;
    case 14: left = "Раскрытие трещины, мм"; bottom = time; break;
    default: break;
    }
    chart.LeftAxis.Title = left;
    chart.BottomAxis.Title = bottom;
}

// View 3 shows position and strain on one bottom axis. It is automatic if either of the two ranges
// is, and otherwise spans the lower of the two minima to the higher of the two maxima. Views 7 to
// 9 and 11 to 12 leave the axes that have no stored range automatic.
void SetTestChartAxisScales(Chart& chart, int view, const ScaleParams& s)
{
    ChartAxis& left = chart.LeftAxis;
    ChartAxis& bottom = chart.BottomAxis;
    switch (view) {
    case 0:
    case 10: ForceRange(left, s); DisplacementRange(bottom, s); break;
    case 1: ForceRange(left, s); DeformationRange(bottom, s); break;
    case 2: ForceRange(left, s); TimeRange(bottom, s); break;
    case 3:
        ForceRange(left, s);
        if (s.ElongAuto != 0 || s.StrainAuto != 0)
            bottom.Automatic = true;
        else
            bottom.SetMinMax(static_cast<double>(std::fmin(s.ElongMin.Value, s.StrainMin.Value)),
                             static_cast<double>(std::fmax(s.ElongMax.Value, s.StrainMax.Value)));
        break;
    case 4:
    case 13: DisplacementRange(left, s); TimeRange(bottom, s); break;
    case 5:
    case 14: DeformationRange(left, s); TimeRange(bottom, s); break;
    case 6: DeformationRange(left, s); DisplacementRange(bottom, s); break;
    case 7: ForceRange(left, s); bottom.Automatic = true; break;
    case 8:
    case 9: left.Automatic = true; bottom.Automatic = true; break;
    case 11:
    case 12: left.Automatic = true; DisplacementRange(bottom, s); break;
    default: break;
    }
}

// A view that is not listed returns before either axis is touched. View 8 adds the stress unit's
// decimal shift to the base count shared with views 9 and 11. Only the time views get the
// whole-second format and the time step.
void SetTestChartAxisFormats(Chart& chart, int view, const ScaleParams& scale, const TestPointRound& forceRange,
                             const UnitsConfig& units, bool minutesSeconds)
{
    int left = 0;
    switch (view) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 7:
    case 10: left = forceRange.ForceDecimalsInUnit(0, units.ForceUnit); break;
    case 4:
    case 13: left = DisplacementAxisDecimals(); break;
    case 5:
    case 6:
    case 14: left = DeformationAxisDecimals(); break;
    case 8: left = ChartViews9And11AxisDecimals() + StrengthUnitDecimalShift(units.StrengthUnit); break;
    case 9:
    case 11: left = ChartViews9And11AxisDecimals(); break;
    case 12: left = 3; break;
    default: return;
    }
    SetDecimals(chart.LeftAxis, left, true);

    ChartAxis& bottom = chart.BottomAxis;
    if (ChartViewHasTimeAxis(view))
        SetTimeAxis(bottom, scale, minutesSeconds);
    else if (view == 1)
        SetDecimals(bottom, DeformationAxisDecimals(), false);
    else if (view == 3)
        SetDecimals(bottom, std::max(DisplacementAxisDecimals(), DeformationAxisDecimals()), false);
    else if (view == 7 || view == 8)
        SetDecimals(bottom, ChartViews7And8AxisDecimals(), false);
    else if (view == 9 || view == 11 || view == 12)
        SetDecimals(bottom, 3, false);
    else
        SetDecimals(bottom, DisplacementAxisDecimals(), false);
}

// A label that does not parse as a number is left as it was. The sign is kept apart and the
// magnitude cut to whole seconds. Example: 3725 gives 1 hour, 2 minutes and 5 seconds, shown as
// 02:05 in minute:second mode, where the hours are dropped, and as 01:02 in hour:minute mode.
void FormatTimeAxisLabel(std::string& label, const CNumConverter& converter, bool minutesSeconds)
{
    long double value = 0;
    if (!converter.TextToFloat(label, value))
        return;
    std::string prefix;
    if (value < 0) {
        prefix = "-";
        value = -value;
    }
    // Beyond any chart's time range; keeps the integer conversion defined.
    const long double seconds = std::trunc(std::fmin(value, 1e15L));
    const long long s = static_cast<long long>(seconds);
    const long long hours = s / 3600;
    const long long minutes = s % 3600 / 60;
    const long long rest = s % 60;
    // Pads to at least two digits; larger values keep all of their digits, so 360000 seconds shows
    // as 100:00 in hour:minute mode.
    auto twoDigits = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    label = minutesSeconds ? prefix + twoDigits(minutes) + ":" + twoDigits(rest)
                           : prefix + twoDigits(hours) + ":" + twoDigits(minutes);
}
