#pragma once

struct StatisticsFamily;

// What fibre tension tests (calculation kind 34) brings to the statistics of a series: FiberTensionStatData as the source of its values and
// their text forms in the units of the series' descriptor.
const StatisticsFamily& FiberTensionStatisticsFamily();
