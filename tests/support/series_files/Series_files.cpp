// Writes two series with their test data files, to look at series reports in the running program:
// the wires of a steel rope (two wire groups, one of nine wires with the third excluded, one of
// three) and nonwoven fabrics cut along and across. Each folder gets its tests' .dat files and the
// series file the program names for them.
//   kestrovale_series_files <folder>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "main/Test_file_names.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"

namespace {

constexpr double kFirstStart = 46000.5;  // 9 December 2025, noon
constexpr double kMinute = 1.0 / 1440.0;

// A test whose force rises evenly to its maximum in forty points and falls back in ten.
TestData SeriesFilesCurve(float maxForce, float maxPosition)
{
    TestData data;
    for (uint32_t t = 1; t <= 50; ++t) {
        const float share = t <= 40 ? static_cast<float>(t) / 40.0f : static_cast<float>(50 - t) / 10.0f;
        data.AddPoint(TestPoint_2{t, maxForce * share, maxPosition * static_cast<float>(t) / 40.0f, 0.0f});
    }
    return data;
}

TestPoint_2 SeriesFilesMaxPoint(const TestData& data)
{
    TestPoint_2 max = *data.GetPoints().begin();
    for (const TestPoint_2& point : data.GetPoints())
        if (point.Force > max.Force)
            max = point;
    return max;
}

// The model index names the test type in this build's list.
StartTestConfig SeriesFilesConfig(int testTypeId, int modelIndex, int index)
{
    StartTestConfig config;
    config.TestTypeId = testTypeId;
    config.ModelIndex = modelIndex;
    config.Configuration = 2;
    config.Version = 21;
    config.WorkSpeed = 50;
    config.ForceSensorNominal = 10000;
    config.StartTime = kFirstStart + index * kMinute;
    config.EndTime = config.StartTime + 0.5 * kMinute;
    config.EndReason = 8;  // the force fell from its maximum: the specimen broke
    return config;
}

struct SeriesFilesTest {
    AllSpecimenParams Specimen;
    StartTestConfig Config;
    TestResult Result;
    TestData Data;
    bool Excluded = false;
};

// Writes each test's data file into the folder and the series file of them all; false when one
// could not be written.
bool WriteSeriesFiles(const std::string& folder, const std::vector<SeriesFilesTest>& tests)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    TestResultList list;
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const SeriesFilesTest& test = tests[i];
        const std::string path = folder + "/" + std::to_string(i + 1) + ".dat";
        TestResult result = test.Result;
        result.TestType = test.Config.TestTypeId;
        TestDataFile file;
        if (!file.Create(path) || !file.WriteHeader(test.Specimen, test.Config, result) ||
            !file.WriteAllPoints(test.Data)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        file.Close();
        TestResult_2 entry;
        entry.Version = test.Config.Version;
        entry.FileName = path;
        entry.Excluded = test.Excluded;
        test.Config.CopyTo(entry.StartConfig);
        entry.SpecimenParams = test.Specimen;
        entry.Result = result;
        list.Add(entry);
    }
    const TestResult_2& first = *list.Get(0);
    SeriesParameters params;
    params.AssignFromTest(first.StartConfig, first.SpecimenParams.Common);
    params.Operator = "Иванова";
    const std::string series = MakeSeriesFileName(folder + "/", 1, first.StartConfig.GetTestName());
    const SeriesFileReport report = CreateSeriesFile(series, params, list);
    if (!report.Ok()) {
        std::fprintf(stderr, "%s\n", report.Message().c_str());
        return false;
    }
    std::printf("%s\n", series.c_str());
    return true;
}

void SeriesFilesCommon(AllSpecimenParams& specimen, int specimenNum)
{
    specimen.Common.SpecimenNum.Text = std::to_string(specimenNum);
    specimen.Common.SeriesNum.Text = "1";
    specimen.Common.Material = "Сталь";
}

// Nine wires of 1,6 mm marked "А" (the third excluded) and three of 2,0 mm marked "Б"; the
// strength is the force over the wire's section.
std::vector<SeriesFilesTest> WireRopeTests()
{
    std::vector<SeriesFilesTest> tests;
    const auto wire = [&](const char* diameter, double d, const char* mark, float force, bool excluded) {
        SeriesFilesTest test;
        SeriesFilesCommon(test.Specimen, static_cast<int>(tests.size()) + 1);
        test.Specimen.Common.SpecimenMark = mark;
        test.Specimen.DiameterParams.Diameter.Text = diameter;
        test.Specimen.Parse();
        test.Config = SeriesFilesConfig(92, 77, static_cast<int>(tests.size()));
        test.Data = SeriesFilesCurve(force, 4.0f);
        test.Result.PlasticTension.MaxForcePoint.Set(SeriesFilesMaxPoint(test.Data));
        test.Result.PlasticTension.StrengthAtMax.Set(static_cast<float>(force / (3.141592653589793 * d * d / 4)));
        test.Result.PlasticTension.ElongAtMax.Set(2.0f);
        test.Excluded = excluded;
        tests.push_back(test);
    };
    for (int i = 0; i < 9; ++i)
        wire("1,6", 1.6, "А", 3480.0f + 17.0f * static_cast<float>(i), i == 2);
    for (int i = 0; i < 3; ++i)
        wire("2,0", 2.0, "Б", 5510.0f + 23.0f * static_cast<float>(i), false);
    return tests;
}

// Three strips 50 mm wide cut along and three cut across, 150 g/m².
std::vector<SeriesFilesTest> NonwovenTests()
{
    std::vector<SeriesFilesTest> tests;
    for (int i = 0; i < 6; ++i) {
        const bool along = i < 3;
        SeriesFilesTest test;
        SeriesFilesCommon(test.Specimen, i + 1);
        test.Specimen.Common.Material = "Полотно нетканое";
        test.Specimen.Common.SpecimenDir = along ? 1 : 2;
        auto& strip = test.Specimen.Block<10>();
        strip.WLen.Text = "100";
        strip.Width.Text = "50";
        strip.K.Text = "1";
        strip.DensityType = 1;
        strip.SurfDensity.Text = "150";
        test.Specimen.Parse();
        test.Config = SeriesFilesConfig(23, 57, i);
        const float force = (along ? 610.0f : 420.0f) + 9.0f * static_cast<float>(i);
        test.Data = SeriesFilesCurve(force, along ? 35.0f : 48.0f);
        TensionGostR53226Result& r = test.Result.TensionGostR53226;
        r.MaxForcePoint.Set(SeriesFilesMaxPoint(test.Data));
        r.BreakLoadPerWidth.Set(force / 50.0f);
        r.ElongAtMax.Set(along ? 35.0f : 48.0f);
        r.ElongAtBreak.Set(along ? 38.5f : 52.0f);
        r.BreakWork.Set(force * (along ? 17.5f : 24.0f));
        r.SpecificBreakLoad.Set(force / 50.0f / 150.0f * 1000.0f);
        tests.push_back(test);
    }
    return tests;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    return WriteSeriesFiles(folder + "/wire_rope", WireRopeTests()) && WriteSeriesFiles(folder + "/nonwovens", NonwovenTests())
               ? 0
               : 1;
}
