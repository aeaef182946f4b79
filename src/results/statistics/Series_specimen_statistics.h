#pragma once
#include <array>

#include "foundation/Result_statistics.h"

class TestResultList;
class TestResultStrings;
class TestResultUnits;

// Statistics of the measured specimen sizes shown beside the results: width and length of
// laminated-wood shear specimens (kind 30, blocks 0 and 1), width and thickness of specimens
// described by them (kind 31, blocks 2 and 3). Other kinds have none.
class SpecimenParamsStatistics {
public:
    void Reset();
    void Calculate(TestResultList* list, int testTypeId);
    // One line into each of the two specimen columns (0 and 1), no caption; other kinds: nothing.
    void WriteStatisticRow(TestResultStrings* columns, int testTypeId, StatisticType type,
                           const TestResultUnits* units, bool withUnits) const;
    void WriteCvSzRow(TestResultStrings* columns, int testTypeId, StatisticType type, bool withUnits) const;
    // The ordinary coefficient of variation whatever the type.
    void WriteCvRow(TestResultStrings* columns, int testTypeId, StatisticType type, bool withUnits) const;

    const ResultStatistics& Block(int i) const { return blocks_[static_cast<std::size_t>(i)]; }

private:
    // The first of the two blocks of the test type's kind; -1 for another kind.
    static int FirstBlock(int testTypeId);
    template <class Cell>
    void WriteRow(TestResultStrings* columns, int testTypeId, Cell cell) const;

    std::array<ResultStatistics, 4> blocks_;
};
