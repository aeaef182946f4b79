#pragma once

struct StatisticsFamily;

// What rubber separation (calculation kind 30) brings to the statistics of a series: its 16
// values, of which the rows show the forces and forces per width (the counts, durations and
// travels stay empty), and the peak counts as whole numbers.
const StatisticsFamily& RubberSeparationGost6768StatisticsFamily();
