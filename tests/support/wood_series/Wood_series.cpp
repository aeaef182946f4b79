// Writes a laminated-wood bending series (test type 86) to try the series report on: six tests
// along and across the grain, face up and face down, each a data file computed as the program
// computes a test at its end, and the series file that lists them. Wood_bending_series.rtf beside
// this file is a template for it that shows both tables, the shared sizes, the units, the
// statistics and the statistics of each specimen subset.
//   kestrovale_wood_series <folder>
#include <cstdio>
#include <filesystem>
#include <string>

#include "kinds/Test_result_calc.h"
#include "results/calc_params/Calc_params.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "support/Tension_curves.h"

namespace {

struct WoodSpecimen {
    int Dir;
    int Pos;
    double Fmax;        // N
    double Deflection;  // mm at the maximum
    const char* Width;
    const char* Thickness;
};

const WoodSpecimen kWoodSpecimens[] = {
    {1, 1, 1520, 6.2, "20,0", "15,0"}, {1, 2, 1490, 6.0, "20,0", "15,1"}, {2, 1, 1210, 5.1, "20,0", "15,0"},
    {2, 2, 1180, 5.0, "20,0", "15,0"}, {1, 1, 1610, 6.6, "20,0", "15,0"}, {2, 2, 1250, 5.3, "20,0", "15,1"},
};

bool WriteWoodTest(const std::string& path, int number, const WoodSpecimen& s, TestResult_2& entry)
{
    AllSpecimenParams specimen;
    specimen.Common.SpecimenNum.Text = std::to_string(number);
    specimen.Common.SeriesNum.Text = "86";
    specimen.Common.SpecimenDir = s.Dir;
    specimen.Common.SpecimenPos = s.Pos;
    specimen.Common.SpecimenMark = "ФСФ-12";
    specimen.Common.Material = "Фанера березовая";
    LaminatedWoodBendingSpecimenStrParams& b = specimen.LaminatedWoodBendingParams;
    b.Width.Text = s.Width;
    b.Thickness.Text = s.Thickness;
    b.Distance.Text = "240";
    b.NumOfLayers.Text = "9";
    b.NomThickness.Text = "15";
    b.K.Text = "1";
    specimen.Parse();

    StartTestConfig config;
    config.TestTypeId = 86;
    config.ModelIndex = 0;
    config.Name = "Древесина слоистая клееная. Изгиб. ГОСТ 9625";
    config.Version = 21;
    config.ForceSensorNominal = 5000;
    config.StrainMeasMode = 1;
    config.StartTime = 46000.4 + number / 1440.0;
    config.EndTime = config.StartTime + 2.0 / 1440;

    CalcParams params;
    LaminatedWoodBendingGost9625CalcStrParams& settings = params.LaminatedWoodBendingGost9625CalcParams;
    settings.BrDiscPntsNum.Text = "0";
    settings.k1.Text = "0,1";
    settings.k2.Text = "0,4";
    settings.Parse();

    // Straight to the maximum, a short softening, then the break.
    TensionCurveBuilder curve;
    curve.To(s.Deflection * 0.85, s.Fmax * 0.95, 170).To(s.Deflection, s.Fmax, 30).To(s.Deflection + 0.4, s.Fmax * 0.6, 8);
    const TestData& data = curve.Data();
    const TestPoint_2 brk = *data.GetLastPoint();

    TestResultCalc calc;
    calc.Init(&specimen, &config);
    for (const TestPoint_2& p : data.GetPoints())
        calc.AddPoint(&p);
    calc.SetBreakPoint(&brk);
    calc.SetData(&params, &data);
    calc.PrepareParams();
    calc.Calculate();
    TestResult result;
    result.SetBreakPoint(&brk);
    calc.GetResult(result);

    TestDataFile file;
    if (!file.Create(path) || !file.WriteHeader(specimen, config, result) || !file.SeekToPoints() ||
        !file.WriteAllPoints(data))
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
    std::filesystem::create_directories(argv[1]);
    const std::string folder = std::filesystem::absolute(argv[1]).string();
    TestResultList list;
    TestResult_2 first;
    int number = 0;
    for (const WoodSpecimen& s : kWoodSpecimens) {
        ++number;
        TestResult_2 entry;
        const std::string path = folder + "/Изгиб " + std::to_string(number) + ".dat";
        if (!WriteWoodTest(path, number, s, entry)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        if (number == 1)
            first = entry;
        list.Add(entry);
    }
    SeriesParameters header;
    header.AssignFromTest(first.StartConfig, first.SpecimenParams.Common);
    const std::string series = folder + "/Серия 86.ser";
    if (!CreateSeriesFile(series, header, list).Ok()) {
        std::fprintf(stderr, "cannot write %s\n", series.c_str());
        return 1;
    }
    std::printf("%s\n", series.c_str());
    return 0;
}
