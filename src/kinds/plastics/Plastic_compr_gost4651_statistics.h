#pragma once

struct StatisticsFamily;

// What compression by GOST 4651 (calculation kind 25) brings to the statistics of a series: its
// 34 values and their text forms; the sizes column after them stays empty in statistics rows.
const StatisticsFamily& PlasticComprGost4651StatisticsFamily();
