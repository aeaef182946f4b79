#pragma once
#include <cstdint>
#include <memory>

#include "foundation/Num_converter.h"
#include "foundation/Result_statistics.h"
#include "foundation/String_list.h"

class TestResultList;
class TestResultUnits;
struct TestResult_2;
class TestPointRound;

// What the statistics row writers pass to a value's text form.
struct StatisticRowArgs {
    StatisticType Type = 0;
    int TestTypeId = -1;
    const TestResultUnits* Units = nullptr;
    const TestPointRound* Force = nullptr;  // sets the force decimals
    bool WithUnits = false;
    CNumConverter Converter;
};

// What a calculation kind brings to the statistics of a series: the value source of each of its
// result values and their text forms. A kind without a family keeps its blocks reset, and its
// statistics cells stay empty.
struct StatisticsFamily {
    // The kind's value source of result value valueIndex over the list.
    std::unique_ptr<IStatisticalData> (*MakeSource)(TestResultList* list, int valueIndex) = nullptr;
    // Appends one line to the column: the statistic of value valueIndex in its text form, or an
    // empty line when it is not valid. Null: an empty line.
    void (*AddValueText)(StringList* column, const ResultStatistics& block, int valueIndex,
                         const StatisticRowArgs& args) = nullptr;
    // Slots after the value slots that take an empty text in every statistics row.
    int TrailingEmptyCells = 0;
    // Whether the statistics rows show value valueIndex; a value not shown takes an empty text in
    // every statistics row, though its block is computed. Null: every value is shown.
    bool (*ShowsStatistics)(int valueIndex) = nullptr;
    // The whole number of a value that counts things (peaks, points), for the per-test rows.
    // Null, or false: the value is no count or not valid.
    bool (*GetCount)(const TestResult_2& test, int& out, int valueIndex) = nullptr;
};

// The family of a calculation kind, or null. The kinds register theirs before the first series is
// computed (UI thread only).
const StatisticsFamily* GetStatisticsFamily(int calcKind);
// Registers (null: removes) a kind's family and answers the one it replaces.
const StatisticsFamily* SetStatisticsFamily(int calcKind, const StatisticsFamily* family);
