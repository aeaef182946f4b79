#pragma once

struct StatisticsFamily;

// What nonwovens tension (calculation kind 15) brings to the statistics of a series: TensionGostR53226StatData as the source of its values and
// their text forms in the units of the series' descriptor.
const StatisticsFamily& TensionGostR53226StatisticsFamily();
