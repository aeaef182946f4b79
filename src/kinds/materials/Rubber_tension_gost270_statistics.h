#pragma once

struct StatisticsFamily;

// What rubber tension by GOST 270 (calculation kind 18) brings to the statistics of a series: its
// 13 values, of which the rows show the eleven results (the specimen sizes stay empty), forces
// and strengths in the operator's units.
const StatisticsFamily& RubberTensionGost270StatisticsFamily();
