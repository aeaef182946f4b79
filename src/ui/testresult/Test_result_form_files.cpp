/*
 * Handles the file commands of the test result window: choosing and loading a data file, renaming
 * or moving it, deleting it, and opening folders on the desktop. Open dialogs start in the current
 * file's folder when it exists, and otherwise in a fallback folder or programDir. Rename and
 * delete keep the series results file in step through EditSeriesEntry. It reads the series, finds
 * the entry by its stored file name, applies an edit and writes the list back only when the edit
 * reports a change. GetSeriesFileName is read before the data file is moved or removed.
 */
#include <filesystem>
#include <memory>

#include "foundation/File_name.h"
#include "foundation/Num_converter.h"
#include "main/Test_file_names.h"
#include "platform/Atomic_file.h"
#include "platform/File_move.h"
#include "platform/Open_document.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"
#include "ui/testresult/Test_result_form.h"

// Opening, renaming and deleting the shown test's data file, and the folders of the window.

namespace {

const char* const kDataFilter = "Диаграмма испытания (*.dat)|*.dat|Все файлы|*.*";

const char* const kOpenTitle = "Открыть файл диаграммы испытания";

// The open and the save dialog of the data file.
FileDialogRequest DataFileRequest(const char* title)
{
    // Folder and FileName are left for each caller to set.
    FileDialogRequest request;
    request.Title = title;
    request.Filter = kDataFilter;
    request.DefaultExt = "dat";
    return request;
}

bool FolderExists(const std::string& folder)
{
    std::error_code error;
    // An empty string is never a folder. The error_code overload makes is_directory return false
    // instead of throwing on a path it cannot reach.
    return !folder.empty() && std::filesystem::is_directory(folder, error);
}

}  // namespace

void TFTestResult::DialogStartFor(const std::string& path, const std::string& fallbackFolder,
                                  FileDialogRequest& request) const
{
    const CFileName name(path);
    // This is cleared first so that a name left in a reused request never survives into the
    // fallback branch.
    request.FileName.clear();
    // The file name is preselected only when the file itself exists. A missing folder falls back
    // to fallbackFolder if that exists, else to programDir.
    if (!path.empty() && FolderExists(name.PathWithoutSeparator())) {
        request.Folder = name.GetPath();
        if (name.FileExists())
            request.FileName = name.GetName();
    } else {
        request.Folder = FolderExists(CFileName(fallbackFolder, "").PathWithoutSeparator()) ? fallbackFolder
                                                                                            : programDir;
    }
}

std::string TFTestResult::ResultsFolder() const
{
    CFileName folder(programDir, "");
    folder.AppendFolder(resultsSubDir);
    return folder.GetPath();
}

FileDialogRequest TFTestResult::PrepareOpenDialog() const
{
    FileDialogRequest request = DataFileRequest(kOpenTitle);
    DialogStartFor(dataFileName, ResultsFolder(), request);
    return request;
}

// Each level replaces the start folder only if it exists, so the dialog opens in the deepest
// existing folder of programDir, results, month and day. Only a missing day folder is reported,
// and the request is still returned and shown.
FileDialogRequest TFTestResult::PrepareOpenTodayDialog(TDateTime today)
{
    FileDialogRequest request = DataFileRequest(kOpenTitle);
    request.Folder = programDir;
    CFileName path(ResultsFolder(), "");
    if (FolderExists(path.PathWithoutSeparator()))
        request.Folder = path.GetPath();
    path.AppendFolder(MonthFolderName(today));
    if (FolderExists(path.PathWithoutSeparator()))
        request.Folder = path.GetPath();
    path.AppendFolder(DayFolderName(today));
    if (FolderExists(path.PathWithoutSeparator()))
        request.Folder = path.GetPath();
    else
        ShowErrorBox(msgOwner, "Не найден каталог с результатами испытаний за сегодня\r\n" +
                                   QuoteTextDouble(path.PathWithoutSeparator()) +
                                   ".\r\nВозможно сегодня испытания еще не проводились.");
    return request;
}

void TFTestResult::OpenWithDialog(const FileDialogRequest& request)
{
    // An empty result means the dialog was cancelled. Loading with keepShown false replaces the
    // specimen, config and result on the pages with the file's own.
    const std::string chosen = GetFileDialogService()->OpenFile(this, request);
    if (!chosen.empty())
        LoadDataFile(chosen, false);
}

void TFTestResult::OpenClick() { OpenWithDialog(PrepareOpenDialog()); }

void TFTestResult::miOpenTodayClick() { OpenWithDialog(PrepareOpenTodayDialog(NowDateTime())); }

void TFTestResult::RenameClick()
{
    FileDialogRequest request = DataFileRequest("Сохранить файл диаграммы испытания");
    // The save dialog starts at the current file's own folder and name.
    request.Folder = CFileName(dataFileName).GetPath();
    request.FileName = CFileName(dataFileName).GetName();
    const std::string chosen = GetFileDialogService()->SaveFile(this, request);
    if (chosen.empty())
        return;
    const CFileName target(chosen);
    if (!target.IsNameValid()) {
        ShowErrorBox(msgOwner, "Имя файла задано неверно.");
        return;
    }
    // The same file under another spelling is no rename; a change of letter case is one.
    if (chosen == dataFileName || IsSameFile(chosen, dataFileName))
        return;
    if (target.FileExists() &&
        !AskWarningYesNo(msgOwner, "Каталог " + QuoteTextDouble(target.PathWithoutSeparator()) +
                                       " уже содержит файл " + QuoteTextDouble(target.GetName()) +
                                       ".\r\nВы хотите заменить этот файл?"))
        return;
    // This creates the target's folder chain if needed, since the dialog may name a folder that
    // does not exist yet.
    if (!target.MakePath()) {
        ShowErrorBox(msgOwner, "Не удалось создать каталог " + QuoteTextDouble(target.PathWithoutSeparator()) + ".");
        return;
    }
    const std::string oldPath = dataFileName;
    // Taken before the move, while dataFileName still names the old file.
    const std::string seriesFile = GetSeriesFileName();
    if (!MoveFileOver(oldPath, chosen)) {
        ShowErrorBox(msgOwner, "Не удалось переименовать (переместить) файл " + QuoteTextDouble(oldPath) + "\r\nв " +
                                   QuoteTextDouble(chosen) + ".");
        return;
    }
    // dataFileName changes only after a successful move, and the hook runs only for an in-memory
    // test.
    dataFileName = chosen;
    if (inMemoryTest && renamedHook)
        renamedHook();
    UpdateFileControls();
    // Its result is ignored: the file stays renamed even when the series could not be updated.
    RenameSeriesEntry(seriesFile, oldPath, chosen);
}

// The series entry follows its test to the new name.
bool TFTestResult::RenameSeriesEntry(const std::string& seriesFile, const std::string& oldPath,
                                     const std::string& newPath)
{
    return EditSeriesEntry(seriesFile, oldPath, [&newPath](TestResultList&, TestResult_2& entry) {
        entry.FileName = newPath;
        return true;
    });
}

bool TFTestResult::EditSeriesEntry(const std::string& seriesFile, const std::string& path,
                                   const std::function<bool(TestResultList&, TestResult_2&)>& edit)
{
    // A missing series file leaves nothing to update, which counts as success.
    if (!CFileName(seriesFile).FileExists())
        return true;
    const std::string prefix = "Не удалось обновить результаты в серии испытаний.\r\n";
    SeriesResultsFile file;
    SeriesResultsFileHeader header;
    TestResultList list;
    if (!ReadSeriesForUpdate(seriesFile, file, header, list, prefix))
        return false;
    TestResult_2* entry = nullptr;
    // The first entry whose stored FileName matches exactly is taken; later duplicates stay as
    // they are.
    for (int i = 0; i < list.GetCount() && entry == nullptr; ++i)
        if (list.Get(i)->FileName == path)
            entry = list.Get(i);
    // No matching entry, or an edit that returns false, leaves the series file unwritten and still
    // returns true. Only read and write failures give false.
    if (entry == nullptr || !edit(list, *entry))
        return true;
    return WriteSeriesEntries(seriesFile, file, list, prefix);
}

bool TFTestResult::SeriesHasEntry(const std::string& seriesFile, const std::string& path)
{
    bool found = false;
    // A missing series file and one that cannot be read both give false, so the caller offers no
    // series removal.
    if (!CFileName(seriesFile).FileExists())
        return false;
    SeriesResultsFile file;
    SeriesResultsFileHeader header;
    TestResultList list;
    if (!ReadSeriesForUpdate(seriesFile, file, header, list, "Не удалось обновить результаты в серии испытаний.\r\n"))
        return false;
    for (int i = 0; i < list.GetCount(); ++i)
        found = found || list.Get(i)->FileName == path;
    return found;
}

void TFTestResult::DeleteClick()
{
    // A copy, because dataFileName may change before this method ends.
    const std::string path = dataFileName;
    if (!CFileName(path).FileExists()) {
        ShowErrorBox(msgOwner, "Файл " + QuoteTextDouble(path) + " не найден.");
        UpdateFileControls();
        return;
    }
    if (!AskWarningYesNo(msgOwner, "Вы действительно хотите удалить файл " + QuoteTextDouble(path) + "?"))
        return;
    // Taken before removal, as in RenameClick.
    const std::string seriesFile = GetSeriesFileName();
    if (!RemoveFile(path)) {
        ShowErrorBox(msgOwner, "Не удалось удалить файл " + QuoteTextDouble(path) + ".");
        UpdateFileControls();
        return;
    }
    // For an in-memory test no series removal is offered and the shown pages are kept.
    if (inMemoryTest) {
        UpdateFileControls();
        return;
    }
    // A loaded test's entry may stay in its series, or go with its file.
    if (SeriesHasEntry(seriesFile, path) &&
        AskWarningYesNo(msgOwner, "Удалить испытание также из файла серии испытаний\r\n" +
                                      QuoteTextDouble(CFileName(seriesFile).GetName()) + "?"))
        EditSeriesEntry(seriesFile, path, [](TestResultList& list, TestResult_2& entry) {
            // The entry is found by address, since it came from this same list. Delete's result
            // decides whether EditSeriesEntry writes the list back.
            for (int i = 0; i < list.GetCount(); ++i)
                if (list.Get(i) == &entry)
                    return list.Delete(i);
            return false;
        });
    // Once the file is gone, the form's specimen, config, result and points are all emptied before
    // redrawing.
    specimenParams.Reset();
    startConfig.Reset();
    testResult.Reset();
    ownData.ClearPoints();
    RefreshAll();
    // An open point list still pointed at the points just cleared.
    UpdateChartPointsWindow();
    Chart1Zoom();
}

void TFTestResult::OpenFolder(const std::string& folder)
{
    // The folder is shown and checked without a trailing separator.
    const std::string shown = CFileName(folder, "").PathWithoutSeparator();
    if (!FolderExists(shown))
        ShowErrorBox(msgOwner, "Папка не найдена: " + QuoteTextDouble(shown) + ".");
    // A folder that is there is not called missing when the desktop cannot show it.
    else if (!OpenDocument(shown))
        ShowErrorBox(msgOwner, "Не удалось открыть папку " + QuoteTextDouble(shown) + ".");
}

void TFTestResult::btExplorerClick() { OpenFolder(CFileName(dataFileName).GetPath()); }

void TFTestResult::miTemplateDirClick()
{
    CFileName folder(programDir, "");
    // Which template folder opens depends on reportWithPicture.
    folder.AppendFolder(reportWithPicture ? templatePictureSubDir : templateSubDir);
    OpenFolder(folder.GetPath());
}

void TFTestResult::miDataDirClick() { OpenFolder(ResultsFolder()); }

void TFTestResult::miTodayDataDirClick() { OpenTodayDataDir(NowDateTime()); }

void TFTestResult::OpenTodayDataDir(TDateTime today)
{
    CFileName folder(ResultsFolder(), "");
    folder.AppendFolder(MonthFolderName(today));
    folder.AppendFolder(DayFolderName(today));
    OpenFolder(folder.GetPath());
}
