#pragma once
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/records/Test_result.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Kind_runs.h"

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
        for (const TestPoint_2& p : curve.GetPoints()) {
            if (p.Tick > breakTick)
                break;
            kept.AddPoint(p);
        }
        ASSERT_NE(kept.GetLastPoint(), nullptr);
        const TestPoint_2 brk = *kept.GetLastPoint();
        live = RunToEnd(specimen, config, params, kept, &brk, stop);
        recalc = RecalcThroughDatFile(fileName, specimen, config, live, kept, stored, [](TestResult&) {});
    }
};
