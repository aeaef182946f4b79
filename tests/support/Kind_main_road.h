#pragma once
#include <string>

#include <gtest/gtest.h>

#include "kinds/Test_result_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/specimen/All_specimen_params.h"

// A test taken along the road the program takes it: the dispatcher fed point by point, the end
// points set, the results computed and the data file written; then the file read back and the
// stored result recalculated on the read curve as the result window does.
struct KindMainRoad {
    TestResult live;      // at the end of the test
    TestResult stored;    // read back from the data file
    TestResult recalc;    // recalculated from the file

    // The curve's points up to and with the break tick are the test; stop (or none) the strain stop;
    // params (or none) the calculation settings in force.
    void Run(const std::string& fileName, const AllSpecimenParams& specimen, const StartTestConfig& config,
             const TestData& curve, uint32_t breakTick, const TestPoint_2* stop, const CalcParams* params = nullptr)
    {
        TestData kept;
        kept.RecordPeriod = curve.RecordPeriod;
        kept.MeasurePeriod = curve.MeasurePeriod;
        TestResultCalc calc;
        calc.Init(&specimen, &config);
        calc.SetData(params, &kept);
        for (const TestPoint_2& p : curve.GetPoints()) {
            if (p.Tick > breakTick)
                break;
            kept.AddPoint(p);
            calc.AddPoint(&p);
        }
        ASSERT_NE(kept.GetLastPoint(), nullptr);
        const TestPoint_2 brk = *kept.GetLastPoint();
        calc.SetBreakPoint(&brk);
        calc.SetStrainStopPoint(stop);
        calc.PrepareParams();
        calc.Calculate();
        live.Reset();
        calc.GetResult(live);
        live.SetBreakPoint(&brk);
        live.SetStrainStopPoint(stop);

        TestDataFile out;
        ASSERT_TRUE(out.Create(fileName));
        ASSERT_TRUE(out.WriteHeader(specimen, config, live));
        ASSERT_TRUE(out.SeekToPoints());
        ASSERT_TRUE(out.WriteAllPoints(kept));
        out.Close();

        TestDataFile in;
        ASSERT_TRUE(in.Open(fileName, true, false));
        AllSpecimenParams readSpecimen;
        StartTestConfig readConfig;
        ASSERT_TRUE(in.ReadHeader(readSpecimen, readConfig, stored));
        TestData readCurve;
        ASSERT_TRUE(in.ReadPoints(readCurve));
        in.Close();

        TestResultCalc again;
        again.Init(&readSpecimen, &readConfig);
        again.SetData(nullptr, &readCurve);
        again.SetBreakPoint(stored.BreakPointSet ? &stored.BreakPoint : nullptr);
        again.SetStrainStopPoint(stored.StrainStopPointSet ? &stored.StrainStopPoint : nullptr);
        again.LoadResult(stored);
        recalc = stored;
        again.GetResult(recalc);
    }
};
