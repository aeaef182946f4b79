#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "link/Test_point_calc_val.h"
#include "link/Test_point_calc_val_params.h"
#include "measure/Chart_kq_params.h"
#include "measure/Chart_series.h"
#include "foundation/Test_point_2.h"

class CNumConverter;
class Chart;
class ScaleParams;
class TestPointRound;
struct UnitsConfig;

// A recorded point as the (x, y) pair and pixels of one of the fifteen chart views of a test:
// 0 P(L), 1 P(l), 2 P(t), 3 P(L) and P(l), 4 L(t), 5 l(t), 6 l(L), 7 P(ε), 8 σ(ε), 9 σ(√ε),
// 10 P(f), 11 σ(f), 12 KQ(f), 13 f(t), 14 D(t). The owner sets the factors of the current view.
class ChartTestData {
public:
    ChartTestData() { InitConversion(); }

    // Both factors 1 and valid, the derived values and their inputs empty.
    void InitConversion();
    // Both factors 1 and valid, the derived-value inputs reset.
    void ResetConversion();
    // Copy the factors and derived-value part / the cracked-beam block of another object.
    void SetConversion(const ChartTestData& other);
    void SetKqParams(const ChartTestData& other);

    // False when the view has no value for the point (view 3 never has: it shows two curves).
    bool PointToXY(const TestPoint_4& point, int view, float& x, float& y);
    // The (x, y) of the points in the view appended to out in order, up to the first point that
    // has no value or a value that is not finite; true when every point was taken. The same values
    // as PointToXY, a point at a time only for the derived views (9, 11, 12).
    bool AppendXY(const TestPoint_2* points, std::size_t count, int view, std::vector<ChartSeries::Point>& out);
    // PointToXY, then the pixels on the series' axes.
    bool PointToPixels(const TestPoint_4& point, int view, const ChartSeries& series, int& px, int& py);

    // Overlays at a point of a view on the chart's canvas; nothing where the view has no pixels for
    // the point. View 3 draws on both its curves (as views 0 and 1).
    void DrawDropLines(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series, uint32_t color,
                       int style);
    void DrawDropLineX(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series, uint32_t color,
                       int style);
    void DrawDropLineY(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series, uint32_t color,
                       int style);
    void DrawSegment(const TestPoint_4& point, const TestPoint_4& second, int view, Chart& chart,
                     const ChartSeries& series, uint32_t color, int style);
    void DrawMarker(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series, int radius,
                    uint32_t color, bool filled);
    void DrawTriangleMarker(const TestPoint_4& point, int view, Chart& chart, const ChartSeries& series, int width,
                            int height, int type, uint32_t color, bool filled);
    // The same for a recorded point.
    void DrawPointDropLines(const TestPoint_2& point, int view, Chart& chart, const ChartSeries& series,
                            uint32_t color, int style);
    void DrawPointDropLineX(const TestPoint_2& point, int view, Chart& chart, const ChartSeries& series,
                            uint32_t color, int style);
    void DrawPointDropLineY(const TestPoint_2& point, int view, Chart& chart, const ChartSeries& series,
                            uint32_t color, int style);
    void DrawPointSegment(const TestPoint_2& point, const TestPoint_2& second, int view, Chart& chart,
                          const ChartSeries& series, uint32_t color, int style);
    void DrawPointMarker(const TestPoint_2& point, int view, Chart& chart, const ChartSeries& series, int radius,
                         uint32_t color, bool filled);

    bool XFactorValid = true;
    float XFactor = 1;  // deformation multiplier of views 7 and 8
    bool YFactorValid = true;
    float YFactor = 1;  // force multiplier of views 0, 1, 2, 7, 8, 10
    TestPointCalcValParams CalcValParams;
    TestPointCalcVal CalcVal;  // derived values of the last point converted for view 9
    ChartKqParams KqParams;
    int32_t Period = 100;  // ms per tick

private:
    // Calls draw with the pixels of the point in each curve of the view.
    template <class Draw>
    void AtPixels(const TestPoint_4& point, int view, const ChartSeries& series, Draw draw);
};

// Axis titles of a view in the operator's units; other view codes clear both titles. Time is titled "мин:сек" when
// minutesSeconds is set, else "час:мин".
void SetTestChartAxisTitles(Chart& chart, int view, const UnitsConfig& units, bool minutesSeconds);
// Fixed or automatic ranges of a view from the operator's scale settings; nothing above view 14.
void SetTestChartAxisScales(Chart& chart, int view, const ScaleParams& scale);
// Label formats and steps of a view; the time views also get their time range and whole-second labels.
void SetTestChartAxisFormats(Chart& chart, int view, const ScaleParams& scale, const TestPointRound& forceRange,
                             const UnitsConfig& units, bool minutesSeconds);
// A time label in seconds becomes "mm:ss" (minutesSeconds) or "hh:mm"; a text that is no number stays.
void FormatTimeAxisLabel(std::string& label, const CNumConverter& converter, bool minutesSeconds);
