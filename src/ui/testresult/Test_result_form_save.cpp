#include <algorithm>
#include <vector>

#include "foundation/File_name.h"
#include "platform/Atomic_file.h"
#include "results/files/Test_data_file.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

std::string SaveFileMessage(const char* text, const std::string& path)
{
    return std::string(text) + QuoteTextDouble(path) + ".";
}

enum class CopyFault { None, Read, Write };

// Copies the points from the source's position to its end into the target at its position, as
// whole records: a record cut short at the end (a power cut while it was written) is no point and
// is left behind.
CopyFault CopyRest(DataFile& source, DataFile& target)
{
    std::vector<char> buffer(1 << 16);
    int64_t left = 0;
    if (!source.Remaining(left))
        return CopyFault::Read;
    left -= left % TestDataFile::kPointRecordSize;
    while (left > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<int64_t>(left, static_cast<int64_t>(buffer.size())));
        if (!source.Read(buffer.data(), n))
            return CopyFault::Read;
        if (!target.Write(buffer.data(), n))
            return CopyFault::Write;
        left -= static_cast<int64_t>(n);
    }
    return CopyFault::None;
}

}  // namespace

void TFTestResult::SaveClick()
{
    continueAfterClose = false;
    SaveTest(true);
}

bool TFTestResult::AskCloseAfterSave()
{
    return AskWarningYesNo(msgOwner,
                           "Параметры образца и диаграммы сохранены.\r\nВы хотите закрыть окно \"Диаграмма испытания\"?");
}

void TFTestResult::SaveTest(bool askToClose)
{
    if (!AcceptParamPages(true))
        return;
    UpdateCaption();
    CalculateResult();
    ShowSpecimenParams();
    FillResultGrid();

    int previousSeriesNum = 0;
    if (!RewriteDataFile(previousSeriesNum))
        return;
    ShowSpecimenParams();
    FillResultGrid();
    RedrawChart();
    if (inMemoryTest && savedHook)
        savedHook();

    // A series window about to be reloaded offers its own unsaved changes first, so that its save
    // comes before the entry is updated; Cancel leaves it as it is.
    const bool reloadSeries = seriesWindow->IsVisible() && SeriesWindowMayReplace();
    // A failed series update is reported there; the save itself is done.
    const std::string seriesName = GetSeriesFileName();
    UpdateSeriesEntry(seriesName);
    // A series number changed on the page: the series the test was filed in keeps up too.
    const std::string previousName = SeriesFileNameFor(previousSeriesNum);
    if (previousName != seriesName)
        UpdateSeriesEntry(previousName);
    if (reloadSeries)
        ReloadSeriesWindow(seriesName);

    if (!askToClose || AskCloseAfterSave())
        if (View != nullptr)
            View->CloseModal(mrOk);
}

bool TFTestResult::OpenDataFileForRewrite(TestDataFile& file, AllSpecimenParams& specimen,
                                          const std::function<bool()>& readRest)
{
    if (!file.OpenReadWrite(dataFileName)) {
        ShowErrorBox(msgOwner, SaveFileMessage("Не удалось открыть файл ", dataFileName));
        return false;
    }
    StartTestConfig config;
    TestResult result;
    if (!file.ReadHeader(specimen, config, result) || !readRest()) {
        ShowErrorBox(msgOwner, SaveFileMessage("Ошибка при чтении из файла ", dataFileName));
        return false;
    }
    return true;
}

bool TFTestResult::RewriteDataFile(int& previousSeriesNum)
{
    // The new content goes to a file beside the data file that replaces it only when complete.
    TestDataFile source;
    {
        AllSpecimenParams specimen;
        if (!OpenDataFileForRewrite(source, specimen, [&source] { return source.Seek(source.HeaderSize()); }))
            return false;
        previousSeriesNum = specimen.Common.SeriesNum.Value;
    }
    const std::string temp = CreateFileBeside(dataFileName);
    TestDataFile target;
    CopyFault fault = CopyFault::Write;
    if (!temp.empty() && target.Create(temp) && target.WriteHeader(specimenParams, startConfig, testResult) &&
        target.Seek(target.HeaderSize()))
        fault = CopyRest(source, target);
    target.Close();
    source.Close();
    if (fault != CopyFault::None || !ReplaceFile(temp, dataFileName)) {
        if (!temp.empty())
            RemoveFile(temp);
        ShowErrorBox(msgOwner, SaveFileMessage(fault == CopyFault::Read ? "Ошибка при чтении из файла "
                                                                    : "Ошибка при записи в файл ",
                                           dataFileName));
        return false;
    }
    startConfig.Version = static_cast<uint8_t>(TestDataFile::WrittenVersion(startConfig.Version));
    MeasureDataFile();
    return true;
}
