#pragma once
#include <array>
#include <vector>

#include "foundation/Result_statistics.h"
#include "foundation/Result_statistics_stb1195.h"

class TestResultList;
class TestResultStringsPtr;
class TestResultUnits;
class TestPointRound;

// The statistics of a whole series: one group of blocks per calculation kind (block i holds the
// statistics of result value i of the kind's value source), computed for the kind of the series
// and written as statistics rows under its table. Kinds 1, 2, 5, 7 and 12 have no group.
class TestResultStatistics {
public:
    TestResultStatistics();

    void Reset();
    // Reset, then the group of the test type's kind from the list (the other groups stay reset).
    void Calculate(TestResultList* list, int testTypeId);

    // One row into the column set of the test type's kind: the caption, two empty cells and the
    // statistic of every value. Kinds without a group: nothing.
    void WriteStatisticRow(TestResultStringsPtr* columns, int testTypeId, StatisticType type,
                           const TestResultUnits* units, const TestPointRound* force, bool withUnits) const;
    // The row of the relative standard deviation of the mean (kind 0: of the given type).
    void WriteCvSzRow(TestResultStringsPtr* columns, int testTypeId, StatisticType type, bool withUnits) const;
    // The row of the coefficient of variation (kind 0: type 5 or 9); an empty row for the kinds
    // that have none.
    void WriteCvRow(TestResultStringsPtr* columns, int testTypeId, StatisticType type, bool withUnits) const;

    // Blocks in the group of a calculation kind; 0 for a kind without one.
    static int BlockCount(int calcKind);
    // Block valueIndex of the kind's group, or null.
    const ResultStatistics* Block(int calcKind, int valueIndex) const;

private:
    static constexpr int KindCount = 41;

    ResultStatistics* MutableBlock(int calcKind, int valueIndex);
    // Caption, two empty cells, then each value slot by cell (block, value index) and the trailing empty cells.
    template <class Cell>
    void WriteRow(TestResultStringsPtr* columns, int calcKind, StatisticType captionType, Cell cell) const;

    std::array<ResultStatisticsStb1195, 27> plasticTension_;
    std::array<std::vector<ResultStatistics>, KindCount> groups_;
};
