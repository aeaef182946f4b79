#pragma once

struct StatisticsFamily;

// What delamination tests (calculation kind 16) brings to the statistics of a series: DelaminationGostR53226StatData as the source of its values and
// their text forms in the units of the series' descriptor.
const StatisticsFamily& DelaminationGostR53226StatisticsFamily();
