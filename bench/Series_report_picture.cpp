// The series report with its picture over a series of 100 tension tests of 10^5 points each, the
// series open and its summary chart built: the report data, the picture of the summary chart at
// 600 x 420 and its metafile, the merge, and the three files put in place on the disk. Beside it,
// in the same run, a warm fread of the series' test files. The disk's syncs are the real ones.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QSize>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "platform/Message_box_service.h"
#include "qt/Chart_picture.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "support/Series_window_stand_in.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"
#include "Offscreen_bench_main.h"

namespace {

constexpr int kTests = 100;
constexpr int kPoints = 100000;

TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

std::string TestFile(int n)
{
    return Folder().File("t" + std::to_string(n) + ".dat");
}

// Test n: an elastic rise, hardening and a fall, each test a little stronger than the one before.
void WriteTest(int n)
{
    AllSpecimenParams specimen;
    specimen.Common.SpecimenNum.Text = std::to_string(n + 1);
    specimen.Parse();
    StartTestConfig config;
    config.TestTypeId = 8;
    config.StrainMeasMode = 1;
    config.DeviceCountPeriod = 10;
    config.SavePeriod = 10;
    config.Version = 21;
    TestData data;
    for (int i = 0; i < kPoints; ++i) {
        const double x = 8.0 * i / kPoints;
        const double force = x < 0.5 ? 8000 * x : x < 7 ? 4000 + 2000 * (1 - std::exp(-(x - 0.5))) : 6000 - 3000 * (x - 7);
        data.AddPoint(TestPoint_2{static_cast<uint32_t>(i), static_cast<float>(force * (1 + 0.002 * n) + 3 * std::sin(i)),
                                  static_cast<float>(2 * x), static_cast<float>(x)});
    }
    TestDataFile file;
    if (!file.Create(TestFile(n)) || !file.WriteHeader(specimen, config, TestResult()) || !file.WriteAllPoints(data))
        std::abort();
}

void WriteTests()
{
    static bool written = false;
    if (written)
        return;
    for (int n = 0; n < kTests; ++n)
        WriteTest(n);
    written = true;
}

TestResult_2 Entry(int n)
{
    TestResult_2 e;
    e.Version = 21;
    e.FileName = TestFile(n);
    e.StartConfig.TestTypeId = 8;
    e.StartConfig.ModelIndex = 0;
    e.StartConfig.StrainMeasMode = 1;
    e.StartConfig.ForceSensorNominal = 10000;
    e.StartConfig.StartTime = 45000 + n;
    e.SpecimenParams.Common.SpecimenNum = {true, std::to_string(n + 1), n + 1};
    e.Result.TestType = 8;
    return e;
}

// The report made anew each time: the question about the existing report is answered "Да".
class YesToEverything : public IMessageBoxService {
public:
    int Show(const void*, const std::string&, const std::string&, MsgBoxIcon, MsgBoxButtons) override
    {
        return IDYES;
    }
};

// The series window's view, its chart drawn as the window draws it.
class PictureView : public SeriesViewStandIn {
public:
    explicit PictureView(TSeriesResultForm& form) : form_(form) {}
    bool RenderChartPicture(RgbImage& image, int width, int height) override
    {
        return ::RenderChartPicture(form_.Chart1, QFont(), QSize(width, height), image);
    }

private:
    TSeriesResultForm& form_;
};

void BM_SeriesReportWithPicture(benchmark::State& state)
{
    WriteTests();
    const std::string program = Folder().File("program");
    std::filesystem::create_directories(program + "/Template/с рисунками испытаний");
    WriteFileBytes(program + "/Template/с рисунками испытаний/Серия. Растяжение.rtf",
                   "{\\rtf1 #sTestType# #NumOfTests#\\par #Diag#\\par {#1#\\par }{<#n#;#SpNum#;#DataFile#>}"
                   "{#1#\\par }}");
    const std::string series = Folder().File("серия.ser");
    SeriesParameters header;
    header.SeriesNum = 1;
    header.TestTypeId = 8;
    header.ModelIndex = 0;
    header.Name = "Растяжение";
    TestResultList list;
    for (int n = 0; n < kTests; ++n)
        list.AddAsStored(Entry(n));
    if (!CreateSeriesFile(series, header, list).Ok())
        std::abort();

    YesToEverything answers;
    SetMessageBoxService(&answers);
    RecordingDocumentOpener opener;
    TSeriesResultForm form;
    PictureView view(form);
    form.View = &view;
    form.ProgramFolder = program + "/";
    form.PictureTemplateFolder = "Template/с рисунками испытаний";
    form.ReportWithPicture = true;
    form.OpenSeriesAndSelect(series, "", true);
    {
        // The window has shown the summary chart once before the report.
        RgbImage shown;
        ::RenderChartPicture(form.Chart1, QFont(), QSize(900, 500), shown);
    }
    for (auto _ : state)
        form.miSeriesReportClick();
    if (opener.opened.size() != static_cast<std::size_t>(state.iterations()) ||
        !std::filesystem::exists(Folder().File("серия_report.emf")))
        state.SkipWithError("the report was not made");
    SetMessageBoxService(nullptr);
}
BENCHMARK(BM_SeriesReportWithPicture)->Unit(benchmark::kMillisecond);

// The series' test files read whole with fread, from the page cache.
void BM_FreadTestFiles(benchmark::State& state)
{
    WriteTests();
    std::vector<char> buffer(1 << 16);
    int64_t bytes = 0;
    for (auto _ : state) {
        uint64_t sum = 0;
        bytes = 0;
        for (int n = 0; n < kTests; ++n) {
            std::FILE* f = std::fopen(TestFile(n).c_str(), "rb");
            if (f == nullptr) {
                state.SkipWithError("no test file");
                return;
            }
            std::size_t got = 0;
            while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
                sum += static_cast<unsigned char>(buffer[got - 1]);
                bytes += static_cast<int64_t>(got);
            }
            std::fclose(f);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK(BM_FreadTestFiles)->Unit(benchmark::kMillisecond);

}  // namespace
