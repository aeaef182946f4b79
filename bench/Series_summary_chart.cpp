// The series window's summary chart rebuilt over a series of 20 tests of 200 000 points each:
// every data file read and every point turned into a curve point, as a refresh of the series does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/records/Test_result_2.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"

namespace {

constexpr int kTests = 20;
constexpr int kPoints = 200000;

TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

// A compression test whose force rises and falls over its points.
std::string WriteTest(int n)
{
    const std::string path = (Folder().Path() / ("t" + std::to_string(n) + ".dat")).string();
    StartTestConfig config;
    config.TestTypeId = 9;
    config.Version = 21;
    config.DeviceCountPeriod = 10;
    config.SavePeriod = 10;
    config.StrainMeasMode = 0;
    TestData data;
    for (int i = 0; i < kPoints; ++i) {
        const float x = static_cast<float>(i) / kPoints;
        data.AddPoint({static_cast<uint32_t>(i), 5000.0f * std::sin(3.0f * x) * (1 + 0.01f * n), 20.0f * x, 0.0f});
    }
    TestDataFile file;
    if (!file.Create(path) || !file.WriteHeader(AllSpecimenParams(), config, TestResult()) || !file.WriteAllPoints(data))
        return std::string();
    return path;
}

void BM_RefreshChart(benchmark::State& state)
{
    TSeriesResultForm form;
    form.WorkingParams.TestTypeId = 9;
    for (int n = 0; n < kTests; ++n) {
        TestResult_2 entry;
        entry.FileName = WriteTest(n);
        entry.StartConfig.TestTypeId = 9;
        entry.StartConfig.StrainMeasMode = 0;
        form.WorkingList.AddAsStored(entry);
    }
    form.ChartView = 0;
    for (auto _ : state) {
        form.RefreshChart(false);
        benchmark::DoNotOptimize(form.Chart1.SeriesCount());
    }
    state.SetItemsProcessed(state.iterations() * kTests * kPoints);
}
BENCHMARK(BM_RefreshChart)->Unit(benchmark::kMillisecond);

}  // namespace
