#pragma once

struct StatisticsFamily;

// What the cut (calculation kind 6) brings to the statistics of a series: PlasticCutStatData as the
// source of Fmax and τср and their text forms.
const StatisticsFamily& PlasticCutStatisticsFamily();
