#pragma once

struct StatisticsFamily;

// What fibre fixing tests (calculation kind 17) brings to the statistics of a series: FiberFixingGostR53226StatData as the source of its values and
// their text forms in the units of the series' descriptor.
const StatisticsFamily& FiberFixingGostR53226StatisticsFamily();
