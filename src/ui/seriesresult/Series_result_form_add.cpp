#include "foundation/File_name.h"
#include "foundation/Msg_box.h"
#include "foundation/String_grid_ext.h"
#include "main/Test_file_names.h"
#include "platform/File_dialog_service.h"
#include "results/records/Test_result_2.h"
#include "ui/seriesresult/Series_result_form.h"

// "Добавить результаты...": tests chosen from their data files join the series by specimen number.

namespace {

// The highest number tried after the plain name before the last candidate is taken as it is.
constexpr int kLastProposedNumber = 100;

}  // namespace

std::string TSeriesResultForm::ProposeSeriesFileName(const std::string& dataFile, const SeriesParameters& header)
{
    const std::string plain = MakeSeriesFileName(CFileName(dataFile).GetPath(), header.SeriesNum, header.GetTestName());
    // The base without ".ser", so that the numbered names come before the extension.
    const std::string base = plain.substr(0, plain.size() - 4);
    std::string candidate = plain;
    for (int j = 2; j <= kLastProposedNumber && CFileName(candidate).FileExists(); ++j)
        candidate = base + "(" + std::to_string(j) + ").ser";
    return candidate;
}

void TSeriesResultForm::miAddResultsClick()
{
    if (!NewSeries && !SeriesOpen)
        return;
    FileDialogRequest request;
    request.Title = "Открыть файл диаграммы испытаний";
    request.Filter = "Диаграмма испытания (*.dat)|*.dat|Все файлы|*.*";
    request.DefaultExt = "dat";
    GetDataDialogStart(request.FileName, request.Folder);
    const std::vector<std::string> chosen = GetFileDialogService()->OpenFiles(msgOwner.Handle(), request);
    if (chosen.empty())
        return;
    // Whether this command put the first test into an empty series; each add decides anew.
    bool firstTest = false;
    TestResult_2 entry;
    SeriesParameters header;
    for (const std::string& fileName : chosen) {
        if (!ReadTestResult(fileName, entry, header))
            continue;
        const int n = WorkingList.GetCount();
        if (n > 0
            && (entry.StartConfig.TestTypeId != WorkingParams.TestTypeId
                || entry.StartConfig.ModelIndex != WorkingParams.ModelIndex)
            && !AskWarningYesNo(msgOwner, "Вид испытания диаграммы " + QuoteTextDouble(CFileName(fileName).GetName())
                                              + "\r\nотличается от вида испытания серии.\r\n"
                                                "Вы действительно хотите добавить это испытание в серию?"))
            continue;
        WorkingList.InsertBySpecimenNum(entry);
        if (WorkingList.GetCount() == n)
            continue;
        if (n == 0) {
            firstTest = true;
            WorkingParams = header;
            NewSeriesFileName = ProposeSeriesFileName(fileName, header);
        }
        FillEmptyDescription(header);
    }
    Changed = true;
    CalculateSeries();
    RefreshGrid();
    RefreshChart(firstTest);
    Controls.SetText("edNumOfTests", GetTestCountText());
    if (!firstTest)
        return;
    // The widths the operator left for this test model.
    LoadColWidths();
    StringGridExt grid(&sgResults, GridMeasurer);
    grid.SetColWidthsText(ColWidthsText);
    grid.FitRowHeightToTitles(0, ColumnTitles.get());
    if (AutoColWidth)
        grid.AutoSizeColumns(ColumnTitles.get());
    if (View != nullptr)
        View->RepaintGrid();
}
