// A redraw of the live chart against the number of points it holds (a minute's test to days of
// creep), beside a plain pass over the same points. The first paint walks every point once and
// draws the lowest and highest point of each pixel column; the widget's repaints (a new point
// appended, as on every timer tick of a run) walk only the new points.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "measure/Chart.h"
#include "qt/Chart_widget.h"

namespace {

void Fill(Chart& chart, int64_t count)
{
    ChartSeries& series = chart.AddSeries();
    for (int64_t i = 0; i < count; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(count) * 20.0;
        series.AddXY(x, 6000.0 * (1.0 - std::exp(-x / 0.2)) + 50.0 * std::sin(static_cast<double>(i)));
    }
}

void BM_ChartFirstPaint(benchmark::State& state)
{
    Chart chart;
    Fill(chart, state.range(0));
    QImage image(900, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        ChartWidget::Paint(chart, painter, image.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChartFirstPaint)->RangeMultiplier(10)->Range(1000, 10'000'000)->Unit(benchmark::kMillisecond);

void BM_ChartRepaint(benchmark::State& state)
{
    Chart chart;
    Fill(chart, state.range(0));
    QImage image(900, 500, QImage::Format_RGB32);
    std::vector<ChartSeriesSummary> kept;
    {
        QPainter painter(&image);
        ChartWidget::Paint(chart, painter, image.size(), &kept);
    }
    ChartSeries& series = chart.Series(0);
    const ChartSeries::Point last = series.Points.back();
    for (auto _ : state) {
        // A point inside the curve's range: the axes stay, as between two ticks of a long test.
        series.AddXY(last.X, last.Y);
        QPainter painter(&image);
        ChartWidget::Paint(chart, painter, image.size(), &kept);
    }
}
BENCHMARK(BM_ChartRepaint)->RangeMultiplier(10)->Range(1000, 10'000'000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_PlainPass)->RangeMultiplier(10)->Range(1000, 10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Labels need fonts, and fonts a GUI application; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
