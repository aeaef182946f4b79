#pragma once
#include <string>

#include "foundation/Statistical_data.h"

// The caption of a statistics row; empty for a type outside 0..9.
std::string StatisticTypeName(StatisticType type);
// The statistic of statistics row r (0..7, in the order of the switches); the range-method build
// shows its own SKO and coefficient of variation in rows 3 and 5.
StatisticType StatisticsRowType(int row);
