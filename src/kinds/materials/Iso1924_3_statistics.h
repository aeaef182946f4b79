#pragma once

struct StatisticsFamily;

// What paper tension by ISO 1924-3 (calculation kind 24) brings to the statistics of a series: Iso1924_3StatData as the source of its values and
// their text forms in the units of the series' descriptor.
const StatisticsFamily& Iso1924_3StatisticsFamily();
