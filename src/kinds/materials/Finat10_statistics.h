#pragma once

struct StatisticsFamily;

// What FINAT 10 release tests (calculation kind 21) brings to the statistics of a series: Finat10StatData as the source of its values and
// their text forms in the units of the series' descriptor.
const StatisticsFamily& Finat10StatisticsFamily();
