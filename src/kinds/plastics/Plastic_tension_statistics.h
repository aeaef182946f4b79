#pragma once

struct StatisticsFamily;

// What plastics tension (calculation kind 0) brings to the statistics of a series:
// PlasticTensionStatData as the source of its 27 values and the text form of each by its quantity.
const StatisticsFamily& PlasticTensionStatisticsFamily();
