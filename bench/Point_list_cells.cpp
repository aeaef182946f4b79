// The point list answers a cell from the point's index: a cell of a test of a million points costs
// the same as one of a short test.
#include <benchmark/benchmark.h>

#include "foundation/Units_config.h"
#include "link/Test_point_round.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "ui/testresult/Test_chart_points_form.h"

static void PointListCells(benchmark::State& state)
{
    TestData data;
    const auto count = static_cast<uint32_t>(state.range(0));
    for (uint32_t i = 0; i < count; ++i)
        data.AddPoint({i, 0.01f * static_cast<float>(i), 0.001f * static_cast<float>(i), 0.0001f * static_cast<float>(i)});
    StartTestConfig config;
    config.TestTypeId = 0;
    config.StrainMeasMode = 1;
    TestPointRound rounding;
    rounding.SetForceRange(10000);
    UnitsConfig units;
    TFTestChartPoints form;
    form.PointData = &data;
    form.StartConfig = &config;
    form.Rounding = &rounding;
    form.ResultUnits = &units;
    form.Refresh();
    int row = 2;
    for (auto _ : state) {
        for (int col = 0; col < form.ColCount(); ++col)
            benchmark::DoNotOptimize(form.CellText(col, row));
        row = row * 7919 % form.RowCount() + 2;  // rows all over the test
        if (row >= form.RowCount())
            row = 2;
    }
}
BENCHMARK(PointListCells)->Arg(1000)->Arg(1000000);
