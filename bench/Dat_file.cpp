// A stored tension test of 10^6 and 10^7 points opened, read and recalculated, beside a plain
// fread loop over the same file in the same run; and the recorder's writes of one timer tick.
// "faults" counts the page faults per iteration: fresh memory costs one for each page touched.
// Warm: the point storage of the test read before is reused, as when the program opens one test
// after another. Cold: the point node pool gives its memory back to the system before each
// iteration (untimed), so that the points go into fresh memory like the malloc + fread reference.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <algorithm>
#include <string>
#include <vector>

#include "Process_counters.h"
#include "kinds/Test_result_calc.h"
#include "main/Test_recorder.h"
#include "measure/Point_node_pool.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Temp_dir.h"
#include "support/Tension_curves.h"
#include "support/Test_curves.h"

namespace {

TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

void Setup(AllSpecimenParams& specimen, StartTestConfig& config)
{
    config.TestTypeId = 8;
    config.StrainMeasMode = 1;
    config.DeviceCountPeriod = 10;
    config.SavePeriod = 10;
    config.Version = 21;
    FillRect(specimen.PlasticTensionParams, "2", "10", "50", "60");
}

// The file of a tension test of n points: an elastic rise with noise, hardening and a fall.
const std::string& TensionFile(int64_t n)
{
    static std::map<int64_t, std::string> files;
    auto it = files.find(n);
    if (it != files.end())
        return it->second;
    const std::string path = Folder().File("tension_" + std::to_string(n) + ".dat");
    AllSpecimenParams specimen;
    StartTestConfig config;
    Setup(specimen, config);
    TestData data;
    FixedNoise noise(4242);
    for (int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        const double x = 8 * t;
        const double force = x < 0.5 ? 8000 * x : x < 7 ? 4000 + 2000 * (1 - std::exp(-(x - 0.5))) : 6000 - 3000 * (x - 7);
        data.AddPoint(TestPoint_2{static_cast<uint32_t>(i), static_cast<float>(force) + noise.Next(2.0f),
                                  static_cast<float>(2 * x), static_cast<float>(x)});
    }
    TestResult result;
    result.Tension.TensionParams.BrDiscPntsNum.Text = "0";
    result.Tension.TensionParams.SkoToMax.Text = "0,5";
    result.Tension.TensionParams.TangentDec.Text = "50";
    result.Tension.TensionParams.IntervalWidth.Text = "10";
    result.Tension.TensionParams.IntervalNum.Text = "100";
    result.Tension.TensionParams.Parse();
    result.BreakPointSet = true;
    result.BreakPoint = *data.GetLastPoint();
    TestDataFile file;
    if (!file.Create(path) || !file.WriteHeader(specimen, config, result) || !file.WriteAllPoints(data))
        std::abort();
    return files[n] = path;
}

// The per-point time and the page faults counted, per iteration.
void PerPointFaults(benchmark::State& state, long faults)
{
    state.counters["per_point"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["faults"] = static_cast<double>(faults) / static_cast<double>(state.iterations());
}

// The same with the page faults since before.
void PerPoint(benchmark::State& state, long before)
{
    PerPointFaults(state, MinorFaults() - before);
}

// A stored test read into a curve, with its header.
struct StoredTest {
    AllSpecimenParams Specimen;
    StartTestConfig Config;
    TestResult Result;
    TestData Curve;

    bool Read(const std::string& path)
    {
        TestDataFile file;
        if (!file.Open(path, true, false) || !file.ReadHeader(Specimen, Config, Result) || !file.ReadPoints(Curve))
            return false;
        Curve.RecordPeriod = Config.SavePeriod;
        Curve.MeasurePeriod = static_cast<int32_t>(Config.DeviceCountPeriod);
        return true;
    }
};

// What the result window does when it opens a test, the operator picks a point or changes a
// calculation setting: every result worked out again from the points.
float Recalculate(StoredTest& test)
{
    TestResultCalc calc;
    calc.Init(&test.Specimen, &test.Config);
    calc.SetBreakPoint(test.Result.BreakPointSet ? &test.Result.BreakPoint : nullptr);
    calc.SetData(nullptr, &test.Curve);
    calc.LoadResult(test.Result);
    TestResult recalculated;
    calc.GetResult(recalculated);
    return recalculated.Tension.Tangent.K;
}

void BM_FreadLoop(benchmark::State& state)
{
    const std::string& path = TensionFile(state.range(0));
    std::vector<char> buffer(1 << 16);
    const long before = MinorFaults();
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        uint64_t sum = 0;
        std::size_t got = 0;
        while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
            sum += static_cast<unsigned char>(buffer[got - 1]);
        std::fclose(f);
        benchmark::DoNotOptimize(sum);
    }
    PerPoint(state, before);
}

void BM_OpenReadRecalculate(benchmark::State& state)
{
    const std::string& path = TensionFile(state.range(0));
    const long before = MinorFaults();
    for (auto _ : state) {
        StoredTest test;
        if (!test.Read(path))
            state.SkipWithError("the file cannot be read");
        benchmark::DoNotOptimize(Recalculate(test));
    }
    PerPoint(state, before);
}

// The recalculation alone, of a test read once.
void BM_Recalculate(benchmark::State& state)
{
    StoredTest test;
    if (!test.Read(TensionFile(state.range(0))))
        state.SkipWithError("the file cannot be read");
    const long before = MinorFaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(Recalculate(test));
    PerPoint(state, before);
}

// The reading part of the above alone: the points of the file in a curve in memory.
void BM_OpenRead(benchmark::State& state)
{
    const std::string& path = TensionFile(state.range(0));
    const long before = MinorFaults();
    for (auto _ : state) {
        AllSpecimenParams specimen;
        StartTestConfig config;
        TestResult stored;
        TestData curve;
        TestDataFile file;
        if (!file.Open(path, true, false) || !file.ReadHeader(specimen, config, stored) || !file.ReadPoints(curve))
            state.SkipWithError("the file cannot be read");
        benchmark::DoNotOptimize(curve.GetLastPoint());
    }
    PerPoint(state, before);
}

void BM_OpenReadCold(benchmark::State& state)
{
    const std::string& path = TensionFile(state.range(0));
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PointNodePool::Instance().ReleaseUnused();
        const long before = MinorFaults();
        state.ResumeTiming();
        StoredTest test;
        if (!test.Read(path))
            state.SkipWithError("the file cannot be read");
        benchmark::DoNotOptimize(test.Curve.GetLastPoint());
        state.PauseTiming();
        faults += MinorFaults() - before;
        state.ResumeTiming();
    }
    PerPointFaults(state, faults);
}

// The growth of the process's peak resident size per point while a test is opened, read and
// recalculated from fresh memory: the peak is reset to the resident size first.
void BM_OpenReadRecalculatePeakMemory(benchmark::State& state)
{
    const std::string& path = TensionFile(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        PointNodePool::Instance().ReleaseUnused();
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusBytes("VmRSS");
        state.ResumeTiming();
        {
            StoredTest test;
            if (!test.Read(path))
                state.SkipWithError("the file cannot be read");
            benchmark::DoNotOptimize(Recalculate(test));
        }
        state.counters["bytes_per_point"] = (StatusBytes("VmHWM") - before) / static_cast<double>(state.range(0));
    }
}

// The floor of any reading into memory of its own: the file's bytes read into fresh memory of
// their size, each page of it touched for the first time (the heap's free memory is given back to
// the system first, untimed, so that the allocator does not hand out pages touched before).
void BM_FreadIntoFreshMemory(benchmark::State& state)
{
    const std::string& path = TensionFile(state.range(0));
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const long before = MinorFaults();
        state.ResumeTiming();
        std::FILE* f = std::fopen(path.c_str(), "rb");
        std::fseek(f, 0, SEEK_END);
        const long size = std::ftell(f);
        std::fseek(f, 0, SEEK_SET);
        std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(size)]);
        std::size_t at = 0;
        std::size_t got = 0;
        while ((got = std::fread(bytes.get() + at, 1, std::min<std::size_t>(1 << 16, size - at), f)) > 0)
            at += got;
        std::fclose(f);
        benchmark::DoNotOptimize(bytes[at - 1]);
        state.PauseTiming();
        faults += MinorFaults() - before;
        bytes.reset();
        state.ResumeTiming();
    }
    PerPointFaults(state, faults);
}

#define FILE_SIZES ->Arg(1000000)->Arg(10000000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_FreadLoop) FILE_SIZES;
BENCHMARK(BM_OpenReadRecalculate) FILE_SIZES;
BENCHMARK(BM_Recalculate) FILE_SIZES;
BENCHMARK(BM_OpenRead) FILE_SIZES;
BENCHMARK(BM_OpenReadCold) FILE_SIZES;
BENCHMARK(BM_FreadIntoFreshMemory) FILE_SIZES;
BENCHMARK(BM_OpenReadRecalculatePeakMemory)->Arg(10000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One 200 ms snapshot of a 10 ms measure period: 20 points, every one kept.
void BM_RecorderTick(benchmark::State& state)
{
    TestRecorder recorder;
    const std::string path = Folder().File("recorder.dat");
    if (!recorder.File.Create(path))
        std::abort();
    recorder.Begin(path);
    TestResultCalc calc;
    bool hourAxis = true;
    uint32_t tick = 0;
    TestPointList points(20);
    for (auto _ : state) {
        for (TestPoint_2& p : points)
            p = TestPoint_2{tick++, 1.0f * tick, 0.5f, 0.25f};
        benchmark::DoNotOptimize(recorder.ProcessPoints(points, 1, 10, true, calc, hourAxis));
        if (tick > 2'000'000) {
            state.PauseTiming();
            recorder.File.Seek(0);
            recorder.File.SetEnd();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RecorderTick)->Unit(benchmark::kMicrosecond);

}  // namespace
