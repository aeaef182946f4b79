#pragma once

struct StatisticsFamily;

// What compression (calculation kind 9) brings to the statistics of a series: its four values
// as a force, a stress, a length and a percentage in the test type's units.
const StatisticsFamily& CompressionStatisticsFamily();
