#pragma once
#include <string>

#include <gtest/gtest.h>

#include "kinds/Test_result_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Stored_test_files.h"
#include "support/Temp_dir.h"

// The end of a test through the dispatcher: every point, the break and strain-stop points, the
// parameters in force (or none), then the result as the main window stores it.
inline TestResult RunToEnd(const AllSpecimenParams& specimen, const StartTestConfig& config, const CalcParams* params,
                           const TestData& curve, const TestPoint_2* brk, const TestPoint_2* stop = nullptr)
{
    TestResultCalc live;
    live.Init(&specimen, &config);
    for (const TestPoint_2& p : curve.GetPoints())
        live.AddPoint(&p);
    live.SetBreakPoint(brk);
    live.SetStrainStopPoint(stop);
    live.SetData(params, &curve);
    live.PrepareParams();
    live.Calculate();
    TestResult out;
    out.SetBreakPoint(brk);
    out.SetStrainStopPoint(stop);
    live.GetResult(out);
    return out;
}

inline TestResult RunToEnd(const AllSpecimenParams& specimen, const StartTestConfig& config, const CalcParams& params,
                           const TestData& curve, const TestPoint_2* brk, const TestPoint_2* stop = nullptr)
{
    return RunToEnd(specimen, config, &params, curve, brk, stop);
}

// The test written to the data file at path and read back (the record as stored goes to `stored`),
// then recalculated as the result window does: LoadResult on the curve read (no curve when
// withCurve is false). `edit` may change the stored record before the recalculation, as the
// operator does. The file is written in the format version the config requests.
template <class Edit>
TestResult RecalcThroughDatFile(const std::string& path, const AllSpecimenParams& specimen,
                                const StartTestConfig& config, const TestResult& atEnd, const TestData& curve,
                                TestResult& stored, Edit edit, bool withCurve = true)
{
    {
        TestDataFile file;
        EXPECT_TRUE(file.Create(path));
        EXPECT_TRUE(file.WriteHeader(specimen, config, atEnd));
        EXPECT_TRUE(file.SeekToPoints());
        EXPECT_TRUE(file.WriteAllPoints(curve));
    }
    AllSpecimenParams readSpecimen;
    StartTestConfig readConfig;
    TestData readCurve;
    ReadTestFile(path, readSpecimen, readConfig, stored, readCurve);
    readCurve.RecordPeriod = readConfig.SavePeriod;
    readCurve.MeasurePeriod = static_cast<int32_t>(readConfig.DeviceCountPeriod);
    edit(stored);
    TestResultCalc again;
    again.Init(&readSpecimen, &readConfig);
    again.SetBreakPoint(stored.BreakPointSet ? &stored.BreakPoint : nullptr);
    again.SetStrainStopPoint(stored.StrainStopPointSet ? &stored.StrainStopPoint : nullptr);
    again.SetData(nullptr, withCurve ? &readCurve : nullptr);
    again.LoadResult(stored);
    TestResult recalculated = stored;
    again.GetResult(recalculated);
    return recalculated;
}

// The recalculation of a stored test as the result window makes it, through a data file of
// version 21 in a temporary folder.
template <class Edit>
TestResult RecalcFromDatFile(const AllSpecimenParams& specimen, StartTestConfig config, const TestResult& atEnd,
                             const TestData& curve, Edit edit, bool withCurve = true)
{
    TempDir dir;
    config.Version = 21;
    TestResult stored;
    return RecalcThroughDatFile(dir.File("test.dat"), specimen, config, atEnd, curve, stored, edit, withCurve);
}

inline TestResult RecalcFromDatFile(const AllSpecimenParams& specimen, const StartTestConfig& config,
                                    const TestResult& atEnd, const TestData& curve, bool withCurve = true)
{
    return RecalcFromDatFile(specimen, config, atEnd, curve, [](TestResult&) {}, withCurve);
}
