#pragma once

struct StatisticsFamily;

// What tension (calculation kind 8) brings to the statistics of a series: TensionStatData as the
// source of its 41 values and the text form of each value by its quantity.
const StatisticsFamily& TensionStatisticsFamily();
