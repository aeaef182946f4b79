/*
 * Builds an RTF test report from a template and opens it in the document viewer. The template
 * comes from the user test type, from the test name in the plain or picture template folder, or
 * from a file dialog. MakeTestReport first asks what to do about an existing report. It then
 * writes the result keys into a text data file under the program folder and, with
 * reportWithPicture set, saves the chart as an EMF beside the test's data file. Finally
 * reportEngine merges data and template into an .rtf named after the data file. A failed step
 * shows an error box and stops, and exceptions are caught in MakeTestReport.
 */
#include "ui/testresult/Test_result_form.h"

#include "foundation/Const.h"
#include "foundation/File_name.h"
#include "platform/Atomic_file.h"
#include "platform/Message_box_service.h"
#include "platform/Open_document.h"
#include "report/Report_files.h"
#include "report/Test_report_data.h"

namespace {

// Tail of the existing-report question, placed after the quoted report name; its lines explain the
// Yes, No and Cancel answers that AskAboutExistingReport turns into an ExistingReportChoice.
const char* const kReportExistsTail =
    " был создан ранее.\r\n"
    "\r\n"
    "Нажмите кнопку \"Да\", чтобы удалить существующий и создать новый протокол испытания.\r\n"
    "Нажмите кнопку \"Нет\", чтобы открыть созданный ранее протокол испытания (новый протокол не создается).\r\n"
    "Нажмите кнопку \"Отмена\", чтобы не создавать и не открывать протокол испытания.\r\n";

}  // namespace

// Used to refuse overwriting a data or picture file that is still held open, before anything is
// written.
bool TFTestResult::FileInUse(const CFileName& file) { return ReportFileInUse(file); }

void TFTestResult::miReportWithPictureClick()
{
    // The flag decides both the template subfolder in btReportClick and whether MakeTestReport
    // saves the chart picture.
    reportWithPicture = !reportWithPicture;
    UpdateViewMenu();
}

void TFTestResult::miUnitsInReportClick()
{
    // The flag goes into TestReportSource for the report keys and is stored by SaveSettings.
    unitsInReport = !unitsInReport;
    UpdateViewMenu();
}

// Yields false only when no user type matches and the test has no name; otherwise name holds a
// bare file name, for example a test named Tensile gives "Tensile.rtf" before SanitizeFileName.
bool TFTestResult::GetReportTemplateName(std::string& name) const
{
    if (userTestTypes != nullptr) {
        const UserTestType3* type = userTestTypes->At(userTestTypes->IndexOfName(startConfig.Name));
        // The user type's own template is taken only when name, test type id and model index all
        // match the start config and it actually names a template.
        if (type != nullptr && type->TestTypeId == startConfig.TestTypeId &&
            type->ModelIndex == startConfig.ModelIndex && !type->TemplateFileName.empty()) {
            name = type->TemplateFileName;
            return true;
        }
    }
    std::string testName = startConfig.GetTestName();
    if (testName.empty())
        return false;
    testName += ".rtf";
    SanitizeFileName(testName);
    name = testName;
    return true;
}

void TFTestResult::btReportClick()
{
    std::string name;
    if (!GetReportTemplateName(name)) {
        ShowErrorBox(msgOwner, "Не удалось определить имя шаблона протокола испытания.");
        return;
    }
    CFileName templ(programDir, name);
    // The picture-template subfolder is used when reportWithPicture is set, otherwise the plain
    // template subfolder.
    templ.AppendFolder(reportWithPicture ? templatePictureSubDir : templateSubDir);
    MakeTestReport(templ.FullName());
}

FileDialogRequest TFTestResult::PrepareTemplateDialog(const std::string& rememberedTemplate) const
{
    CFileName templates(programDir, "");
    templates.AppendFolder(templateSubDir);
    return ReportTemplateDialog(rememberedTemplate, templates.GetPath(), programDir);
}

void TFTestResult::miReportByTemplateClick()
{
    // An empty result means the dialog was cancelled; a chosen template is remembered and saved to
    // the ini file at once, so the next dialog starts from it.
    const std::string chosen = GetFileDialogService()->OpenFile(this, PrepareTemplateDialog(templateFileName));
    if (chosen.empty())
        return;
    templateFileName = chosen;
    SaveSettings(iniFile);
    MakeTestReport(chosen);
}

std::string TFTestResult::ReportPictureFileName() const
{
    const CFileName data(dataFileName);
    // The picture sits beside the data file under its base name, for example test1.dat gives
    // test1_report.emf.
    return data.GetPath() + data.NameWithoutExt() + "_report.emf";
}

bool TFTestResult::OpenWithViewer(const std::string& fileName)
{
    if (OpenDocument(fileName))
        return true;
    ShowErrorBox(msgOwner, "Ошибка при вызове программы для просмотра файла\r\n" + QuoteTextDouble(fileName));
    return false;
}

void TFTestResult::WriteReportResultKeys(int testTypeId, std::string& text) const
{
    // Gathers the form's state into one source object, from which TestReportData writes the key
    // lines into text.
    const TestReportSource source{Controls,      startConfig,       specimenParams, reportParams,
                                  dataFileName,  unitsInReport,     reportWithPicture, testResult,
                                  resultUnits,   pointRound};
    TestReportData(source).WriteReportResultKeys(testTypeId, text);
}

bool TFTestResult::WriteReportData(const std::string& dataFile, int testTypeId)
{
    const CFileName file(dataFile);
    // A data file left from an earlier report that is still open elsewhere stops the report before
    // anything is written.
    if (file.FileExists() && FileInUse(file)) {
        ShowErrorBox(msgOwner,
                     "Не удалось удалить созданный ранее файл данных для протокола\r\n" + QuoteTextDouble(dataFile) + ".");
        return false;
    }
    std::string text;
    try {
        WriteReportResultKeys(testTypeId, text);
    } catch (...) {
        text.clear();
    }
    if (text.empty() || !WriteFileAtomically(dataFile, text)) {
        ShowErrorBox(msgOwner, "Исключение при создании файла данных для протокола.");
        return false;
    }
    // Success also requires the file to exist after the write.
    return file.FileExists();
}

bool TFTestResult::SaveReportPicture()
{
    const std::string picture = ReportPictureFileName();
    const CFileName pictureFile(picture);
    if (pictureFile.FileExists() && FileInUse(pictureFile)) {
        ShowErrorBox(msgOwner, "Не удалось удалить созданный ранее рисунок испытания для протокола\r\n" +
                                   QuoteTextDouble(picture) +
                                   ".\r\nВозможно сейчас он используется программой для просмотра.");
        return false;
    }
    RgbImage image;
    // The render callback may be unset; an unset callback, a failed render and a failed EMF write
    // all give the same error.
    if (!renderReportPicture || !renderReportPicture(image) || !WriteEmfFile(picture, image)) {
        ShowErrorBox(msgOwner, "Не удалось сохранить рисунок испытания для протокола\r\n" + QuoteTextDouble(picture) + ".");
        return false;
    }
    return pictureFile.FileExists();
}

void TFTestResult::MakeTestReport(const std::string& templateFile)
{
    try {
        CFileName report(dataFileName);
        // The report is the data file with the extension changed to rtf, so each test has exactly
        // one report name.
        report.ChangeExt("rtf");
        const ExistingReportChoice choice = AskAboutExistingReport(
            msgOwner, report, "Протокол испытания " + QuoteTextDouble(report.GetName()) + kReportExistsTail,
            "Не удалось удалить созданный ранее протокол испытания\r\n" + QuoteTextDouble(report.FullName()) +
                ".\r\nВозможно сейчас он используется программой для просмотра.");
        // OpenExisting shows the old report and then returns at the next check; only MakeNew goes
        // on to build a new one.
        if (choice == ExistingReportChoice::OpenExisting)
            OpenWithViewer(report.FullName());
        if (choice != ExistingReportChoice::MakeNew)
            return;
        if (!report.MakePath()) {
            ShowErrorBox(msgOwner, "Не удалось создать отсутствующий каталог для протоколов испытаний\r\n" +
                                       QuoteTextDouble(report.PathWithoutSeparator()) + ".");
            return;
        }
        // The data file takes the test's file name under the program folder's "txt" subfolder with
        // the extension txt, for example test1.dat becomes test1.txt there.
        CFileName data(programDir, CFileName(dataFileName).GetName());
        data.AppendFolder("txt");
        data.ChangeExt("txt");
        if (!data.MakePath()) {
            ShowErrorBox(msgOwner, "Не удалось создать отсутствующий каталог для данных протоколов испытаний\r\n" +
                                       QuoteTextDouble(data.PathWithoutSeparator()) + ".");
            return;
        }
        const std::string templ = FindReportTemplate(templateFile);
        // The existence check is on the resolved template, while the message names the requested
        // templateFile.
        if (!CFileName(templ).FileExists()) {
            ShowErrorBox(msgOwner, "Не найден шаблон протокола испытания " + QuoteTextDouble(templateFile) + ".");
            return;
        }
        // Data is written before the picture and the engine run, because the engine reads it from
        // data.FullName().
        if (!WriteReportData(data.FullName(), startConfig.TestTypeId))
            return;
        if (reportWithPicture)
            SaveReportPicture();
        int errorCode = 0;
        reportEngine.MakeReport(data.FullName(), templ, report.FullName(), false, errorCode);
        OpenWithViewer(report.FullName());
    } catch (const RepoRTF_interface::RepoRTF_Error& e) {
        ShowErrorBox(msgOwner, std::string("Исключение при создании протокола испытания.\r\n") + e.Message);
    } catch (...) {
        ShowErrorBox(msgOwner, "Исключение при создании протокола испытания.");
    }
}
