#include "foundation/Msg_box.h"
#include "results/records/Test_result_2.h"
#include "ui/seriesresult/Series_result_form.h"

// "Обновить результаты": every entry of the series taken again from its test data file, in place.

void TSeriesResultForm::miRefreshClick()
{
    if (!NewSeries && !SeriesOpen)
        return;
    TestResult_2 fresh;
    std::string notTaken;
    const int n = WorkingList.GetCount();
    for (int i = 0; i < n; ++i) {
        const TestResult_2* entry = WorkingList.Get(i);
        if (entry == nullptr)
            continue;
        // A file that no longer reads, or that now holds a test of another kind, would put a stale
        // or foreign record into the statistics: its entry stays, and the operator is told.
        if (!RereadTestResult(entry->FileName, fresh) || fresh.StartConfig.TestTypeId != WorkingParams.TestTypeId
            || fresh.StartConfig.ModelIndex != WorkingParams.ModelIndex) {
            notTaken += QuoteTextDouble(entry->FileName) + "\r\n";
            continue;
        }
        WorkingList.Update(fresh);
    }
    Changed = true;
    CalculateSeries();
    RefreshGrid();
    RefreshChart(false);
    Controls.SetText("edNumOfTests", GetTestCountText());
    if (!notTaken.empty())
        ShowWarningBox(msgOwner, "Не удалось обновить результаты испытаний из файлов:\r\n" + notTaken
                                     + "В серии оставлены прежние результаты этих испытаний.");
}

void TSeriesResultForm::miCancelChangeClick()
{
    if (!SeriesOpen)
        return;
    AssignSeriesState(WorkingState(), SavedState());
    CalculateSeries();
    RefreshAll();
    Changed = false;
}
