#include <utility>

#include "foundation/File_name.h"
#include "foundation/Ini_file.h"
#include "foundation/Num_converter.h"
#include "foundation/String_grid_ext.h"
#include "platform/File_dialog_service.h"
#include "platform/Message_box_service.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "ui/seriesresult/Series_result_form.h"

// Saving the series: the save commands, the unsaved-changes question, the first file of a new
// series, saving under another name and the copy of the working series into the saved one.

namespace {

const char kSeriesExt[] = ".ser";

bool EndsWithSeriesExt(const std::string& name)
{
    if (name.size() < 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        char c = name[name.size() - 4 + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != kSeriesExt[i])
            return false;
    }
    return true;
}

}  // namespace

void TSeriesResultForm::miSaveClick() { SaveSeries(false); }

void TSeriesResultForm::miSaveAsClick() { SaveSeries(true); }

bool TSeriesResultForm::SaveSeries(bool saveAs)
{
    if (!SeriesOpen && !NewSeries)
        return false;
    if (!ValidateDescription(true, WorkingParams))
        return false;
    CalculateSeries();
    RefreshGrid();
    return SaveSeriesFile(saveAs);
}

bool TSeriesResultForm::QuerySaveChanges()
{
    ColWidthsText = StringGridExt(&sgResults).GetColWidthsText();
    SaveColWidths();
    if (!SeriesOpen && !NewSeries)
        return true;
    if (!IsModified())
        return true;
    std::string question;
    if (SeriesOpen) {
        question = "Сохранить изменения в файле серии испытаний";
        const std::string name = CFileName(SeriesFileName).GetName();
        if (!name.empty())
            question += " " + QuoteTextDouble(name);
        question += "?";
    } else {
        question = "Сохранить изменения в новом файле серии испытаний?";
    }
    switch (AskWarningYesNoCancel(msgOwner, question)) {
    case IDNO:
        return true;
    case IDYES:
        break;
    default:
        return false;
    }
    // Here the operator may keep a description the Save command would refuse.
    if (!ValidateDescription(false, WorkingParams)
        && !AskWarningYesNo(msgOwner, "Параметры серии испытаний заданы неверно.\r\n"
                                      "Продолжить сохранение файла серии испытаний?")) {
        ValidateDescription(true, WorkingParams);
        return false;
    }
    CalculateSeries();
    RefreshGrid();
    return SaveSeriesFile(false);
}

bool TSeriesResultForm::SaveSeriesFile(bool saveAs)
{
    if (SeriesOpen)
        return saveAs ? SaveSeriesUnderOtherName() : SaveToOpenFile();
    if (NewSeries)
        return SaveNewSeriesFile();
    return false;
}

bool TSeriesResultForm::SaveToOpenFile()
{
    if (!WriteOverOpenFile(SeriesFileName))
        return false;
    FinishSave();
    return true;
}

bool TSeriesResultForm::SaveNewSeriesFile()
{
    const std::string chosen = ChooseSaveFile(ProposedNewFileName());
    if (chosen.empty())
        return false;
    if (CFileName(chosen).FileExists() && !AskReplace(chosen))
        return false;
    if (!WriteSeriesFile(chosen))
        return false;
    NewSeries = false;
    SeriesOpen = true;
    SeriesFileName = chosen;
    FinishSave();
    return true;
}

bool TSeriesResultForm::SaveSeriesUnderOtherName()
{
    const std::string chosen = ChooseSaveFile(SeriesFileName);
    if (chosen.empty())
        return false;
    // The names compare as typed: the open file under another spelling counts as another file.
    const bool ownName = chosen == SeriesFileName;
    if (!ownName && CFileName(chosen).FileExists() && !AskReplace(chosen))
        return false;
    // Under any spelling the open file holds what other windows wrote to it since: taken in first.
    const bool openFile = ownName || IsSameFile(ReadFileStamp(chosen), ReadFileStamp(SeriesFileName));
    if (!(openFile ? WriteOverOpenFile(chosen) : WriteSeriesFile(chosen)))
        return false;
    SeriesFileName = chosen;
    FinishSave();
    return true;
}

void TSeriesResultForm::FinishSave()
{
    CommitSavedState();
    SeriesFileStamp = ReadFileStamp(SeriesFileName);
    // The file now holds every test of the series.
    SeriesFileDamaged = false;
    UpdateActions();
    UpdateCaption();
    Changed = false;
}

std::string TSeriesResultForm::ProposedNewFileName() const
{
    if (!NewSeriesFileName.empty())
        return NewSeriesFileName;
    const std::string name = WorkingParams.SeriesNum > 0 ? "серия " + std::to_string(WorkingParams.SeriesNum) + kSeriesExt
                                                         : std::string("серия не задана") + kSeriesExt;
    CFileName file(ProgramFolder, name);
    CFileName inDataFolder = file;
    inDataFolder.AppendFolder(DataFolder);
    if (inDataFolder.MakePathTree())
        return inDataFolder.FullName();
    return file.FullName();
}

std::string TSeriesResultForm::ChooseSaveFile(const std::string& start)
{
    FileDialogRequest request;
    request.Title = "Сохранить файл серии испытаний";
    request.Filter = "Серия испытаний|*.ser;*.SER|Все файлы|*.*";
    request.DefaultExt = "ser";
    request.FileName = start;
    GetSeriesDialogStart(request.FileName, request.Folder);
    std::string chosen = GetFileDialogService()->SaveFile(msgOwner.Handle(), request);
    // The dialog adds the extension only to a name without any; a series file always has it.
    if (!chosen.empty() && !EndsWithSeriesExt(chosen))
        chosen += kSeriesExt;
    return chosen;
}

bool TSeriesResultForm::AskReplace(const std::string& fileName)
{
    return AskWarningYesNo(msgOwner, "Файл " + QuoteTextDouble(fileName) + " уже существует.\r\nВы хотите его заменить?");
}

bool TSeriesResultForm::WriteSeriesFile(const std::string& fileName)
{
    if (fileName.empty()) {
        ShowErrorBox(msgOwner, "Не удалось сохранить файл.\r\nИмя файла не задано.");
        return false;
    }
    const std::string createFailed = "Ошибка при создании файла " + QuoteTextDouble(fileName) + ".";
    // A file the operator made read-only is refused, not replaced by the renamed copy.
    if (CFileName(fileName).FileExists()) {
        DataFile probe;
        if (!probe.Open(fileName, false, true)) {
            ShowErrorBox(msgOwner, createFailed);
            return false;
        }
    }
    // Written beside and renamed over: a failure leaves the old file as it was.
    const SeriesFileReport report = CreateSeriesFile(fileName, WorkingParams, WorkingList);
    if (report.Ok())
        return true;
    ShowErrorBox(msgOwner, report.Problem == SeriesFileReport::Error::Create
                               ? createFailed
                               : "Ошибка при записи в файл " + QuoteTextDouble(fileName) + ".");
    return false;
}

bool TSeriesResultForm::WriteOverOpenFile(const std::string& fileName)
{
    bool merged = false;
    bool unreadable = false;
    if (ReadFileStamp(fileName) != SeriesFileStamp) {
        SeriesResultsFileHeader header;
        TestResultList fileEntries;
        const SeriesFileReport report = ReadSeriesFile(fileName, header, fileEntries);
        const bool damaged = report.Problem == SeriesFileReport::Error::DamagedEntry;
        if (report.Ok() || damaged) {
            // The file's names as the opening took them: a test found beside the series is the same test.
            fileEntries.RelocateMissingFiles(CFileName(fileName).GetPath());
            MergeFileEntries(fileEntries);
            merged = true;
        } else {
            // A file gone has nothing to give and the series is written anew; one that is there but
            // unreadable as a whole may hold what a later program version wrote.
            unreadable = CFileName(fileName).FileExists();
        }
        if (damaged)
            SeriesFileDamaged = true;
    }
    if (unreadable
        && !AskWarningYesNoDefaultNo(msgOwner, "Файл серии испытаний " + QuoteTextDouble(fileName)
                                                   + " был изменен после открытия и не читается.\r\n"
                                                     "При сохранении он будет заменен, и его содержимое будет потеряно.\r\n"
                                                     "Сохранить серию в этот файл?"))
        return false;
    // Consent to replace the whole file covers the records a damage at the opening left out.
    if (SeriesFileDamaged && !unreadable
        && !AskWarningYesNo(msgOwner, "Файл серии испытаний " + QuoteTextDouble(fileName)
                                          + " поврежден: часть его записей не читается.\r\n"
                                            "Эти записи будут потеряны при сохранении.\r\n"
                                            "Сохранить серию в этот файл?"))
        return false;
    if (!WriteSeriesFile(fileName))
        return false;
    if (merged)
        ShowInfoBox(msgOwner, "Файл серии испытаний " + QuoteTextDouble(fileName)
                                  + " был изменен после открытия.\r\n"
                                    "Испытания, добавленные или пересохраненные в нем, внесены в серию и сохранены.");
    return true;
}

void TSeriesResultForm::MergeFileEntries(const TestResultList& fileEntries)
{
    for (const TestResult_2& entry : fileEntries) {
        if (WorkingList.Contains(entry)) {
            // Rewritten by its result window: the file's record, in the series' place and with
            // the operator's exclusion.
            WorkingList.Update(entry);
        } else if (!SavedList.Contains(entry)) {
            // Recorded into the file meanwhile.
            if (OrderBySpecimenNum)
                WorkingList.InsertBySpecimenNum(entry);
            else
                WorkingList.InsertByStartTime(entry);
        }
        // In the saved list but not the working one: the operator deleted it; it stays out.
    }
    Changed = true;
    CalculateSeries();
    RefreshGrid();
    RefreshChart(true);
    Controls.SetText("edNumOfTests", GetTestCountText());
}

void TSeriesResultForm::AssignSeriesState(const SeriesStateRef& target, const SeriesStateRef& source)
{
    if (&target.List == &source.List)
        return;
    // Every copy is built before the target changes, which then takes them without allocating:
    // running out of memory half way leaves the target whole.
    SeriesParameters params = source.Params;
    TestResultList list = source.List;
    list.Filter = nullptr;
    TestResultStatistics statistics = source.Statistics;
    target.List.Swap(list);
    target.Params = std::move(params);
    target.Statistics = std::move(statistics);
}

void TSeriesResultForm::CommitSavedState() { AssignSeriesState(SavedState(), WorkingState()); }

int TSeriesResultForm::DescriptionMaxLength(const std::string& box)
{
    // The header's short texts take 50 characters, the long ones 200.
    static const char* const kShortTexts[] = {"cbOperator",     "cbProductName", "cbMaterial",
                                              "cbMachineNum",   "cbMaterialMark", "cbOrderNum"};
    static const char* const kLongTexts[] = {"cbWorkSpeed", "cbTemperature",       "cbEnvDescr", "cbClient",
                                             "cbTestName",  "cbNormDoc",           "cbComment",  "cbConclusion",
                                             "cbProdDate",  "cbSpecimenTypeDescr"};
    for (const char* name : kShortTexts)
        if (box == name)
            return 50;
    for (const char* name : kLongTexts)
        if (box == name)
            return 200;
    return 0;
}
