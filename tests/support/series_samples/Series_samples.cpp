// Writes sample series for trying the series window and its reports by hand. Each sample gets a
// folder of its name under the folder given, with its tests' data files and the series file that
// the end of a test names and writes for them.
//   kestrovale_series_samples <folder> [which]
// which is one of the samples below; every sample when it is left out.
//   tension      four tension tests (type 8), the third excluded, sizes measured after the test
//   compression  three compression tests (type 9)
//   wood         six laminated-wood bending tests (type 86) along and across the grain, face up and
//                down; Wood_bending_series.rtf beside this file is a template for its report: both
//                tables, the shared sizes, the units, the statistics and those of each subset
//   peel         three roofing tear tests (type 101), 50 mm wide, evaluated over 10..90 % of the
//                travel at five points; the second has no break point, the third is kept under a
//                Windows path as a series copied from Windows keeps it. Peel_series.rtf beside this
//                file is a template for it: the zone forces with and without unit in both tables
//                and the statistics of the force columns
//   wire_rope    the wires of a steel rope (type 92): nine of 1,6 mm marked "А", the third
//                excluded, and three of 2,0 mm marked "Б"
//   nonwovens    nonwoven fabrics (type 23), three strips cut along and three across
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "kinds/Statistics_families.h"
#include "kinds/Test_result_calc.h"
#include "main/Test_file_names.h"
#include "platform/Date_time.h"
#include "results/calc_params/Calc_params.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "results/test_specimens/End_plastic_tension_specimen_str_params.h"
#include "support/Kind_runs.h"
#include "support/Stored_test_files.h"
#include "support/Tension_curves.h"

namespace {

// A test of a sample: what its data file holds, the file's name in the sample's folder, and how
// the series keeps it.
struct SampleTest {
    StoredTest Test;
    std::string FileName;
    bool Excluded = false;
    // The name the series keeps in place of the file written; empty for that file's own.
    std::string StoredName;
};

constexpr double kFirstStart = 46000.5;  // 9 December 2025, noon
constexpr double kMinute = 1.0 / 1440.0;

// The index-th test of the type as this build's list offers it (its id and its place in the list),
// one a minute, each lasting half a minute and ended by the break.
StartTestConfig SampleConfig(int testTypeId, int modelIndex, int index)
{
    StartTestConfig config;
    config.TestTypeId = testTypeId;
    config.ModelIndex = modelIndex;
    config.Version = 21;
    config.WorkSpeed = 10;
    config.SavePeriod = 100;
    config.DeviceCountPeriod = 100;
    config.ForceSensorNominal = 10000;
    config.StrainMeasMode = 1;
    config.StartTime = kFirstStart + index * kMinute;
    config.EndTime = config.StartTime + 0.5 * kMinute;
    config.EndReason = 8;
    return config;
}

// Test num of the sample, its data file named by the stem and the number, specimen num of the series.
SampleTest NewSample(const std::string& fileStem, int testTypeId, int modelIndex, int num, int seriesNum,
                     const char* mark)
{
    SampleTest sample;
    sample.FileName = fileStem + std::to_string(num) + ".dat";
    sample.Test.Config = SampleConfig(testTypeId, modelIndex, num);
    CommonSpecimenParams& common = sample.Test.Specimen.Common;
    common.SpecimenNum.Text = std::to_string(num);
    common.SeriesNum.Text = std::to_string(seriesNum);
    common.SpecimenMark = mark;
    return sample;
}

// The results as the main window keeps them when the test ends: every point, the break point
// given (none when null), the settings in force.
void EndTest(StoredTest& t, const CalcParams& params, const TestPoint_2* brk)
{
    t.Result = RunToEnd(t.Specimen, t.Config, params, t.Data, brk);
    t.Result.SetLastPointIndex(t.Data.GetLastPoint());
}

// The test ended at its last point.
void EndTestAtLastPoint(StoredTest& t, const CalcParams& params)
{
    const TestPoint_2 brk = *t.Data.GetLastPoint();
    EndTest(t, params, &brk);
}

// Writes each test's data file into the folder, then the series file of them all as the end of the
// first test names it; false, with a message, when a file cannot be written.
bool WriteSampleSeries(const std::string& folder, std::vector<SampleTest> tests)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    TestResultList list;
    for (SampleTest& sample : tests) {
        StoredTest& t = sample.Test;
        t.Result.TestType = t.Config.TestTypeId;
        const std::string path = folder + "/" + sample.FileName;
        TestDataFile file;
        if (!file.Create(path) || !file.WriteHeader(t.Specimen, t.Config, t.Result) || !file.SeekToPoints() ||
            !file.WriteAllPoints(t.Data)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }
        TestResult_2 entry =
            SeriesEntryOfTest(sample.StoredName.empty() ? path : sample.StoredName, t.Config, t.Specimen, t.Result);
        entry.Excluded = sample.Excluded;
        list.Add(entry);
    }
    const StoredTest& first = tests.front().Test;
    SeriesParameters header;
    header.AssignFromTest(list.Get(0)->StartConfig, first.Specimen.Common);
    const std::string series =
        MakeSeriesFileName(folder + "/", first.Specimen.Common.SeriesNum.Value, first.Config.GetTestName());
    const SeriesFileReport report = CreateSeriesFile(series, header, list);
    if (!report.Ok()) {
        std::fprintf(stderr, "%s\n", report.Message().c_str());
        return false;
    }
    std::printf("%s\n", series.c_str());
    return true;
}

// Plastics tension: a round or rectangular specimen, its sizes after the test, the curve's scale.
struct TensionSample {
    float Scale;
    int Shape;  // 0 rectangle, 1 round
    const char* A;
    const char* B;
    const char* L0;
    const char* WLen;
    const char* EndA;
    const char* EndB;
    const char* EndL0;
    bool Excluded;
};

template <class Shape>
void SetShape(Shape& shape, int kind, const char* a, const char* b)
{
    shape.SpecimenShape = kind;
    if (kind == 0) {
        shape.RectShape.Thickness.Text = a;
        shape.RectShape.Width.Text = b;
    } else {
        shape.RoundShape.Diameter.Text = a;
    }
}

std::vector<SampleTest> TensionTests()
{
    const TensionSample samples[] = {
        {1.00f, 1, "5", "", "25", "60", "4,1", "", "29,5", false},
        {1.03f, 1, "5,05", "", "25", "60", "4,2", "", "29,1", false},
        {0.90f, 0, "2", "10", "50", "80", "1,6", "8,9", "58", true},
        {0.98f, 1, "4,95", "", "25", "60", "4,05", "", "30", false},
    };
    CalcParams params;
    params.TensionCalcParams.BrDiscPntsNum.Text = "0";
    params.TensionCalcParams.ElongDet = 0;
    params.TensionCalcParams.YieldPlasticOffset.Text = "0,2";
    params.TensionCalcParams.Parse();
    std::vector<SampleTest> tests;
    for (const TensionSample& s : samples) {
        const int num = static_cast<int>(tests.size()) + 1;
        SampleTest sample = NewSample("растяжение ", 8, 0, num, 5, "Ст3");
        sample.Excluded = s.Excluded;
        StoredTest& t = sample.Test;
        auto& p = t.Specimen.PlasticTensionParams;
        SetShape(p, s.Shape, s.A, s.B);
        p.L0.Text = s.L0;
        p.WLen.Text = s.WLen;
        t.Specimen.Parse();
        TensionCurveBuilder curve;
        const double k = s.Scale;
        curve.To(0.1, 0, 10).To(0.5, 4000 * k, 100).To(1.0, 4000 * k, 25).To(6.0, 6000 * k, 100).To(8.0, 5000 * k, 40);
        t.Data = curve.Data();
        EndTestAtLastPoint(t, params);
        // The sizes measured after the test, recalculated as the result window does once they are
        // entered.
        EndPlasticTensionSpecimenStrParams& end = t.Result.Tension.EndSpecimenParams;
        SetShape(end, s.Shape, s.EndA, s.EndB);
        end.L0.Text = s.EndL0;
        end.Parse();
        TestResultCalc again;
        again.Init(&t.Specimen, &t.Config);
        again.LastPointIndex = t.Result.LastPointIndex;
        again.SetBreakPoint(&t.Result.BreakPoint);
        again.SetData(&params, &t.Data);
        again.LoadResult(t.Result);
        again.GetResult(t.Result);
        tests.push_back(sample);
    }
    return tests;
}

std::vector<SampleTest> CompressionTests()
{
    struct CompressionSample {
        float MaxForce;
        int Shape;  // 0 rectangle, 1 round
        const char* A;
        const char* B;
        const char* H0;
    };
    const CompressionSample samples[] = {
        {21000, 1, "10", "", "20"},
        {22500, 1, "10", "", "20"},
        {40000, 0, "10", "15", "20"},
    };
    std::vector<SampleTest> tests;
    for (const CompressionSample& s : samples) {
        const int num = static_cast<int>(tests.size()) + 1;
        SampleTest sample = NewSample("сжатие ", 9, 1, num, 6, "ПЭ-2");
        StoredTest& t = sample.Test;
        auto& p = t.Specimen.PlasticCompressionParams;
        SetShape(p, s.Shape, s.A, s.B);
        p.H0.Text = s.H0;
        t.Specimen.Parse();
        // Force up to the maximum at a shortening of 1.2 mm, then down by a fifth.
        for (uint32_t tick = 0; tick <= 150; ++tick) {
            const float x = 0.01f * static_cast<float>(tick);
            const float rise = x < 1.2f ? x / 1.2f : 1.0f - (x - 1.2f) * 0.66f;
            t.Data.AddPoint(TestPoint_2{tick, s.MaxForce * rise * (2.0f - rise), 2 * x, x});
        }
        t.Data.RecordPeriod = 100;
        t.Data.MeasurePeriod = 100;
        EndTestAtLastPoint(t, CalcParams());
        tests.push_back(sample);
    }
    return tests;
}

std::vector<SampleTest> WoodTests()
{
    struct WoodSample {
        int Dir;
        int Pos;
        double Fmax;        // N
        double Deflection;  // mm at the maximum
        const char* Width;
        const char* Thickness;
    };
    const WoodSample samples[] = {
        {1, 1, 1520, 6.2, "20,0", "15,0"}, {1, 2, 1490, 6.0, "20,0", "15,1"}, {2, 1, 1210, 5.1, "20,0", "15,0"},
        {2, 2, 1180, 5.0, "20,0", "15,0"}, {1, 1, 1610, 6.6, "20,0", "15,0"}, {2, 2, 1250, 5.3, "20,0", "15,1"},
    };
    CalcParams params;
    LaminatedWoodBendingGost9625CalcStrParams& settings = params.LaminatedWoodBendingGost9625CalcParams;
    settings.BrDiscPntsNum.Text = "0";
    settings.k1.Text = "0,1";
    settings.k2.Text = "0,4";
    settings.Parse();
    std::vector<SampleTest> tests;
    for (const WoodSample& s : samples) {
        const int num = static_cast<int>(tests.size()) + 1;
        SampleTest sample = NewSample("Изгиб ", 86, 0, num, 86, "ФСФ-12");
        StoredTest& t = sample.Test;
        t.Config.Name = "Древесина слоистая клееная. Изгиб. ГОСТ 9625";
        t.Config.ForceSensorNominal = 5000;
        t.Specimen.Common.SpecimenDir = s.Dir;
        t.Specimen.Common.SpecimenPos = s.Pos;
        t.Specimen.Common.Material = "Фанера березовая";
        LaminatedWoodBendingSpecimenStrParams& b = t.Specimen.LaminatedWoodBendingParams;
        b.Width.Text = s.Width;
        b.Thickness.Text = s.Thickness;
        b.Distance.Text = "240";
        b.NumOfLayers.Text = "9";
        b.NomThickness.Text = "15";
        b.K.Text = "1";
        t.Specimen.Parse();
        // Straight to the maximum, a short softening, then the break.
        TensionCurveBuilder curve;
        curve.To(s.Deflection * 0.85, s.Fmax * 0.95, 170).To(s.Deflection, s.Fmax, 30).To(s.Deflection + 0.4, s.Fmax * 0.6, 8);
        t.Data = curve.Data();
        EndTestAtLastPoint(t, params);
        tests.push_back(sample);
    }
    return tests;
}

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

std::vector<SampleTest> PeelTests()
{
    CalcParams params;
    PeelResistanceGost32315_1CalcStrParams& peel = params.PeelResistanceGost32315_1CalcParams;
    peel.BrDiscPntsNum = {true, "0", 0};
    peel.BeginDiscard = {true, "10", 10};
    peel.EndDiscard = {true, "10", 10};
    peel.Points = {true, "5", 5};
    peel.AllPoints = false;
    std::vector<SampleTest> tests;
    for (int num = 1; num <= 3; ++num) {
        SampleTest sample = NewSample("Раздир_", 101, 90, num, 5, "");
        if (num == 3)
            sample.StoredName = "C:\\Испытания\\Кровля\\" + sample.FileName;
        StoredTest& t = sample.Test;
        t.Config.WorkSpeed = 100;
        t.Config.StartTime = EncodeDateTime({2026, 12, 10, 9, 10 * num, 0, 0});
        t.Config.EndTime = t.Config.StartTime + 40.0 / 86400;
        t.Config.EndReason = 0;
        t.Specimen.WidthParams.Width.Text = "50";
        t.Specimen.Parse();
        t.Data = PeelCurve(num);
        if (num == 2)
            EndTest(t, params, nullptr);
        else
            EndTestAtLastPoint(t, params);
        tests.push_back(sample);
    }
    return tests;
}

// A curve whose force rises evenly to its maximum in forty points and falls back in ten; its
// results are set by hand as the calculation leaves them.
TestData HandCurve(float maxForce, float maxPosition)
{
    TestData data;
    for (uint32_t t = 1; t <= 50; ++t) {
        const float share = t <= 40 ? static_cast<float>(t) / 40.0f : static_cast<float>(50 - t) / 10.0f;
        data.AddPoint(TestPoint_2{t, maxForce * share, maxPosition * static_cast<float>(t) / 40.0f, 0.0f});
    }
    return data;
}

// The point of the greatest force.
TestPoint_2 HandMaxPoint(const TestData& data)
{
    TestPoint_2 max = *data.GetPoints().begin();
    for (const TestPoint_2& point : data.GetPoints())
        if (point.Force > max.Force)
            max = point;
    return max;
}

// A hand-made test of the type in the series kept by "Иванова".
SampleTest HandTest(int testTypeId, int modelIndex, int num, const char* material)
{
    SampleTest sample = NewSample("", testTypeId, modelIndex, num, 1, "");
    StoredTest& t = sample.Test;
    t.Config.Configuration = 2;
    t.Config.WorkSpeed = 50;
    t.Specimen.Common.Material = material;
    t.Specimen.Common.Operator = "Иванова";
    return sample;
}

// The strength is the force over the wire's section.
std::vector<SampleTest> WireRopeTests()
{
    std::vector<SampleTest> tests;
    const auto wire = [&](const char* diameter, double d, const char* mark, float force, bool excluded) {
        SampleTest sample = HandTest(92, 77, static_cast<int>(tests.size()) + 1, "Сталь");
        sample.Excluded = excluded;
        StoredTest& t = sample.Test;
        t.Specimen.Common.SpecimenMark = mark;
        t.Specimen.DiameterParams.Diameter.Text = diameter;
        t.Specimen.Parse();
        t.Data = HandCurve(force, 4.0f);
        t.Result.PlasticTension.MaxForcePoint.Set(HandMaxPoint(t.Data));
        t.Result.PlasticTension.StrengthAtMax.Set(static_cast<float>(force / (3.141592653589793 * d * d / 4)));
        t.Result.PlasticTension.ElongAtMax.Set(2.0f);
        tests.push_back(sample);
    };
    for (int i = 0; i < 9; ++i)
        wire("1,6", 1.6, "А", 3480.0f + 17.0f * static_cast<float>(i), i == 2);
    for (int i = 0; i < 3; ++i)
        wire("2,0", 2.0, "Б", 5510.0f + 23.0f * static_cast<float>(i), false);
    return tests;
}

// Strips 50 mm wide of 150 g/m².
std::vector<SampleTest> NonwovenTests()
{
    std::vector<SampleTest> tests;
    for (int i = 0; i < 6; ++i) {
        const bool along = i < 3;
        SampleTest sample = HandTest(23, 57, i + 1, "Полотно нетканое");
        StoredTest& t = sample.Test;
        t.Specimen.Common.SpecimenDir = along ? 1 : 2;
        auto& strip = t.Specimen.Block<10>();
        strip.WLen.Text = "100";
        strip.Width.Text = "50";
        strip.K.Text = "1";
        strip.DensityType = 1;
        strip.SurfDensity.Text = "150";
        t.Specimen.Parse();
        const float force = (along ? 610.0f : 420.0f) + 9.0f * static_cast<float>(i);
        t.Data = HandCurve(force, along ? 35.0f : 48.0f);
        TensionGostR53226Result& r = t.Result.TensionGostR53226;
        r.MaxForcePoint.Set(HandMaxPoint(t.Data));
        r.BreakLoadPerWidth.Set(force / 50.0f);
        r.ElongAtMax.Set(along ? 35.0f : 48.0f);
        r.ElongAtBreak.Set(along ? 38.5f : 52.0f);
        r.BreakWork.Set(force * (along ? 17.5f : 24.0f));
        r.SpecificBreakLoad.Set(force / 50.0f / 150.0f * 1000.0f);
        tests.push_back(sample);
    }
    return tests;
}

struct Sample {
    const char* Which;
    std::vector<SampleTest> (*Tests)();
};

const Sample kSamples[] = {
    {"tension", TensionTests}, {"compression", CompressionTests}, {"wood", WoodTests},
    {"peel", PeelTests},       {"wire_rope", WireRopeTests},      {"nonwovens", NonwovenTests},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> [which]\n", argv[0]);
        return 2;
    }
    RegisterStatisticsFamilies();
    const std::string folder = std::filesystem::absolute(argv[1]).string();
    const std::string which = argc == 3 ? argv[2] : "";
    bool found = false;
    for (const Sample& sample : kSamples) {
        if (!which.empty() && which != sample.Which)
            continue;
        found = true;
        if (!WriteSampleSeries(folder + "/" + sample.Which, sample.Tests()))
            return 1;
    }
    if (!found) {
        std::fprintf(stderr, "no sample %s\n", which.c_str());
        return 2;
    }
    return 0;
}
