#pragma once

struct StatisticsFamily;

// What paper tension by ISO 1924-2 (calculation kind 23) brings to the statistics of a series: Iso1924_2StatData as the source of its values and
// their text forms in the units of the series' descriptor.
const StatisticsFamily& Iso1924_2StatisticsFamily();
