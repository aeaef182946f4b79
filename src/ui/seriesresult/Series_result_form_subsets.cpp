#include "ui/seriesresult/Series_result_form.h"

#include <algorithm>
#include <iterator>

#include "results/statistics/Dir_pos_result_filter.h"
#include "results/statistics/Dir_result_filter.h"
#include "results/statistics/Pos_result_filter.h"

// What the series report reads besides the grid: the statistics of the specimen sizes and of the
// specimen subsets by direction and position.

namespace {

// The subset's filter stays on the working list only while the subset is calculated and written:
// the filters live on this call's stack, and no later statistics of the window may see one, so
// the filter is taken off on every way out, an exception included.
class SubsetFilterScope {
public:
    SubsetFilterScope(TestResultList& list, const ITestResultFilter& filter) : list_(list) { list_.Filter = &filter; }
    ~SubsetFilterScope() { list_.Filter = nullptr; }
    SubsetFilterScope(const SubsetFilterScope&) = delete;
    SubsetFilterScope& operator=(const SubsetFilterScope&) = delete;

private:
    TestResultList& list_;
};

}  // namespace

void TSeriesResultForm::WriteReportSpecimenStatistics(int specimenKind)
{
    SpecimenParamsStrings& report = SpecimenStrings[1];
    report.SetKind(specimenKind, true, true);
    WriteSpecimenStatisticsRows(SpecimenStatistics, report, true, ResultsGridWithUnits);
}

void TSeriesResultForm::AddSubsetStatistics(int subsetCount, int listCount)
{
    const SpecimenDirResultFilter along(1), across(2);
    const SpecimenPosResultFilter faceUp(1), faceDown(2);
    const SpecimenDirPosResultFilter alongUp(1, 1), alongDown(1, 2), acrossUp(2, 1), acrossDown(2, 2);
    // In the order of the subset strings, ResultStrings[2] onwards.
    const ITestResultFilter* const subsets[] = {&along, &across, &faceUp, &faceDown,
                                                &alongUp, &alongDown, &acrossUp, &acrossDown};
    static_assert(std::size(subsets) + 2 == std::tuple_size_v<decltype(ResultStrings)>);
    const int count = std::min(subsetCount, static_cast<int>(std::size(subsets)));
    const int type = WorkingParams.TestTypeId;
    for (int j = 0; j < count; ++j) {
        const SubsetFilterScope scope(WorkingList, *subsets[j]);
        GroupStatistics.Calculate(&WorkingList, type);
        TestResultStrings& strings = ResultStrings[static_cast<std::size_t>(2 + j)];
        strings.SetColumnCount(listCount);
        strings.ResetGridBindings(0);
        // Every list of the subset strings serves its slot: list i slot i + 3.
        TestResultStringsPtr columns;
        columns.TestTypeId = type;
        if (ResultColumnSet* set = columns.Current())
            for (int i = 0; i < listCount; ++i)
                set->Bind(i + 3, strings.GetColumn(i));
        WriteStatisticsRows(GroupStatistics, columns, true, ResultsGridWithUnits);
    }
}
