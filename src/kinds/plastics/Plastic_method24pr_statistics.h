#pragma once

struct StatisticsFamily;

// What plastics bending by the method 24pr (calculation kind 29) brings to the statistics of a series: its
// 9 values and their text forms.
const StatisticsFamily& PlasticMethod24prStatisticsFamily();
