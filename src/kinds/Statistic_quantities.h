#pragma once
#include "foundation/Result_statistics.h"
#include "foundation/String_list.h"

struct StatisticRowArgs;

// What a result value is, for the text of its statistics in the units and formats of the test
// type's descriptor.
enum class StatQuantity {
    Force,           // force unit and format, decimals from the force range
    Length,          // mm in the length unit
    Stress,          // MPa in the stress unit
    Percent,         // the descriptor's percent format
    FinePercent,     // 4 significant digits, at most 4 decimals
    ForcePerLength,  // N/mm in the force-per-length unit
    Slope,           // N/mm with the slope setting
    Modulus,         // MPa with the modulus setting
};

// Appends the statistic of the block as the quantity's text to the column.
void AddQuantityStatisticText(StringList* column, const ResultStatistics& block, StatQuantity quantity,
                              const StatisticRowArgs& args);
