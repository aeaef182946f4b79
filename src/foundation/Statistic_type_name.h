#pragma once
#include <string>

#include "foundation/Statistical_data.h"

// The caption of a statistics row; empty for a type outside 0..9.
std::string StatisticTypeName(StatisticType type);
