// The summary chart redrawn after an axis change at 900 x 500, beside QCustomPlot 2.1 drawing the
// same curves as graphs at the same size, in the same run: 30 curves of 10^3 and of 10^5 points,
// one of 10^3 and one of 10^7. Every paint has a new horizontal range, the same for both.
//
// QCustomPlot is timed at its replot: layout, ticks and every layer drawn into its paint buffers
// (its own default: adaptive sampling of long graphs). The copy of its buffers to the screen is
// left out, so it is timed at less than it costs in a window; the chart paints straight into its
// image. "QCustomPlotAliased" draws its graphs without antialiasing, as the chart draws its curves;
// "QCustomPlot" keeps its own antialiased graphs. Both keep their antialiased labels, as the chart.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <qcustomplot.h>

#include <cmath>
#include <vector>

#include "measure/Chart.h"
#include "qt/Chart_widget.h"
#include "Offscreen_bench_main.h"

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 500;
constexpr double kLength = 20;  // the x of each curve's last point

// Curve k of a series of tension tests: a steep rise, hardening and a fall, a little noise.
double Force(int k, double x, int64_t i)
{
    const double scale = 1 + 0.01 * k;
    const double f = x < 2 ? 3000 * x : x < 17 ? 6000 + 2000 * (1 - std::exp(-(x - 2) / 3)) : 8000 - 1500 * (x - 17);
    return scale * f + 20 * std::sin(0.37 * static_cast<double>(i) + k);
}

uint32_t CurveColor(int k)
{
    return static_cast<uint32_t>((k * 0x3F1A27) & 0xFFFFFF);
}

QColor QtColor(uint32_t color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

double X(int64_t i, int64_t count)
{
    return static_cast<double>(i) / static_cast<double>(count - 1) * kLength;
}

// The horizontal range of paint number step: the whole curve and a little more, a new end each time.
double RangeEnd(int step)
{
    return kLength * (1.02 + 0.001 * (step % 64));
}

void BM_Chart(benchmark::State& state)
{
    const int curves = static_cast<int>(state.range(0));
    const int64_t points = state.range(1);
    Chart chart;
    chart.BottomAxis.Title = "Деформация, мм";
    chart.LeftAxis.Title = "Усилие, Н";
    for (int k = 0; k < curves; ++k) {
        ChartSeries& series = chart.AddSeries();
        series.Color = CurveColor(k);
        for (int64_t i = 0; i < points; ++i) {
            const double x = X(i, points);
            series.AddXY(x, Force(k, x, i));
        }
    }
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    std::vector<ChartSeriesSummary::Run> runs;
    {
        // The curves' summaries are built when the series is shown, not on a redraw.
        QPainter painter(&image);
        ChartWidget::Paint(chart, painter, image.size(), &runs);
    }
    int step = 0;
    chart.LeftAxis.SetMinMax(0, 9000);
    for (auto _ : state) {
        chart.BottomAxis.SetMinMax(0, RangeEnd(step++));
        QPainter painter(&image);
        ChartWidget::Paint(chart, painter, image.size(), &runs);
    }
}

void QcpPlot(benchmark::State& state, bool antialiased)
{
    const int curves = static_cast<int>(state.range(0));
    const int64_t points = state.range(1);
    QCustomPlot plot;
    plot.resize(kWidth, kHeight);
    plot.setViewport(QRect(0, 0, kWidth, kHeight));
    plot.xAxis->setLabel(QStringLiteral("Деформация, мм"));
    plot.yAxis->setLabel(QStringLiteral("Усилие, Н"));
    for (int k = 0; k < curves; ++k) {
        QVector<double> keys(static_cast<qsizetype>(points));
        QVector<double> values(static_cast<qsizetype>(points));
        for (int64_t i = 0; i < points; ++i) {
            keys[i] = X(i, points);
            values[i] = Force(k, keys[i], i);
        }
        QCPGraph* graph = plot.addGraph();
        graph->setPen(QPen(QtColor(CurveColor(k)), 1));
        graph->setAntialiased(antialiased);
        graph->setData(keys, values, true);
    }
    plot.yAxis->setRange(0, 9000);
    plot.xAxis->setRange(0, RangeEnd(0));
    plot.replot(QCustomPlot::rpImmediateRefresh);
    int step = 0;
    for (auto _ : state) {
        plot.xAxis->setRange(0, RangeEnd(step++));
        plot.replot(QCustomPlot::rpImmediateRefresh);
    }
}

void BM_QCustomPlot(benchmark::State& state)
{
    QcpPlot(state, true);
}

void BM_QCustomPlotAliased(benchmark::State& state)
{
    QcpPlot(state, false);
}

#define SERIES_SIZES                                                                                                   \
    ->Args({30, 1000})->Args({1, 1000})->Args({30, 100000})->Args({1, 10000000})->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Chart) SERIES_SIZES;
BENCHMARK(BM_QCustomPlot) SERIES_SIZES;
BENCHMARK(BM_QCustomPlotAliased) SERIES_SIZES;

}  // namespace
