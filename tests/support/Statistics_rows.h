#pragma once
#include <string>
#include <vector>

#include "foundation/Test_result_strings_ptr.h"
#include "foundation/Test_result_units.h"
#include "link/Test_point_round.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_statistics.h"

// The statistics rows of a series as its table receives them: every column of the kind bound,
// the statistics computed, then the rows mean, maximum (with units), coefficient of variation and
// relative standard error of the mean, in that order. Cell (slot, row).
class StatisticsRows {
public:
    StatisticsRows(TestResultList& list, int testTypeId, int calcKind) : lists_(64)
    {
        columns_.TestTypeId = testTypeId;
        ResultColumnSet* set = columns_.ForCalcKind(calcKind);
        slots_ = set->SlotCount();
        for (int i = 0; i < slots_; ++i)
            set->Bind(i, &lists_[static_cast<std::size_t>(i)]);
        statistics.Calculate(&list, testTypeId);
        TestPointRound force;
        force.SetForceRange(10000);
        const TestResultUnits units;
        statistics.WriteStatisticRow(&columns_, testTypeId, 0, &units, &force, false);
        statistics.WriteStatisticRow(&columns_, testTypeId, 2, &units, &force, true);
        statistics.WriteCvRow(&columns_, testTypeId, 5, false);
        statistics.WriteCvSzRow(&columns_, testTypeId, 7, false);
    }

    int Slots() const { return slots_; }
    int Rows(int slot) const { return lists_[static_cast<std::size_t>(slot)].Count(); }
    std::string Cell(int slot, int row) const { return lists_[static_cast<std::size_t>(slot)][row]; }

    TestResultStatistics statistics;

private:
    TestResultStringsPtr columns_;
    std::vector<StringList> lists_;
    int slots_ = 0;
};
