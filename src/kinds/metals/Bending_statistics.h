#pragma once

struct StatisticsFamily;

// What bending (calculation kind 13) brings to the statistics of a series: Fmax as a force, the
// strength as a stress, the deformation and the position at Fmax as lengths.
const StatisticsFamily& BendingStatisticsFamily();
