#pragma once
#include <vector>

#include "series/Series_grid_layout.h"

// The layout records by range of test types.
const std::vector<SeriesGridLayout>& SeriesGridLayoutsUpTo45();
const std::vector<SeriesGridLayout>& SeriesGridLayouts46To85();
const std::vector<SeriesGridLayout>& SeriesGridLayouts86To114();
