// Writes a peel series for looking at its report in the running program: three roofing tear tests
// (test type 101), specimens 50 mm wide, evaluated over 10..90 % of the travel at five points,
// their data files and the series file "Раздир.ser" in the folder given. The second test has no
// break point; the third is stored under a Windows path, as a series copied from Windows keeps it.
// Peel_series.rtf beside this file is a template for "Протокол серии испытаний по шаблону...": the
// zone forces with and without unit in both tables and the statistics of the force columns.
//   kestrovale_peel_series <folder>
#include <cmath>
#include <cstdio>
#include <string>

#include "kinds/Statistics_families.h"
#include "kinds/Test_result_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "platform/Date_time.h"
#include "results/calc_params/Calc_params.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "results/test_specimens/All_specimen_params.h"

namespace {

// A peel curve: the force rises over the first 5 mm to its peak, then waves about a level of its own.
TestData PeelCurve(int test)
{
    TestData curve;
    const float level = 80.0f + 6.0f * test;
    for (uint32_t t = 0; t <= 400; ++t) {
        const float position = 0.25f * static_cast<float>(t);
        const float rise = position < 5 ? position / 5 : 1;
        const float wave = 9.0f * std::sin(0.37f * t + test) + 4.0f * std::sin(1.3f * t);
        const float force = rise * (position < 5 ? level + 25 : level + wave);
        curve.AddPoint(TestPoint_2{t, force, position, 0.0f});
    }
    return curve;
}

bool WritePeelTest(const std::string& path, int test, bool broken, TestResult_2& entry)
{
    AllSpecimenParams specimen;
    specimen.Common.SpecimenNum.Text = std::to_string(test);
    specimen.Common.SeriesNum.Text = "5";
    specimen.WidthParams.Width.Text = "50";
    specimen.Parse();
    StartTestConfig config;
    config.TestTypeId = 101;
    config.ModelIndex = 90;
    config.Version = 21;
    config.WorkSpeed = 100;
    config.StartTime = EncodeDateTime({2026, 12, 10, 9, 10 * test, 0, 0});
    config.EndTime = config.StartTime + 40.0 / 86400;
    config.EndReason = 0;
    const TestData curve = PeelCurve(test);
    CalcParams params;
    PeelResistanceGost32315_1CalcStrParams& peel = params.PeelResistanceGost32315_1CalcParams;
    peel.BrDiscPntsNum = {true, "0", 0};
    peel.BeginDiscard = {true, "10", 10};
    peel.EndDiscard = {true, "10", 10};
    peel.Points = {true, "5", 5};
    peel.AllPoints = false;

    // The end of a test as the main window makes it: every point, the break, the settings in force.
    const TestPoint_2* breakPoint = broken ? curve.GetLastPoint() : nullptr;
    TestResultCalc calc;
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : curve.GetPoints())
        calc.AddPoint(&p);
    calc.SetBreakPoint(breakPoint);
    calc.SetData(&params, &curve);
    calc.PrepareParams();
    calc.Calculate();
    TestResult result;
    result.SetBreakPoint(breakPoint);
    calc.GetResult(result);

    TestDataFile file;
    if (!file.Create(path) || !file.WriteHeader(specimen, config, result) || !file.WriteAllPoints(curve))
        return false;
    entry.Version = config.Version;
    entry.FileName = path;
    entry.Excluded = false;
    config.CopyTo(entry.StartConfig);
    entry.SpecimenParams = specimen;
    entry.Result = result;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    RegisterStatisticsFamilies();
    const std::string folder = argv[1];
    TestResultList list;
    for (int test = 1; test <= 3; ++test) {
        const std::string name = "Раздир_" + std::to_string(test) + ".dat";
        TestResult_2 entry;
        if (!WritePeelTest(folder + "/" + name, test, test != 2, entry)) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
        if (test == 3)
            entry.FileName = "C:\\Испытания\\Кровля\\" + name;
        list.Add(entry);
    }
    SeriesParameters header;
    header.AssignFromTest(list.Get(0)->StartConfig, list.Get(0)->SpecimenParams.Common);
    const SeriesFileReport report = CreateSeriesFile(folder + "/Раздир.ser", header, list);
    if (!report.Ok()) {
        std::fprintf(stderr, "%s\n", report.Message().c_str());
        return 1;
    }
    return 0;
}
