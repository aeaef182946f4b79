/*
 * Writes the statistics rows of a series, or of one group of its tests, into result string columns
 * and specimen parameter strings. Both writers walk the rows through ForEachStatisticsRow. With
 * all set it takes every row; otherwise it takes only the rows StatConfig shows. Nothing is
 * written while the working list is empty. Rows 5 and 7 have writers of their own; the rest take
 * the window's units, and the test strings also take the rounding.
 */
#include "ui/seriesresult/Series_result_form.h"

#include "foundation/Statistic_type_name.h"

// The statistics rows under the tests of the results grid and of the report strings.

namespace {

// Calls write (row, statistic) for every row to be written.
template <class Write>
void ForEachStatisticsRow(const StatisticsConfig& config, bool all, Write write)
{
    // With all false and Show beginning true, false, true, rows 0 and 2 are written, each with
    // StatisticsRowType of its index.
    for (int r = 0; r < StatisticsConfig::RowCount; ++r)
        if (all || config.Show[static_cast<std::size_t>(r)])
            write(r, StatisticsRowType(r));
}

}  // namespace

void TSeriesResultForm::AddStatisticsRows(TestResultStringsPtr& columns, bool all)
{
    WriteStatisticsRows(WorkingStatistics, columns, all, ResultsGridWithUnits);
}

void TSeriesResultForm::AddStatisticsRowsFrom(const TestResultStatistics& block, TestResultStringsPtr& columns,
                                              bool all)
{
    WriteStatisticsRows(block, columns, all, ResultsGridWithUnits);
}

void TSeriesResultForm::WriteStatisticsRows(const TestResultStatistics& block, TestResultStringsPtr& columns,
                                            bool all, bool withUnits)
{
    // An empty series writes no rows, even when all is set.
    if (WorkingList.GetCount() < 1)
        return;
    const int type = WorkingParams.TestTypeId;
    ForEachStatisticsRow(StatConfig, all, [&](int row, StatisticType statistic) {
        if (row == 5)
            block.WriteCvRow(&columns, type, statistic, withUnits);
        else if (row == 7)
            block.WriteCvSzRow(&columns, type, statistic, withUnits);
        else
            block.WriteStatisticRow(&columns, type, statistic, &WindowUnits, &Rounding, withUnits);
    });
}

void TSeriesResultForm::WriteSpecimenStatisticsRows(const SpecimenParamsStatistics& statistics,
                                                    SpecimenParamsStrings& strings, bool all, bool withUnits)
{
    // The same empty-list guard applies here, so the specimen strings stay untouched for an empty
    // series.
    if (WorkingList.GetCount() < 1)
        return;
    const int type = WorkingParams.TestTypeId;
    ForEachStatisticsRow(StatConfig, all, [&](int row, StatisticType statistic) {
        if (row == 5)
            statistics.WriteCvRow(&strings, type, statistic, withUnits);
        else if (row == 7)
            statistics.WriteCvSzRow(&strings, type, statistic, withUnits);
        else
            statistics.WriteStatisticRow(&strings, type, statistic, &WindowUnits, withUnits);
    });
}
