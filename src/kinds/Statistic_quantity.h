#pragma once
#include <span>

#include "foundation/Result_statistics.h"
#include "foundation/String_list.h"

struct StatisticRowArgs;

// How a kind's statistics row shows one value: in the unit and format of the test type's result
// descriptor (Force, Length, Stress, Percent, ForcePerLength; Slope and Modulus with their own
// settings; LengthWithUnit always with the unit's name; Moment, Factor and Work of the cracked-beam
// descriptor), with 4 significant digits (FinePercent), in a fixed unit (ForceN, StressMpa, AreaMm2,
// LengthMm; PercentPlain: 3 significant digits and " %"; SlopeNmm: 4 significant digits and
// " Н/мм"; FineNumber: 4 significant digits without a unit), or not at all (Empty: the column
// holds a text, or the row leaves the cell blank).
enum class StatQuantity {
    Force,
    Length,
    Stress,
    Percent,
    FinePercent,
    ForcePerLength,
    Slope,
    Modulus,
    Moment,
    Factor,
    Work,
    ForceN,
    StressMpa,
    AreaMm2,
    LengthMm,
    LengthWithUnit,
    PercentPlain,
    SlopeNmm,
    FineNumber,
    Empty
};

// Appends the statistic of the block as the quantity's text to the column.
void AddQuantityStatisticText(StringList* column, const ResultStatistics& block, StatQuantity quantity,
                              const StatisticRowArgs& args);

// Appends the statistic of the block in the value's text form (an empty line for Empty, for an
// index outside the table and for a statistic that is not valid).
void AddQuantityStatisticText(StringList* column, const ResultStatistics& block, std::span<const StatQuantity> table,
                              int valueIndex, const StatisticRowArgs& args);
