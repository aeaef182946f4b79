// The per-sample measurement chain and the walks over a days-long recorded curve, each beside
// a plain loop over the same bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "measure/Force_sensor.h"
#include "measure/Sensor_point_avg_buffer.h"
#include "measure/Sensor_point_avg_params.h"
#include "measure/Test_data.h"

// A power of two, so the index wraps with a mask instead of a division: for example (65535 + 1) &
// 65535 gives 0.
static constexpr int kSamples = 1 << 16;
// Each append and walk benchmark handles all of these points per iteration, and the
// items-processed counters multiply by this count.
static constexpr int kPoints = 10'000'000;

static std::vector<int32_t> Codes()
{
    std::vector<int32_t> codes(kSamples);
    // A fixed-seed linear congruential generator, so every run and both conversion benchmarks see
    // the same codes.
    uint32_t x = 12345;
    for (int32_t& c : codes) {
        x = x * 1103515245u + 12345u;
        // (x >> 16) % 2000 lies in 0 to 1999, so every code falls between 60000 and 61999.
        c = static_cast<int32_t>(60000 + (x >> 16) % 2000);  // a noisy reading near mid-range
    }
    return codes;
}

static ForceSensor CalibratedSensor()
{
    ForceSensor s("Датчик 10 кН", 10000, 0, 10500, -10500);
    // The codes run from 0 to 131060 in steps of 6553, and the square term bends the line: at i =
    // 20 the force is 10000 + 100 = 10100.
    for (int i = 0; i <= 20; ++i)
        s.AddPoint(i * 6553, i * 500.0L + i * i * 0.25L);  // 21 points, slightly curved
    s.TensionPolynom.a = 0;
    s.TensionPolynom.b = 10000;
    s.TensionPolynom.Coefficients.SetSize(5, 1);
    // Rows 1 to 5 of the 5 by 1 matrix are set, so the coefficients are addressed from 1 here.
    for (int i = 1; i <= 5; ++i)
        s.TensionPolynom.Coefficients.Set(i, 1, 0.01L * i);
    return s;
}

// Code -> ring of the newest codes -> averaged calibrated value -> stiffness correction.
static void BM_ConversionChain(benchmark::State& state)
{
    const std::vector<int32_t> codes = Codes();
    const ForceSensor sensor = CalibratedSensor();
    SensorPointAvgParams params;
    params.Set(0, 10, 500, true);
    SensorPointAvgBuffer buffer;
    size_t i = 0;
    for (auto _ : state) {
        buffer.Push(codes[i]);
        const long double force = buffer.GetValue(params, sensor, false);
        // Both the averaged force and its correction feed the kept value, so neither call can be
        // dropped as unused.
        benchmark::DoNotOptimize(force - sensor.Correct(force));
        i = (i + 1) & (kSamples - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConversionChain);

// The same codes through one fixed linear scale: the least a conversion can cost.
static void BM_ConversionPlainLoop(benchmark::State& state)
{
    const std::vector<int32_t> codes = Codes();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(codes[i] * 0.0762939453125L);
        i = (i + 1) & (kSamples - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConversionPlainLoop);

static TestPoint_2 PointAt(uint32_t i)
{
    TestPoint_2 p;
    p.Tick = i;
    // For large i the product wraps modulo 2^32, but the force stays below 100000 and scatters, so
    // the maximum is not simply the last point.
    p.Force = static_cast<float>((i * 7919u) % 100000u);
    p.Position = i * 0.001f;
    p.Strain = i * 0.0005f;
    return p;
}

static const TestData& LongTest()
{
    // The 10-million-point curve is built once, on first use, and shared by every walk and search,
    // so its construction is never timed.
    static const TestData data = [] {
        TestData d;
        for (uint32_t i = 0; i < kPoints; ++i)
            d.AddPoint(PointAt(i));
        return d;
    }();
    return data;
}

static const std::vector<TestPoint_2>& LongTestPlain()
{
    static const std::vector<TestPoint_2> points = [] {
        std::vector<TestPoint_2> v;
        // Reserving the full size up front means the pushes below never reallocate while the copy
        // is built.
        v.reserve(kPoints);
        for (uint32_t i = 0; i < kPoints; ++i)
            v.push_back(PointAt(i));
        return v;
    }();
    return points;
}

static void BM_TestDataAppend(benchmark::State& state)
{
    for (auto _ : state) {
        // A fresh container in each iteration, so the timing includes all of its growth from
        // empty.
        TestData d;
        for (uint32_t i = 0; i < kPoints; ++i)
            d.AddPoint(PointAt(i));
        benchmark::DoNotOptimize(d.GetLastPoint());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TestDataAppend)->Unit(benchmark::kMillisecond);

static void BM_PlainAppend(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<TestPoint_2> v;
        for (uint32_t i = 0; i < kPoints; ++i)
            v.push_back(PointAt(i));
        benchmark::DoNotOptimize(v.data());
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PlainAppend)->Unit(benchmark::kMillisecond);

// The decimating walk at the record period visits every point.
static void BM_TestDataFullWalk(benchmark::State& state)
{
    const TestData& d = LongTest();
    for (auto _ : state) {
        TestDataPointIterator walk(d.GetPoints(), d.RecordPeriod, d.RecordPeriod, d.MeasurePeriod);
        float sum = 0;
        for (const TestPoint_2* p = walk.First(); p != nullptr; p = walk.Next())
            sum += p->Force;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TestDataFullWalk)->Unit(benchmark::kMillisecond);

static void BM_PlainFullWalk(benchmark::State& state)
{
    const std::vector<TestPoint_2>& v = LongTestPlain();
    for (auto _ : state) {
        float sum = 0;
        // The unsigned tick difference takes a point once it is at least one tick past the last
        // one taken; with ticks 0, 1, 2 and so on, every point after the first is summed.
        uint32_t from = v.front().Tick;
        for (const TestPoint_2& p : v)
            if (p.Tick - from >= 1) {
                sum += p.Force;
                from = p.Tick;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PlainFullWalk)->Unit(benchmark::kMillisecond);

static void BM_TestDataMaxSearch(benchmark::State& state)
{
    const TestData& d = LongTest();
    for (auto _ : state) {
        int index = -1;
        benchmark::DoNotOptimize(d.FindMaxForcePointIndex(index));
        benchmark::DoNotOptimize(index);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TestDataMaxSearch)->Unit(benchmark::kMillisecond);

static void BM_TestDataMaxSearchDecimated(benchmark::State& state)
{
    const TestData& d = LongTest();
    for (auto _ : state)
        benchmark::DoNotOptimize(d.FindMaxForceDecimated(d.RecordPeriod));
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_TestDataMaxSearchDecimated)->Unit(benchmark::kMillisecond);

static void BM_PlainMaxSearch(benchmark::State& state)
{
    const std::vector<TestPoint_2>& v = LongTestPlain();
    for (auto _ : state) {
        size_t best = 0;
        for (size_t i = 1; i < v.size(); ++i)
            if (v[i].Force > v[best].Force)
                best = i;
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_PlainMaxSearch)->Unit(benchmark::kMillisecond);
