#pragma once

struct StatisticsFamily;

// What plastics bending by GOST 4648 (calculation kind 28) brings to the statistics of a series: its
// 23 values and their text forms.
const StatisticsFamily& PlasticBendingGost4648StatisticsFamily();
