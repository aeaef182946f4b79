// Opening a series of 100 tension tests of 100 000 points each (written with the program's own
// writers) beside a plain fread of its data files, in one run:
// - the series file read as the window opens it, with the read() calls it makes;
// - the series opened again, files and memory warm, to the grid filled and the summary chart painted;
// - a first opening in a fresh process against a fread into fresh memory, with the memory held
//   per point.
// The first openings run this program again with "--first-opening" or "--first-fread": the child
// times only its own work and answers on its standard output.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Process_counters.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "qt/Chart_widget.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"
#include "results/test_specimens/All_specimen_params.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"

extern char** environ;

namespace {

constexpr int kTests = 100;
constexpr int kPoints = 100000;
constexpr int kTension = 8;
constexpr std::size_t kFreadBlock = 64 * 1024;
const QSize kChartSize(900, 500);

// One line of /proc/self/io ("syscr", "rchar").
long long ProcessIo(const char* key)
{
    std::ifstream io("/proc/self/io");
    std::string name;
    long long value = 0;
    while (io >> name >> value)
        if (name == std::string(key) + ":")
            return value;
    return 0;
}

struct SeriesOnDisk {
    std::unique_ptr<TempDir> Dir;
    std::string SeriesFile;
    std::vector<std::string> DataFiles;
};

// A tension test: force rising to a maximum and falling to the break, a little noise on it.
bool WriteTest(const std::string& path, int n)
{
    AllSpecimenParams specimen;
    specimen.Common.SpecimenNum.Text = std::to_string(n + 1);
    specimen.Common.SeriesNum.Text = "1";
    specimen.Parse();
    StartTestConfig config;
    config.TestTypeId = kTension;
    config.Version = 21;
    config.DeviceCountPeriod = 10;
    config.SavePeriod = 10;
    config.StrainMeasMode = 0;
    config.StartTime = 45000 + n;
    TestData data;
    uint32_t seed = 12345u + static_cast<uint32_t>(n);
    for (int i = 0; i < kPoints; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float x = static_cast<float>(i) / kPoints;
        const float noise = static_cast<float>(seed >> 16) / 65536.0f - 0.5f;
        const float force = 20000.0f * std::sin(2.8f * x) * (1 + 0.002f * n) + 5.0f * noise;
        data.AddPoint({static_cast<uint32_t>(i), force, 30.0f * x, 0.0f});
    }
    TestDataFile file;
    return file.Create(path) && file.WriteHeader(specimen, config, TestResult()) && file.WriteAllPoints(data);
}

const SeriesOnDisk& Series(const std::string& folder = std::string())
{
    static SeriesOnDisk series = [&folder] {
        SeriesOnDisk s;
        std::string path = folder;
        if (path.empty()) {
            s.Dir = std::make_unique<TempDir>();
            path = s.Dir->Path().string();
        }
        s.SeriesFile = path + "/series.ser";
        TestResultList list;
        for (int n = 0; n < kTests; ++n) {
            const std::string name = path + "/t" + std::to_string(n) + ".dat";
            s.DataFiles.push_back(name);
            if (!folder.empty())
                continue;
            TestResult_2 entry;
            if (!WriteTest(name, n) || !TSeriesResultForm::RereadTestResult(name, entry))
                std::abort();
            list.AddAsStored(entry);
        }
        if (folder.empty()) {
            SeriesParameters params;
            params.TestTypeId = kTension;
            params.SeriesNum = 1;
            if (!CreateSeriesFile(s.SeriesFile, params, list).Ok())
                std::abort();
        }
        return s;
    }();
    return series;
}

// A plain read of every data file through a 64 KiB buffer into the buffer given (reused, or fresh).
std::size_t FreadDataFiles(const SeriesOnDisk& s, char* into, std::size_t block)
{
    std::size_t total = 0;
    for (const std::string& name : s.DataFiles) {
        FILE* f = std::fopen(name.c_str(), "rb");
        if (f == nullptr)
            std::abort();
        std::size_t got = 0;
        while ((got = std::fread(into, 1, kFreadBlock, f)) > 0) {
            total += got;
            into += block;
        }
        std::fclose(f);
    }
    return total;
}

std::size_t DataBytes(const SeriesOnDisk& s)
{
    std::size_t total = 0;
    for (const std::string& name : s.DataFiles) {
        std::ifstream f(name, std::ios::binary | std::ios::ate);
        total += static_cast<std::size_t>(f.tellg());
    }
    return total;
}

void PaintChart(TSeriesResultForm& form, QImage& image, std::vector<ChartSeriesSummary::Run>& runs)
{
    QPainter painter(&image);
    ChartWidget::Paint(form.Chart1, painter, kChartSize, &runs);
}

void OpenAndPaint(TSeriesResultForm& form, const SeriesOnDisk& s, QImage& image,
                  std::vector<ChartSeriesSummary::Run>& runs)
{
    form.OpenSeriesAndSelect(s.SeriesFile, std::string(), false);
    if (form.LineSeries.GetCount() != kTests)
        std::abort();
    PaintChart(form, image, runs);
}

std::unique_ptr<TSeriesResultForm> NewForm(const SeriesOnDisk& s)
{
    auto form = std::make_unique<TSeriesResultForm>();
    form->SettingsLoaded = true;
    form->ProgramFolder = s.SeriesFile.substr(0, s.SeriesFile.rfind('/') + 1);
    form->ChartView = 0;
    return form;
}

// The reference: every data file read with fread through a 64 KiB buffer.
void BM_FreadDataFiles(benchmark::State& state)
{
    const SeriesOnDisk& s = Series();
    std::vector<char> buffer(kFreadBlock);
    for (auto _ : state)
        benchmark::DoNotOptimize(FreadDataFiles(s, buffer.data(), 0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(DataBytes(s)));
}
BENCHMARK(BM_FreadDataFiles)->Unit(benchmark::kMillisecond);

// The series file read as the window reads it: header, then the entries.
void BM_ReadSeriesFile(benchmark::State& state)
{
    const SeriesOnDisk& s = Series();
    long long reads = 0;
    long long bytes = 0;
    // What the looks at /proc/self/io count of themselves, with nothing else between.
    const long long idleCallsFrom = ProcessIo("syscr");
    const long long idleBytesFrom = ProcessIo("rchar");
    const long long idleCalls = ProcessIo("syscr") - idleCallsFrom;
    const long long idleBytes = ProcessIo("rchar") - idleBytesFrom;
    for (auto _ : state) {
        const long long calls = ProcessIo("syscr");
        const long long read = ProcessIo("rchar");
        SeriesResultsFile file;
        SeriesResultsFileHeader header;
        TestResultList list;
        if (!file.Open(s.SeriesFile, true, false) || !file.ReadHeader(header) || !file.ReadResultList(list, false, true)
            || list.GetCount() != kTests)
            std::abort();
        file.Close();
        state.PauseTiming();
        reads += ProcessIo("syscr") - calls - idleCalls;
        bytes += ProcessIo("rchar") - read - idleBytes;
        state.ResumeTiming();
    }
    std::ifstream f(s.SeriesFile, std::ios::binary | std::ios::ate);
    state.counters["file_bytes"] = static_cast<double>(f.tellg());
    state.counters["reads"] = static_cast<double>(reads) / static_cast<double>(state.iterations());
    state.counters["bytes_read"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReadSeriesFile)->Unit(benchmark::kMillisecond);

// The window's own opening of the series file, without the grid and the chart.
void BM_OpenSeriesFile(benchmark::State& state)
{
    const SeriesOnDisk& s = Series();
    auto form = NewForm(s);
    const long faults = MinorFaults();
    for (auto _ : state)
        if (!form->OpenSeriesFile(s.SeriesFile))
            std::abort();
    state.counters["page_faults"] = static_cast<double>(MinorFaults() - faults) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OpenSeriesFile)->Unit(benchmark::kMillisecond);

// The series opened again, warm, to the grid filled and the summary chart painted.
void BM_ReopenSeries(benchmark::State& state)
{
    const SeriesOnDisk& s = Series();
    auto form = NewForm(s);
    QImage image(kChartSize, QImage::Format_RGB32);
    std::vector<ChartSeriesSummary::Run> runs;
    OpenAndPaint(*form, s, image, runs);
    const long faults = MinorFaults();
    const long long calls = ProcessIo("syscr");
    const long long bytes = ProcessIo("rchar");
    // The paint's share, for the drawing apart from the reading.
    double paintMs = 0;
    for (auto _ : state) {
        form->OpenSeriesAndSelect(s.SeriesFile, std::string(), false);
        const auto painting = std::chrono::steady_clock::now();
        PaintChart(*form, image, runs);
        paintMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - painting).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["paint_ms"] = paintMs / n;
    state.counters["page_faults"] = static_cast<double>(MinorFaults() - faults) / n;
    state.counters["reads"] = static_cast<double>(ProcessIo("syscr") - calls) / n;
    state.counters["bytes_read"] = static_cast<double>(ProcessIo("rchar") - bytes) / n;
    state.SetItemsProcessed(state.iterations() * kTests * kPoints);
}
BENCHMARK(BM_ReopenSeries)->Unit(benchmark::kMillisecond);

// The program run again as a child that does one first opening (or fread) and answers with its
// time in ns, the bytes it came to hold, its page faults and the processor time it took (user and
// system, in ns: less swayed than the time by other work on the machine).
void FirstInChild(benchmark::State& state, const char* mode)
{
    const SeriesOnDisk& s = Series();
    const std::string folder = s.SeriesFile.substr(0, s.SeriesFile.rfind('/'));
    double held = 0;
    double faults = 0;
    double cpu = 0;
    for (auto _ : state) {
        int out[2];
        if (pipe(out) != 0)
            std::abort();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string self = "/proc/self/exe";
        std::string flag = mode;
        char* argv[] = {self.data(), flag.data(), const_cast<char*>(folder.c_str()), nullptr};
        pid_t child = 0;
        if (posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ) != 0)
            std::abort();
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        char answer[256] = {};
        std::size_t got = 0;
        ssize_t r = 0;
        while ((r = read(out[0], answer + got, sizeof answer - 1 - got)) > 0)
            got += static_cast<std::size_t>(r);
        close(out[0]);
        int status = 0;
        waitpid(child, &status, 0);
        double ns = 0, bytes = 0, minor = 0, cpuNs = 0;
        if (std::sscanf(answer, "%lf %lf %lf %lf", &ns, &bytes, &minor, &cpuNs) != 4)
            std::abort();
        state.SetIterationTime(ns * 1e-9);
        held += bytes;
        faults += minor;
        cpu += cpuNs;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes_per_point"] = held / n / (static_cast<double>(kTests) * kPoints);
    state.counters["page_faults"] = faults / n;
    state.counters["cpu_ms"] = cpu / n * 1e-6;
}

void BM_FirstOpening(benchmark::State& state)
{
    FirstInChild(state, "--first-opening");
}
BENCHMARK(BM_FirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FirstFreadIntoFreshMemory(benchmark::State& state)
{
    FirstInChild(state, "--first-fread");
}
BENCHMARK(BM_FirstFreadIntoFreshMemory)->UseManualTime()->Unit(benchmark::kMillisecond);

// The processor time of this process so far, in ns.
double ProcessorNs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_usec) * 1e3; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

// The child's side: the work timed alone, then "ns bytes-held faults cpu-ns" on the standard output.
int FirstInThisProcess(const std::string& mode, const std::string& folder)
{
    const SeriesOnDisk& s = Series(folder);
    QImage image(kChartSize, QImage::Format_RGB32);
    std::vector<ChartSeriesSummary::Run> runs;
    {
        // A running program has painted text before: its fonts are loaded.
        auto empty = NewForm(s);
        PaintChart(*empty, image, runs);
    }
    const double rssBefore = StatusBytes("VmRSS");
    const long faultsBefore = MinorFaults();
    const double cpuBefore = ProcessorNs();
    const auto start = std::chrono::steady_clock::now();
    std::unique_ptr<TSeriesResultForm> form;
    std::unique_ptr<char[]> memory;
    if (mode == "--first-opening") {
        form = NewForm(s);
        OpenAndPaint(*form, s, image, runs);
    } else {
        memory.reset(new char[DataBytes(s) + kTests * kFreadBlock]);
        benchmark::DoNotOptimize(FreadDataFiles(s, memory.get(), kFreadBlock));
    }
    const auto ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    const double cpuNs = ProcessorNs() - cpuBefore;
    std::printf("%.0f %.0f %ld %.0f\n", ns, StatusBytes("VmRSS") - rssBefore, MinorFaults() - faultsBefore, cpuNs);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Labels need fonts, and fonts a GUI application; no display is needed.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strncmp(argv[1], "--first-", 8) == 0)
        return FirstInThisProcess(argv[1], argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
