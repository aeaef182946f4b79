#pragma once

struct StatisticsFamily;

// What 10 % compression (calculation kind 14) brings to the statistics of a series: F10 in N,
// the strength in МПа, S0 in mm² and H0 in mm, in these fixed units whatever the test type's.
const StatisticsFamily& Compression10StatisticsFamily();
