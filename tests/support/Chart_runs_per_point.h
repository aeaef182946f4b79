/*
 * Builds the per-pixel-column runs a chart summary should match, and synthetic long curves to feed
 * it. ChartRunsPerPoint walks the series in order: it maps each point with CalcXPos and CalcYPos
 * and merges points in the current column into one run. Points that do not map close the run with
 * a break. FillChartCurve adds count points of a chosen shape, with deterministic noise.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

#include "measure/Chart_series.h"

// The runs of a curve taken point by point: the picture a summary must give.
inline std::vector<ChartSeriesSummary::Run> ChartRunsPerPoint(const ChartSeries& series)
{
    std::vector<ChartSeriesSummary::Run> runs;
    for (std::size_t i = 0; i < series.Count(); ++i) {
        const ChartSeries::Point p = series.At(i);
        int x = 0;
        int y = 0;
        const bool open = !runs.empty() && !runs.back().Break;
        // Only the first unmapped point after a run adds a break, because open is then false; an
        // unmapped point at the very start adds nothing.
        if (!series.CalcXPos(p.X, x) || !series.CalcYPos(p.Y, y)) {
            if (open)
                runs.push_back({true});
            continue;
        }
        // Points y = 10, 4, 7 in one column give Low 4, High 10, Last 7. A return to an earlier
        // column that is not the last run starts a new run.
        if (open && runs.back().Column == x) {
            ChartSeriesSummary::Run& run = runs.back();
            run.Low = std::min(run.Low, y);
            run.High = std::max(run.High, y);
            run.Last = y;
            continue;
        }
        runs.push_back({false, x, y, y, y, y});
    }
    return runs;
}

// Curves of a long test: forward, forward-back-forward (unloading), many cycles, and gaps
// without a value.
enum class ChartCurveShape { Forward, BackAndForth, Cycles, Gaps };

// The shape's name, for the names of parameterised tests.
inline const char* ChartCurveShapeName(ChartCurveShape shape)
{
    static const char* const names[] = {"forward", "back and forth", "cycles", "gaps"};
    return names[static_cast<int>(shape)];
}

inline void FillChartCurve(ChartSeries& series, ChartCurveShape shape, int count)
{
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / count;
        const double noise = 3 * std::sin(i * 1.7) + 2 * std::cos(i * 0.31);
        switch (shape) {
        case ChartCurveShape::Forward:
            series.AddXY(20 * t, 6000 * (1 - std::exp(-t * 8)) + noise);
            break;
        case ChartCurveShape::BackAndForth: {
            // x climbs to 10 at t = 0.4, falls to 4 at t = 0.6, then climbs to 20.
            const double x = t < 0.4 ? 25 * t : t < 0.6 ? 10 - 30 * (t - 0.4) : 4 + 40 * (t - 0.6);
            series.AddXY(x, 500 * x + noise);
            break;
        }
        case ChartCurveShape::Cycles:
            series.AddXY(10 * std::sin(t * 6.28318 * 40), 1000 * std::sin(t * 6.28318 * 40 + 0.5) + noise);
            break;
        case ChartCurveShape::Gaps:
            // NaN needs both conditions, for example i = 3003, where 3003 / 997 = 3 and 3003 = 13
            // · 231. So count must exceed 2991 for any gap.
            series.AddXY(20 * t, (i / 997) % 7 == 3 && i % 13 == 0 ? NAN : 100 * std::sin(t * 30) + noise);
            break;
        }
    }
}
