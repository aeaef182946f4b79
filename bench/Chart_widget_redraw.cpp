// A redraw of the live chart against the number of points it holds (a minute's test to days of
// creep), beside a plain pass over the same points. A redraw takes each pixel column's lowest and
// highest point from the curve's summary, so at any axis range it costs the plot's width.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "measure/Chart.h"
#include "qt/Chart_widget.h"
#include "Offscreen_bench_main.h"

namespace {

void Fill(Chart& chart, int64_t count)
{
    ChartSeries& series = chart.AddSeries();
    for (int64_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(count) * 20.0;
        series.AddXY(x, 6000.0 * (1.0 - std::exp(-x / 0.2)) + 50.0 * std::sin(static_cast<double>(i)));
    }
}

// The automatic axes of a running test: each new point lies beyond the curve, so every paint has
// a new horizontal range.
void BM_ChartRedrawAfterAxisChange(benchmark::State& state)
{
    Chart chart;
    Fill(chart, state.range(0));
    QImage image(900, 500, QImage::Format_RGB32);
    std::vector<ChartSeriesSummary::Run> runs;
    ChartSeries& series = chart.Series(0);
    double x = series.Points.back().X;
    const double y = series.Points.back().Y;
    for (auto _ : state) {
        x += 1e-3;
        series.AddXY(x, y);
        QPainter painter(&image);
        ChartWidget::Paint(chart, painter, image.size(), &runs);
    }
}
BENCHMARK(BM_ChartRedrawAfterAxisChange)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// The summary's part of the redraw above: the runs of the curve for the new range, not painted.
void BM_SummaryRunsAfterAxisChange(benchmark::State& state)
{
    Chart chart;
    Fill(chart, state.range(0));
    QImage image(900, 500, QImage::Format_RGB32);
    std::vector<ChartSeriesSummary::Run> runs;
    ChartSeries& series = chart.Series(0);
    double x = series.Points.back().X;
    const double y = series.Points.back().Y;
    {
        QPainter painter(&image);
        ChartWidget::Paint(chart, painter, image.size(), &runs);
    }
    for (auto _ : state) {
        x += 1e-3;
        series.AddXY(x, y);
        chart.BottomAxis.SetMinMax(0, x);
        series.Runs(runs);
    }
}
BENCHMARK(BM_SummaryRunsAfterAxisChange)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);

// A zoom: fixed ranges that cut the curve, a different one on every paint.
void BM_ChartRedrawZoomed(benchmark::State& state)
{
    Chart chart;
    Fill(chart, state.range(0));
    QImage image(900, 500, QImage::Format_RGB32);
    std::vector<ChartSeriesSummary::Run> runs;
    int step = 0;
    for (auto _ : state) {
        const double from = 0.5 + 0.01 * (step++ % 50);
        chart.BottomAxis.SetMinMax(from, from + 3);
        chart.LeftAxis.SetMinMax(2000, 5000);
        QPainter painter(&image);
        ChartWidget::Paint(chart, painter, image.size(), &runs);
    }
}
BENCHMARK(BM_ChartRedrawZoomed)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);

void BM_PlainPass(benchmark::State& state)
{
    Chart chart;
    Fill(chart, state.range(0));
    for (auto _ : state) {
        double low = 1e300;
        double high = -1e300;
        for (const ChartSeries::Point& p : chart.Series(0).Points) {
            low = std::min(low, p.Y);
            high = std::max(high, p.Y);
        }
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainPass)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace
