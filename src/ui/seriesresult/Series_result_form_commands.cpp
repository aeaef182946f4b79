#include "foundation/File_name.h"
#include "foundation/Msg_box.h"
#include "foundation/String_grid_ext.h"
#include "platform/File_dialog_service.h"
#include "platform/Open_document.h"
#include "platform/Program_folder.h"
#include "results/records/Test_result_2.h"
#include "ui/seriesresult/Series_result_form.h"
#include "ui/testresult/Test_result_form.h"

// The folder and help commands, About and units, and the way from a grid row to its test.

namespace {

// A folder of the program folder, ending with a separator.
std::string ProgramSubFolder(const std::string& programFolder, const std::string& subFolder)
{
    CFileName folder;
    folder.SetPath(programFolder);
    folder.AppendFolder(subFolder);
    return folder.GetPath();
}

}  // namespace

void TSeriesResultForm::OpenFolder(const std::string& folder)
{
    if (!CFileName(folder, std::string()).PathExists()) {
        ShowErrorBox(msgOwner, "Папка не найдена: " + QuoteTextDouble(folder) + ".");
        return;
    }
    OpenDocument(folder);
}

void TSeriesResultForm::miReportDirClick() { OpenFolder(ProgramSubFolder(ProgramFolder, "Report")); }

void TSeriesResultForm::miTemplateDirClick()
{
    OpenFolder(ProgramSubFolder(ProgramFolder, ReportWithPicture ? PictureTemplateFolder : TemplateFolder));
}

// Always the program's own "Data", not the folder handed in by the result window.
void TSeriesResultForm::miDataDirClick() { OpenFolder(ProgramSubFolder(ProgramFolder, "Data")); }

void TSeriesResultForm::OpenHelpFile(const std::string& extension)
{
    const std::string help = ProgramFolder + ProgramName() + "." + extension;
    if (!CFileName(help).FileExists()) {
        ShowErrorBox(msgOwner, "Файл помощи не найден: " + QuoteTextDouble(help));
        return;
    }
    OpenDocument(help);
}

void TSeriesResultForm::miHelpDocClick() { OpenHelpFile("doc"); }

void TSeriesResultForm::miHelpPdfClick() { OpenHelpFile("pdf"); }

void TSeriesResultForm::miAboutClick()
{
    if (ShowAbout)
        ShowAbout();
}

void TSeriesResultForm::miUnitsOfMeasurementClick()
{
    TestResultUnits units = WindowUnits;
    if (View == nullptr || !View->EditUnits(units))
        return;
    WindowUnits = units;
    // The refresh rebuilds the column titles with the new units and repaints the grid.
    CalculateSeries();
    RefreshGrid();
}

void TSeriesResultForm::miDiagramClick()
{
    if (WorkingList.GetCount() == 0 || FTestResult == nullptr)
        return;
    const int index = RowToRecordIndex(sgResultsSelection.Top);
    const TestResult_2* record = WorkingList.IsValidIndex(index) ? WorkingList.Get(index) : nullptr;
    if (record == nullptr)
        return;
    TFTestResult& window = *FTestResult;
    window.seriesAdapter = &Adapter;
    window.seriesWorkingList = &WorkingList;
    window.seriesRecordIndex = index;
    window.resultUnits = WindowUnits;
    const bool loaded = window.OpenSeriesRecord(*record);
    if (View == nullptr)
        return;
    if (loaded)
        View->ShowTestResultWindow();
    View->RestoreTestResultWindow();
}

void TSeriesResultForm::sgResultsDblClick(int col, int row)
{
    if (col >= sgResultsFixedCols && row >= sgResults.FixedRows && col >= 0 && row >= 0)
        miDiagramClick();
}
