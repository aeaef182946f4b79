// The report merge of large templates: 50 MB with a field every 8 bytes and with 1000 fields, and
// a template of 10^5 block fields. Bytes processed are the template's and the report's together,
// so the time per MB of the three can be set side by side.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Disk_sync.h"
#include "report/Repo_rtf_interface.h"
#include "support/File_bytes.h"
#include "support/Temp_dir.h"

namespace {

constexpr std::size_t kTemplateBytes = 50u << 20;

TempDir& Folder()
{
    static TempDir dir;
    return dir;
}

// The disk's own time is not the merge's: syncs answer at once here.
class NoDiskWait : public IDiskSync {
public:
    int Sync(int, DiskSyncKind) override { return 0; }
};

// Ten keys of block 0, each with a short value.
std::string BlockZeroData()
{
    std::string data;
    for (int k = 0; k < 10; ++k)
        data += "|0:K" + std::to_string(k) + ":v" + std::to_string(k) + "\r\n";
    return data;
}

void Merge(benchmark::State& state, const std::string& templ, const std::string& data, bool blocks)
{
    NoDiskWait noWait;
    SetDiskSync(&noWait);
    const std::string templatePath = Folder().File("t.rtf");
    const std::string dataPath = Folder().File("d.txt");
    const std::string reportPath = Folder().File("r.rtf");
    WriteFileBytes(templatePath, templ);
    WriteFileBytes(dataPath, data);
    RepoRTF_interface engine;
    for (auto _ : state) {
        int code = 0;
        engine.MakeReport(dataPath, templatePath, reportPath, blocks, code);
    }
    const std::size_t report = ReadFileBytes(reportPath).size();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (templ.size() + report)));
    state.counters["template_MB"] = static_cast<double>(templ.size()) / (1 << 20);
    state.counters["report_MB"] = static_cast<double>(report) / (1 << 20);
    SetDiskSync(nullptr);
}

// "ab #K3# " again and again: a field every 8 bytes.
void FieldEvery8Bytes(benchmark::State& state)
{
    std::string templ;
    templ.reserve(kTemplateBytes);
    for (std::size_t i = 0; templ.size() + 8 <= kTemplateBytes; ++i)
        templ += "ab #K" + std::to_string(i % 10) + "# ";
    Merge(state, templ, BlockZeroData(), false);
}
BENCHMARK(FieldEvery8Bytes)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1000 fields spread over 50 MB of text.
void Fields1000(benchmark::State& state)
{
    std::string templ;
    templ.reserve(kTemplateBytes);
    const std::string text(kTemplateBytes / 1000 - 8, 'x');
    for (int i = 0; i < 1000; ++i)
        templ += text + "#K" + std::to_string(i % 10) + "#\r\n ";
    Merge(state, templ, BlockZeroData(), false);
}
BENCHMARK(Fields1000)->Unit(benchmark::kMillisecond)->Iterations(3);

// 5 * 10^4 repeat blocks of an RTF template (10^5 block fields), each filled from three lines.
void BlockFields100000(benchmark::State& state)
{
    std::string templ = "{\\rtf1 ";
    for (int i = 0; i < 50000; ++i)
        templ += "{#1#\\par }{<#N#,#F#>}{#1#\\par }\r\n";
    templ += "}";
    const std::string data = "|1:N:1|1:F:10\r\n|1:N:2|1:F:20\r\n|1:N:3|1:F:30\r\n";
    Merge(state, templ, data, true);
}
BENCHMARK(BlockFields100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
