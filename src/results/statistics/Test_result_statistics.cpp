/*
 * Computes and writes the statistics of a series. Calculate resets every block, maps the test type
 * to a calculation kind, and fills that kind's blocks from the value sources its registered family
 * makes. Kind 0 keeps its 27 blocks in a separate array of Stb1195 blocks, while every other kind
 * keeps a vector sized from kBlockCounts. Each Write function emits one row into the kind's column
 * set through WriteRow, reading the blocks as the last Calculate or Reset left them.
 */
#include "results/statistics/Test_result_statistics.h"

#include "foundation/Const.h"
#include "foundation/Statistic_type_name.h"
#include "foundation/Test_result_strings_ptr.h"
#include "link/Statistics_to_str.h"
#include "results/statistics/Statistics_family.h"

namespace {

// Blocks of each calculation kind's group; 0: no group.
constexpr std::array<int, 41> kBlockCounts = {
    27, 0,  0,  2,  2,  0,  2,  0,  41, 4,   // 0..9
    15, 7,  0,  4,  4,  20, 2,  3,  13, 3,   // 10..19
    11, 2,  7,  10, 12, 34, 2,  1,  23, 9,   // 20..29
    16, 0,  0,  0,  8,  3,  10, 17, 11, 9,   // 30..39
    17,                                      // 40
};

// Kinds with a row of the coefficient of variation of their own.
bool HasCvRow(int calcKind)
{
    // This list is separate from kBlockCounts. Each kind listed here has a non-zero block count.
    switch (calcKind) {
    case 0: case 3: case 4: case 8: case 9: case 10: case 13: case 15: case 16: case 17: case 18: case 21:
    case 22: case 28: case 30: case 34: case 35: case 36: case 37: case 38: case 39: case 40:
        return true;
    default:
        return false;
    }
}

}  // namespace

TestResultStatistics::TestResultStatistics()
{
    // Kind 0 is skipped because its blocks live in plasticTension_, so groups_[0] stays empty.
    // Kinds with a count of 0 get empty vectors.
    for (int kind = 1; kind < KindCount; ++kind)
        groups_[static_cast<std::size_t>(kind)].resize(static_cast<std::size_t>(BlockCount(kind)));
}

int TestResultStatistics::BlockCount(int calcKind)
{
    return calcKind >= 0 && calcKind < KindCount ? kBlockCounts[static_cast<std::size_t>(calcKind)] : 0;
}

const ResultStatistics* TestResultStatistics::Block(int calcKind, int valueIndex) const
{
    // A kind without a group has a block count of 0, so every index fails here. An out-of-range
    // kind fails the same way.
    if (valueIndex < 0 || valueIndex >= BlockCount(calcKind))
        return nullptr;
    // For kind 0 the answer points into the Stb1195 array, seen through the ResultStatistics type.
    if (calcKind == 0)
        return &plasticTension_[static_cast<std::size_t>(valueIndex)];
    return &groups_[static_cast<std::size_t>(calcKind)][static_cast<std::size_t>(valueIndex)];
}

ResultStatistics* TestResultStatistics::MutableBlock(int calcKind, int valueIndex)
{
    // This reuses Block's bounds check and kind-0 routing for a block of this non-const object.
    return const_cast<ResultStatistics*>(Block(calcKind, valueIndex));
}

void TestResultStatistics::Reset()
{
    for (ResultStatisticsStb1195& block : plasticTension_)
        block.Reset();
    for (std::vector<ResultStatistics>& group : groups_)
        for (ResultStatistics& block : group)
            block.Reset();
}

void TestResultStatistics::Calculate(TestResultList* list, int testTypeId)
{
    Reset();
    const int kind = TestTypeToCalcKind(testTypeId);
    const StatisticsFamily* family = GetStatisticsFamily(kind);
    if (family == nullptr || family->MakeSource == nullptr)
        return;
    // A null source from the family leaves that block reset.
    for (int i = 0; i < BlockCount(kind); ++i) {
        const std::unique_ptr<IStatisticalData> source = family->MakeSource(list, i);
        if (source == nullptr)
            continue;
        // Kind 0 calls the Stb1195 block's own Calculate directly, not through a ResultStatistics
        // pointer.
        if (kind == 0)
            plasticTension_[static_cast<std::size_t>(i)].Calculate(*source);
        else
            MutableBlock(kind, i)->Calculate(*source);
    }
}

template <class Cell>
void TestResultStatistics::WriteRow(TestResultStringsPtr* columns, int calcKind, StatisticType captionType,
                                    Cell cell) const
{
    ResultColumnSet* set = columns != nullptr ? columns->ForCalcKind(calcKind) : nullptr;
    // With no column set for the kind, or no blocks, nothing at all is written, not even the
    // caption.
    if (set == nullptr || BlockCount(calcKind) == 0)
        return;
    // Slots 0 to 2 hold the caption and two empty cells. Value i goes to slot 3 + i. For example,
    // kind 3 has two blocks, written to slots 3 and 4, so trailing cells start at slot 5.
    AddStatisticRowText(set->Slot(0), StatisticTypeName(captionType));
    AddStatisticRowText(set->Slot(1), std::string());
    AddStatisticRowText(set->Slot(2), std::string());
    const int count = BlockCount(calcKind);
    const StatisticsFamily* family = GetStatisticsFamily(calcKind);
    const int blankFrom = family != nullptr && family->FirstBlankValueSlot >= 0 ? family->FirstBlankValueSlot : count;
    for (int i = 0; i < count; ++i) {
        const bool blank = i >= blankFrom || (family != nullptr && i < 64 && (family->BlankValueSlots >> i & 1u) != 0);
        if (!blank)
            cell(set->Slot(3 + i), *Block(calcKind, i), i);
        else
            AddStatisticRowText(set->Slot(3 + i), std::string());
    }
    // Without a family no trailing cells are written.
    const int trailing = family != nullptr ? family->TrailingEmptyCells : 0;
    for (int i = 0; i < trailing; ++i)
        AddStatisticRowText(set->Slot(3 + count + i), std::string());
}

void TestResultStatistics::WriteStatisticRow(TestResultStringsPtr* columns, int testTypeId, StatisticType type,
                                             const TestResultUnits* units, const TestPointRound* force,
                                             bool withUnits) const
{
    const int kind = TestTypeToCalcKind(testTypeId);
    const StatisticsFamily* family = GetStatisticsFamily(kind);
    StatisticRowArgs args;
    args.Type = type;
    args.TestTypeId = testTypeId;
    args.Units = units;
    args.Force = force;
    args.WithUnits = withUnits;
    // The family is looked up once per row. args is captured by reference and keeps a
    // default-constructed Converter. A kind without AddValueText still gets one empty line per
    // value slot.
    WriteRow(columns, kind, type, [&](StringList* column, const ResultStatistics& block, int valueIndex) {
        if (family != nullptr && family->AddValueText != nullptr)
            family->AddValueText(column, block, valueIndex, args);
        else
            AddStatisticRowText(column, std::string());
    });
}

void TestResultStatistics::WriteCvSzRow(TestResultStringsPtr* columns, int testTypeId, StatisticType type,
                                        bool withUnits) const
{
    const int kind = TestTypeToCalcKind(testTypeId);
    const CNumConverter converter;
    // Only kind 0 uses the passed type for its caption and its text function. Every other kind
    // always takes caption type 7 and ignores type.
    if (kind == 0) {
        WriteRow(columns, kind, type, [&](StringList* column, const ResultStatistics& block, int) {
            AddRelStdErrTypeStatisticText(column, block, type, converter, withUnits);
        });
        return;
    }
    WriteRow(columns, kind, 7, [&](StringList* column, const ResultStatistics& block, int) {
        AddRelStdErrStatisticText(column, block, converter, withUnits);
    });
}

void TestResultStatistics::WriteCvRow(TestResultStringsPtr* columns, int testTypeId, StatisticType type,
                                      bool withUnits) const
{
    const int kind = TestTypeToCalcKind(testTypeId);
    const CNumConverter converter;
    // A kind without its own coefficient row still gains one empty row in its set. This happens
    // even for a kind without blocks, where WriteRow would write nothing.
    if (!HasCvRow(kind)) {
        if (ResultColumnSet* set = columns != nullptr ? columns->ForCalcKind(kind) : nullptr)
            set->AddEmptyRow();
        return;
    }
    if (kind == 0) {
        WriteRow(columns, kind, type, [&](StringList* column, const ResultStatistics& block, int) {
            AddCvTypeStatisticText(column, block, type, converter, withUnits);
        });
        return;
    }
    WriteRow(columns, kind, 5, [&](StringList* column, const ResultStatistics& block, int) {
        AddCvStatisticText(column, block, converter, withUnits);
    });
}
