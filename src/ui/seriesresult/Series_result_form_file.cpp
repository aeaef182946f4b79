#include <algorithm>
#include <cfloat>
#include <cmath>

#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "ui/seriesresult/Series_result_form.h"

// Opening and closing a series file, the recalculation and the dialogs' start.

std::string TSeriesResultForm::OpenFailureMessage(OpenFailure failure, const std::string& fileName)
{
    const std::string quoted = QuoteTextDouble(fileName);
    switch (failure) {
    case OpenFailure::NotFound:
        return "Файл " + quoted + " не найден.";
    case OpenFailure::Open:
        return "Не удалось открыть файл " + quoted + ".";
    case OpenFailure::Header:
        return "Ошибка при открытии файла " + quoted + ".\r\nФайл содержит неверный или неполный заголовок.";
    case OpenFailure::Entries:
        return "Ошибка при чтении данных из файла " + quoted + ".";
    }
    return std::string();
}

bool TSeriesResultForm::OpenSeriesFile(const std::string& fileName)
{
    if (!CFileName(fileName).FileExists()) {
        ShowErrorBox(msgOwner, OpenFailureMessage(OpenFailure::NotFound, fileName));
        return false;
    }
    // Taken before the read: a change made while it runs is taken in at the next save.
    const FileStamp stamp = ReadFileStamp(fileName);
    SeriesResultsFile file;
    if (!file.Open(fileName, true, false)) {
        ShowErrorBox(msgOwner, OpenFailureMessage(OpenFailure::Open, fileName));
        return false;
    }
    SeriesResultsFileHeader header;
    if (!file.ReadHeader(header)) {
        ShowErrorBox(msgOwner, OpenFailureMessage(OpenFailure::Header, fileName));
        return false;
    }
    TestResultList list;
    // A damaged entry ends the list; the tests before it are the series, and the window says so.
    const bool whole = file.ReadResultList(list, false, true);
    const bool damaged = !whole && file.DamagedEntry() > 0;
    if (!whole && !damaged) {
        ShowErrorBox(msgOwner, OpenFailureMessage(OpenFailure::Entries, fileName));
        return false;
    }
    file.Close();
    if (OrderBySpecimenNum)
        list.SortBySpecimenNum();
    else
        list.SortByStartTime();
    list.RelocateMissingFiles(CFileName(fileName).GetPath());

    SeriesFileVersion = header.Version;
    WorkingParams = header.Params;
    // What the description cannot show opens as not set, so the series opens unchanged.
    WorkingParams.ClearUnshowable();
    WorkingList.Swap(list);
    WorkingStatistics = header.Statistics;
    CalculateSeries();
    CommitSavedState();
    SeriesFileDamaged = damaged;
    SeriesFileStamp = stamp;
    Changed = false;
    return true;
}

void TSeriesResultForm::CloseSeries()
{
    NewSeries = false;
    SeriesOpen = false;
    SeriesFileName.clear();
    NewSeriesFileName.clear();
    ResetSeries();
    RefreshAll();
    Changed = false;
}

bool TSeriesResultForm::CalculateSeries()
{
    WorkingStatistics.Reset();
    SpecimenStatistics.Reset();
    const int testTypeId = WorkingParams.TestTypeId;
    WorkingList.Filter = nullptr;
    WorkingStatistics.Calculate(&WorkingList, testTypeId);
    SpecimenStatistics.Calculate(&WorkingList, testTypeId);
    // The rounding follows the tests now in the series, not the file they were last read from.
    const long double range = WorkingList.GetMinForceRange();
    Rounding.SetForceRange(std::isfinite(range) ? static_cast<float>(std::clamp<long double>(range, -FLT_MAX, FLT_MAX))
                                                : 0.0f);
    return true;
}

namespace {

// The start of a file dialog: with no name, the data folder (made with its parents when missing);
// with one, its folder made when missing, then the name itself or, asFolder, its folder. Both
// outputs stay as they came when the folder cannot be made.
void SeriesDialogStart(const std::string& name, const std::string& programFolder, const std::string& dataFolder,
                       bool asFolder, std::string& fileName, std::string& startFolder)
{
    if (name.empty()) {
        CFileName folder;
        folder.SetPath(programFolder);
        folder.AppendFolder(dataFolder);
        if (folder.MakePathTree()) {
            fileName.clear();
            startFolder = folder.GetPath();
        }
        return;
    }
    const CFileName file(name);
    if (!file.MakePathTree())
        return;
    if (asFolder) {
        fileName.clear();
        startFolder = file.GetPath();
    } else {
        startFolder.clear();
        fileName = name;
    }
}

}  // namespace

void TSeriesResultForm::GetSeriesDialogStart(std::string& fileName, std::string& startFolder) const
{
    SeriesDialogStart(fileName.empty() ? SeriesFileName : fileName, ProgramFolder, DataFolder, false, fileName,
                      startFolder);
}

void TSeriesResultForm::GetDataDialogStart(std::string& fileName, std::string& startFolder) const
{
    SeriesDialogStart(fileName.empty() ? SeriesFileName : fileName, ProgramFolder, DataFolder, true, fileName,
                      startFolder);
}
