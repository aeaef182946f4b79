/*
 * Builds the series report as an RTF file next to the series file and opens it. MakeSeriesReport
 * first checks that there is an open or new series with at least one test and a file name,
 * recalculates the series and refills the grid. It then picks a template, either from a file
 * dialog or from the default name, and settles the existing report with the operator. Next it
 * writes the report data as a text file in the program folder and, if asked, the chart picture,
 * and finally lets ReportEngine merge the template with the data. Each failure shows its own box
 * and stops the report, and exceptions end in the two handlers at the bottom of MakeSeriesReport.
 */
#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "foundation/User_test_type_list.h"
#include "platform/Atomic_file.h"
#include "platform/Message_box_service.h"
#include "platform/Open_document.h"
#include "report/Report_files.h"
#include "series/Series_report_data.h"
#include "ui/seriesresult/Series_result_form.h"

// The series report: the template, the three files beside the series and in the program folder,
// the report data and the merge.

namespace {

// Comes right after the quoted report name in the question about a report that already exists, so
// the whole question reads as one sentence followed by the meaning of each button.
const char* const kSeriesReportExistsTail =
    " был создан ранее.\r\n"
    "\r\n"
    "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый протокол серии испытаний.\r\n"
    "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее протокол серии испытаний (новый протокол не "
    "создается).\r\n"
    "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать протокол серии испытаний.";

const char* const kSeriesReportException = "Исключение при создании протокола серии испытаний.";

}  // namespace

void TSeriesResultForm::MakeSeriesReport(bool byTemplate)
{
    if (!SeriesOpen && !NewSeries) {
        ShowErrorBox(msgOwner, "Серия испытаний не выбрана.");
        return;
    }
    if (WorkingList.GetCount() < 1) {
        ShowErrorBox(msgOwner, "Серия испытаний не содержит ни одного результата испытания.");
        return;
    }
    // The report lies beside the series file: a series without one has nowhere to put it.
    if (SeriesFileName.empty()) {
        ShowErrorBox(msgOwner,
                     "Файл серии испытаний не сохранен.\r\nСохраните серию испытаний перед созданием протокола.");
        return;
    }
    if (!ValidateDescription(true, WorkingParams))
        return;
    // The report data is read from the grid and the result strings, so these must be refilled from
    // the current list first; otherwise the report could show figures from an earlier state of the
    // series.
    CalculateSeries();
    RefreshGrid();
    try {
        std::string templateFile;
        if (byTemplate) {
            const std::string chosen = GetFileDialogService()->OpenFile(msgOwner.Handle(), PrepareTemplateDialog());
            // An empty name means the dialog was cancelled, so the report stops without any
            // message.
            if (chosen.empty())
                return;
            // Kept whatever happens next: the next report by template starts there.
            TemplateFileName = chosen;
            SaveSettings();
            templateFile = chosen;
        } else {
            std::string name;
            if (!DefaultSeriesTemplateName(name)) {
                ShowErrorBox(msgOwner, "Не удалось определить имя шаблона протокола серии испытаний.");
                return;
            }
            CFileName templ(ProgramFolder, name);
            templ.AppendFolder(ReportWithPicture ? PictureTemplateFolder : TemplateFolder);
            templateFile = templ.FullName();
        }
        templateFile = FindReportTemplate(templateFile);
        // The report takes the series file's name with its extension changed, so "D:/s/серия
        // 5.ser" gives "D:/s/серия 5.rtf".
        CFileName report(SeriesFileName);
        report.ChangeExt("rtf");
        const std::string seriesName = CFileName(SeriesFileName).GetName();
        // A template chosen as its own report would be written over by the merge.
        if (SameReportFile(templateFile, report.FullName())) {
            ShowErrorBox(msgOwner, "Имена файлов шаблона и отчета совпадают.");
            return;
        }
        const ExistingReportChoice choice = AskAboutExistingReport(
            msgOwner, report, "Протокол серии испытаний " + QuoteTextDouble(report.GetName()) + kSeriesReportExistsTail,
            "Не удалось удалить созданный ранее протокол серии испытаний\r\n" + QuoteTextDouble(report.FullName()) +
                ".\r\nВозможно сейчас он используется программой для просмотра.");
        // Both the choice to open the old report and any outcome other than MakeNew stop here, so
        // the old file is replaced only after the operator agrees to it.
        if (choice == ExistingReportChoice::OpenExisting)
            OpenReport(report.FullName());
        if (choice != ExistingReportChoice::MakeNew)
            return;
        if (!report.MakePath()) {
            ShowErrorBox(msgOwner, "Не удалось создать отсутствующий каталог для протоколов испытаний\r\n" +
                                       QuoteTextDouble(report.PathWithoutSeparator()) + ".");
            return;
        }
        // The data file goes into the "txt" subfolder of the program folder, under the series name
        // with a txt extension. For the example above this is "<program folder>/txt/серия 5.txt".
        CFileName data(ProgramFolder, seriesName);
        data.AppendFolder("txt");
        data.ChangeExt("txt");
        if (!data.MakePath()) {
            ShowErrorBox(msgOwner, "Не удалось создать отсутствующий каталог для данных протоколов испытаний\r\n" +
                                       QuoteTextDouble(data.PathWithoutSeparator()) + ".");
            return;
        }
        if (!CFileName(templateFile).FileExists()) {
            ShowErrorBox(msgOwner,
                         "Не найден шаблон протокола серии испытаний\r\n" + QuoteTextDouble(templateFile) + ".");
            return;
        }
        if (!WriteReportData(data.FullName(), WorkingParams.TestTypeId))
            return;
        // A picture that cannot be written has shown its box; the report goes on without it. The
        // report is written beside the picture, and the folder synced once for both.
        const bool picture = ReportWithPicture && SaveReportPicture(FolderSync::Later);
        int errorCode = 0;
        try {
            ReportEngine.MakeReport(data.FullName(), templateFile, report.FullName(), true, errorCode);
        } catch (...) {
            // When the merge throws, the folder sync that was put off for the picture is done
            // here, before the exception reaches the outer handlers.
            if (picture)
                SyncFolders(GetReportPictureFileName(), 1);
            throw;
        }
        OpenReport(report.FullName());
    } catch (const RepoRTF_interface::RepoRTF_Error& e) {
        ShowErrorBox(msgOwner, std::string(kSeriesReportException) + "\r\n" + e.Message);
    } catch (...) {
        ShowErrorBox(msgOwner, kSeriesReportException);
    }
}

// A user test type with the series' name is used only if its test type and model also match and it
// has a template name of its own. Otherwise the name is built from the test name, so a test named
// "Растяжение" gives "Серия. Растяжение.rtf" after sanitizing. The method returns false only when
// there is no test name.
bool TSeriesResultForm::DefaultSeriesTemplateName(std::string& name) const
{
    const SeriesParameters& p = WorkingParams;
    const UserTestType3* type = UserTypes != nullptr ? UserTypes->FindByName(p.Name) : nullptr;
    if (type != nullptr && type->TestTypeId == p.TestTypeId && type->ModelIndex == p.ModelIndex &&
        !type->SeriesTemplateFileName.empty()) {
        name = type->SeriesTemplateFileName;
        return true;
    }
    const std::string testName = p.GetTestName();
    if (testName.empty())
        return false;
    name = "Серия. " + testName + ".rtf";
    SanitizeFileName(name);
    return true;
}

FileDialogRequest TSeriesResultForm::PrepareTemplateDialog() const
{
    CFileName templates(ProgramFolder, "");
    templates.AppendFolder(TemplateFolder);
    // With neither the remembered folder nor the template folder there, the dialog starts where it
    // would by itself.
    return ReportTemplateDialog(TemplateFileName, templates.GetPath(), std::string());
}

// Gathers the grid, the lists and every group of strings as they were last filled into one source
// for SeriesReportData. The subset statistics come from ResultStrings[2], which the standard
// layout fills only for layouts that have subsets.
void TSeriesResultForm::WriteReportResultTables(int testTypeId, std::string& text) const
{
    const std::string pictureField = GetReportPictureField();
    SeriesReportSource source{sgResults,     WorkingList,    CommonStrings,   ResultStrings[0],
                              ResultStrings[1], WorkingParams, WindowUnits,   ResultsGridWithUnits,
                              Controls,      SeriesFileName, MachineName,     Company,
                              pictureField,  SpecimenStrings[0], SpecimenStrings[1],
                              PlasticTensionStrings[0], PlasticTensionStrings[1],
                              PlasticCompressionStrings, PlasticBendingStrings};
    source.RowRecordMap = &RowRecordMap;
    source.GroupFilters = &GroupFilters;
    source.Rounding = &Rounding;
    source.SubsetStatistics = &ResultStrings[2];
    SeriesReportData(source).WriteReportResultTables(testTypeId, text);
}

// An existing data file that is in use is refused before anything is written. An exception and a
// failed write end in the same box. The result is whether the file exists after the write.
bool TSeriesResultForm::WriteReportData(const std::string& dataFileName, int testTypeId)
{
    const CFileName file(dataFileName);
    if (file.FileExists() && ReportFileInUse(file)) {
        ShowErrorBox(msgOwner, "Не удалось удалить созданный ранее файл данных для протокола\r\n" +
                                   QuoteTextDouble(dataFileName) + ".");
        return false;
    }
    bool written = false;
    try {
        std::string text;
        WriteReportResultTables(testTypeId, text);
        // A new file renamed over the old one: a failed write leaves the old data whole.
        written = WriteFileAtomically(dataFileName, text);
    } catch (...) {
        written = false;
    }
    if (!written) {
        ShowErrorBox(msgOwner, "Исключение при создании файла данных для протокола.");
        return false;
    }
    return file.FileExists();
}

// Shows a box when no viewer can be started; MakeSeriesReport ignores the returned value.
bool TSeriesResultForm::OpenReport(const std::string& fileName)
{
    if (OpenDocument(fileName))
        return true;
    ShowErrorBox(msgOwner, "Ошибка при вызове программы для просмотра протокола.");
    return false;
}
