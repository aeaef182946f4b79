// One timer tick of a running test against the number of points already recorded (a minute's
// test to days of creep): the window's logic takes a 200 ms snapshot (calculation, data file,
// point list, chart) and the chart paints offscreen with automatic axes on the P(t) view.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <memory>

#include "main/Main_form.h"
#include "main/Recording_main_view.h"
#include "measure/Test_data.h"
#include "platform/Program_folder.h"
#include "qt/Chart_widget.h"
#include "support/Temp_dir.h"
#include "Offscreen_bench_main.h"

namespace {

constexpr int kPointsPerTick = 20;  // 200 ms at a 10 ms measure period

TestPoint_2 CreepPoint(uint32_t tick)
{
    const float t = tick * 0.01f;
    return {tick, 5000 + 50 * (tick % 97 == 0 ? 1.0f : 0.0f) + 0.001f * t, 0.0001f * t, 0};
}

void BM_LiveTick(benchmark::State& state)
{
    TempDir dir;
    SetProgramFolder(dir.Path().string());
    RecordingMainView view;
    auto form = std::make_unique<TFMainKestrovaleMorvane>(view);
    TFMainKestrovaleMorvane& f = *form;
    f.Strain.StrainMeasMode = 0;
    f.StartTestConfig.StrainMeasMode = 0;
    f.StartTestConfig.DeviceCountPeriod = 10;
    f.StartTestConfig.SavePeriod = 10;
    f.TestData.MeasurePeriod = 10;
    f.TestData.RecordPeriod = 10;
    f.TestConfig.ChartView = 2;
    if (!f.Recorder.File.Create(dir.File("t.dat")))
        std::abort();
    f.Recorder.Begin(dir.File("t.dat"));
    f.TimeAxisInSeconds = true;
    f.SetupChartAxes();
    f.Chart1.BottomAxis.Automatic = f.Chart1.LeftAxis.Automatic = true;

    // The points recorded so far, in large snapshots.
    uint32_t tick = 0;
    TestData snapshot;
    while (tick < static_cast<uint32_t>(state.range(0))) {
        snapshot.ClearPoints();
        for (int i = 0; i < 100000 && tick < static_cast<uint32_t>(state.range(0)); ++i)
            snapshot.AddPoint(CreepPoint(tick++));
        f.ProcessNewTestData(snapshot);
    }
    QImage image(900, 500, QImage::Format_RGB32);
    std::vector<ChartSeriesSummary::Run> runs;
    // The window has shown the loaded test before the first tick: its first paint builds the
    // chart's summary of the points so far, which the ticks then only extend.
    {
        QPainter painter(&image);
        ChartWidget::Paint(f.Chart1, painter, image.size(), &runs);
    }
    for (auto _ : state) {
        snapshot.ClearPoints();
        for (int i = 0; i < kPointsPerTick; ++i)
            snapshot.AddPoint(CreepPoint(tick++));
        f.ProcessNewTestData(snapshot);
        QPainter painter(&image);
        ChartWidget::Paint(f.Chart1, painter, image.size(), &runs);
    }
    form.reset();
    SetProgramFolder("");
}
BENCHMARK(BM_LiveTick)->Arg(1000)->Arg(100000)->Arg(10000000)->Unit(benchmark::kMillisecond);

}  // namespace
