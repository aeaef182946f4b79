// The memory a long test takes in the window: 10^7 points recorded through the window's logic
// (point list, chart, calculation, data file) on the P(t) view, as the growth of the process's
// peak resident size per point. Run alone, so that nothing else has raised the peak before.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "Process_counters.h"
#include "main/Main_form.h"
#include "main/Recording_main_view.h"
#include "measure/Test_data.h"
#include "platform/Program_folder.h"
#include "support/Temp_dir.h"

namespace {

void BM_WindowMemoryPerPoint(benchmark::State& state)
{
    const uint32_t count = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        TempDir dir;
        SetProgramFolder(dir.Path().string());
        RecordingMainView view;
        auto form = std::make_unique<TFMainKestrovaleMorvane>(view);
        TFMainKestrovaleMorvane& f = *form;
        f.StartTestConfig.DeviceCountPeriod = 10;
        f.StartTestConfig.SavePeriod = 10;
        f.TestData.MeasurePeriod = 10;
        f.TestData.RecordPeriod = 10;
        f.TestConfig.ChartView = 2;
        if (!f.Recorder.File.Create(dir.File("t.dat")))
            std::abort();
        f.Recorder.Begin(dir.File("t.dat"));
        f.SetupChartAxes();
        const double before = StatusBytes("VmRSS");
        TestData snapshot;
        for (uint32_t tick = 0; tick < count;) {
            snapshot.ClearPoints();
            for (int i = 0; i < 20 && tick < count; ++i, ++tick)
                snapshot.AddPoint({tick, 5000 + 0.001f * tick, 0.0001f * tick, 0});
            f.ProcessNewTestData(snapshot);
        }
        // A redraw's summary is built too.
        double low = 0, high = 0;
        f.Chart1.Series(0).Range(true, low, high);
        state.counters["bytes_per_point"] = (StatusBytes("VmHWM") - before) / count;
        form.reset();
        SetProgramFolder("");
    }
}
BENCHMARK(BM_WindowMemoryPerPoint)->Arg(10000000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
