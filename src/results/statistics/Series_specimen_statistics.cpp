/*
 * Computes and writes the specimen-size statistics of a series. Calculate clears all four blocks,
 * then fills the two blocks of the test type's kind, using one stat-data source per size index.
 * The Write methods each put one text per block into specimen columns 0 and 1. FirstBlock ties
 * kind 30 to blocks 0–1 and kind 31 to blocks 2–3. For any other kind nothing is calculated or
 * written, so the Write calls read meaningful blocks only after Calculate ran for a test type of
 * the same kind.
 */
#include "results/statistics/Series_specimen_statistics.h"

#include "foundation/Const.h"
#include "foundation/Test_result_strings.h"
#include "foundation/Test_result_units.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Series_specimen_sizes_stat_data.h"

void SpecimenParamsStatistics::Reset()
{
    for (ResultStatistics& block : blocks_)
        block.Reset();
}

int SpecimenParamsStatistics::FirstBlock(int testTypeId)
{
    switch (TestTypeToSpecimenParamsKind(testTypeId)) {
    case 30: return 0;
    case 31: return 2;
    default: return -1;
    }
}

void SpecimenParamsStatistics::Calculate(TestResultList* list, int testTypeId)
{
    // Resetting first ensures that the blocks of the other kind never keep the figures of an
    // earlier series.
    Reset();
    const int first = FirstBlock(testTypeId);
    // The first >= 0 condition skips the loop for kinds without blocks. i is both the block offset
    // and the value index, e.g. kind 31 with i = 1 fills block 3 with thickness.
    for (int i = 0; first >= 0 && i < 2; ++i) {
        ResultStatistics& block = blocks_[static_cast<std::size_t>(first + i)];
        // FirstBlock returns 0 only for kind 30; the only other value that reaches here is 2, for
        // kind 31.
        if (first == 0) {
            LaminatedWoodShearSpecimenParamsStatData source(list, i);
            block.Calculate(source);
        } else {
            WtSpecimenParamsStatData source(list, i);
            block.Calculate(source);
        }
    }
}

template <class Cell>
void SpecimenParamsStatistics::WriteRow(TestResultStrings* columns, int testTypeId, Cell cell) const
{
    const int first = FirstBlock(testTypeId);
    // Null columns or a kind without blocks writes nothing; otherwise column i gets the cell of
    // block first + i.
    if (columns == nullptr || first < 0)
        return;
    for (int i = 0; i < 2; ++i)
        cell(columns->GetColumn(i), blocks_[static_cast<std::size_t>(first + i)]);
}

void SpecimenParamsStatistics::WriteStatisticRow(TestResultStrings* columns, int testTypeId, StatisticType type,
                                                 const TestResultUnits* units, bool withUnits) const
{
    // A null units table falls back to a default-constructed descriptor for the length format and
    // unit.
    const TestTypeUnits descriptor = units != nullptr ? units->ForTestType(testTypeId) : TestTypeUnits();
    const CNumConverter converter;
    WriteRow(columns, testTypeId, [&](StringList* column, const ResultStatistics& block) {
        AddLengthUnitStatisticText(column, block, type, converter, descriptor.Length.Format, descriptor.Length.Unit,
                                   withUnits, true);
    });
}

void SpecimenParamsStatistics::WriteCvSzRow(TestResultStrings* columns, int testTypeId, StatisticType /*type*/,
                                            bool withUnits) const
{
    const CNumConverter converter;
    WriteRow(columns, testTypeId, [&](StringList* column, const ResultStatistics& block) {
        // The relative standard error of each block; the statistic type argument is not consulted.
        AddRelStdErrStatisticText(column, block, converter, withUnits);
    });
}

void SpecimenParamsStatistics::WriteCvRow(TestResultStrings* columns, int testTypeId, StatisticType /*type*/,
                                          bool withUnits) const
{
    const CNumConverter converter;
    WriteRow(columns, testTypeId, [&](StringList* column, const ResultStatistics& block) {
        AddCvStatisticText(column, block, converter, withUnits);
    });
}
