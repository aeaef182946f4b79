#pragma once
#include <memory>
#include <span>

#include "kinds/Statistic_quantity.h"
#include "results/statistics/Statistics_family.h"

// The two halves of a statistics family that most kinds share, to be named in the family's
// initialiser: one StatData object as the source of each value, and a fixed table that gives
// each value's quantity. A kind with its own rule for a value writes that half itself.

// A family's MakeSource: a StatData(list, valueIndex) over the list.
template <class StatData>
std::unique_ptr<IStatisticalData> MakeStatDataSource(TestResultList* list, int valueIndex)
{
    return std::make_unique<StatData>(list, valueIndex);
}

// A family's AddValueText: the value's text in the quantity the table gives it (an empty line
// for an index outside the table).
template <const auto& Quantities>
void AddTableQuantityText(StringList* column, const ResultStatistics& block, int valueIndex,
                          const StatisticRowArgs& args)
{
    AddQuantityStatisticText(column, block, std::span<const StatQuantity>(Quantities), valueIndex, args);
}
