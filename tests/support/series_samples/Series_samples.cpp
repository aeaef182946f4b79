// Writes two small series for trying the series window and its report by hand: four tension tests
// (test type 8, the third excluded) and three compression tests (test type 9), each a data file
// with its results computed as at the end of a test, and their series files "серия 5 Растяжение.ser"
// and "серия 6 Сжатие.ser".
//   kestrovale_series_samples <folder>
#include <cstdio>
#include <string>

#include "kinds/Test_result_calc.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/calc_params/Calc_params.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "results/test_specimens/All_specimen_params.h"
#include "results/test_specimens/End_plastic_tension_specimen_str_params.h"
#include "support/Tension_curves.h"

namespace {

struct SampleTest {
    AllSpecimenParams Specimen;
    StartTestConfig Config;
    TestResult Result;
    TestData Data;
};

// The test type as the build's list offers it: its id and its place in the list.
StartTestConfig SampleConfig(int testTypeId, int modelIndex, int specimenNum)
{
    StartTestConfig config;
    config.TestTypeId = testTypeId;
    config.ModelIndex = modelIndex;
    config.Version = 21;
    config.WorkSpeed = 10;
    config.SavePeriod = 100;
    config.DeviceCountPeriod = 100;
    config.ForceSensorNominal = 10000;
    config.StartTime = 46000.4 + specimenNum * 0.01;
    config.StrainMeasMode = 1;
    config.EndReason = 8;
    return config;
}

// The test's results as the main window keeps them when the test ends at its last point, then,
// with sizes measured after the test, recalculated as the result window does once they are entered.
bool Compute(SampleTest& t, const CalcParams& params, const EndPlasticTensionSpecimenStrParams* end)
{
    const TestPoint_2* last = t.Data.GetLastPoint();
    if (last == nullptr)
        return false;
    const TestPoint_2 brk = *last;
    TestResultCalc calc;
    calc.Init(&t.Specimen, &t.Config);
    for (const TestPoint_2& p : t.Data.GetPoints())
        calc.AddPoint(&p);
    calc.SetBreakPoint(&brk);
    calc.SetData(&params, &t.Data);
    calc.PrepareParams();
    calc.Calculate();
    t.Result.SetBreakPoint(&brk);
    calc.GetResult(t.Result);
    t.Result.SetLastPointIndex(last);
    if (end == nullptr)
        return true;
    t.Result.Tension.EndSpecimenParams = *end;
    TestResultCalc again;
    again.Init(&t.Specimen, &t.Config);
    again.SetBreakPoint(&brk);
    again.SetData(&params, &t.Data);
    again.LoadResult(t.Result);
    again.GetResult(t.Result);
    return true;
}

bool WriteSample(const std::string& path, SampleTest& t, const CalcParams& params, bool excluded,
                 TestResultList& list, const EndPlasticTensionSpecimenStrParams* end = nullptr)
{
    if (!Compute(t, params, end))
        return false;
    TestDataFile file;
    if (!file.Create(path) || !file.WriteHeader(t.Specimen, t.Config, t.Result) || !file.WriteAllPoints(t.Data))
        return false;
    TestResult_2 entry;
    entry.Version = 21;
    entry.FileName = path;
    entry.Excluded = excluded;
    t.Config.CopyTo(entry.StartConfig);
    entry.SpecimenParams = t.Specimen;
    entry.Result = t.Result;
    entry.Result.TestType = t.Config.TestTypeId;
    list.AddAsStored(entry);
    return true;
}

void CommonTexts(AllSpecimenParams& s, int specimenNum, int seriesNum, const char* mark)
{
    s.Common.SpecimenNum.Text = std::to_string(specimenNum);
    s.Common.SeriesNum.Text = std::to_string(seriesNum);
    s.Common.SpecimenMark = mark;
}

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

bool WriteTensionSeries(const std::string& folder)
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
    TestResultList list;
    int num = 0;
    for (const TensionSample& s : samples) {
        ++num;
        SampleTest t;
        t.Config = SampleConfig(8, 0, num);
        CommonTexts(t.Specimen, num, 5, "Ст3");
        auto& p = t.Specimen.PlasticTensionParams;
        p.SpecimenShape = s.Shape;
        if (s.Shape == 0) {
            p.RectShape.Thickness.Text = s.A;
            p.RectShape.Width.Text = s.B;
        } else {
            p.RoundShape.Diameter.Text = s.A;
        }
        p.L0.Text = s.L0;
        p.WLen.Text = s.WLen;
        t.Specimen.Parse();
        EndPlasticTensionSpecimenStrParams end;
        end.SpecimenShape = s.Shape;
        if (s.Shape == 0) {
            end.RectShape.Thickness.Text = s.EndA;
            end.RectShape.Width.Text = s.EndB;
        } else {
            end.RoundShape.Diameter.Text = s.EndA;
        }
        end.L0.Text = s.EndL0;
        end.Parse();
        TensionCurveBuilder b;
        const double k = s.Scale;
        b.To(0.1, 0, 10).To(0.5, 4000 * k, 100).To(1.0, 4000 * k, 25).To(6.0, 6000 * k, 100).To(8.0, 5000 * k, 40);
        t.Data = b.Data();
        t.Data.RecordPeriod = 100;
        t.Data.MeasurePeriod = 100;
        if (!WriteSample(folder + "/растяжение " + std::to_string(num) + ".dat", t, params, s.Excluded, list, &end))
            return false;
    }
    SeriesParameters header;
    header.SeriesNum = 5;
    header.TestTypeId = 8;
    header.ModelIndex = 0;
    header.Name = "Растяжение";
    return CreateSeriesFile(folder + "/серия 5 Растяжение.ser", header, list).Ok();
}

struct CompressionSample {
    float MaxForce;
    int Shape;  // 0 rectangle, 1 round
    const char* A;
    const char* B;
    const char* H0;
};

bool WriteCompressionSeries(const std::string& folder)
{
    const CompressionSample samples[] = {
        {21000, 1, "10", "", "20"},
        {22500, 1, "10", "", "20"},
        {40000, 0, "10", "15", "20"},
    };
    const CalcParams params;
    TestResultList list;
    int num = 0;
    for (const CompressionSample& s : samples) {
        ++num;
        SampleTest t;
        t.Config = SampleConfig(9, 1, num);
        CommonTexts(t.Specimen, num, 6, "ПЭ-2");
        auto& p = t.Specimen.PlasticCompressionParams;
        p.SpecimenShape = s.Shape;
        if (s.Shape == 0) {
            p.RectShape.Thickness.Text = s.A;
            p.RectShape.Width.Text = s.B;
        } else {
            p.RoundShape.Diameter.Text = s.A;
        }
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
        if (!WriteSample(folder + "/сжатие " + std::to_string(num) + ".dat", t, params, false, list))
            return false;
    }
    SeriesParameters header;
    header.SeriesNum = 6;
    header.TestTypeId = 9;
    header.ModelIndex = 1;
    header.Name = "Сжатие";
    return CreateSeriesFile(folder + "/серия 6 Сжатие.ser", header, list).Ok();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    if (!WriteTensionSeries(argv[1]) || !WriteCompressionSeries(argv[1])) {
        std::fprintf(stderr, "cannot write the series in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
