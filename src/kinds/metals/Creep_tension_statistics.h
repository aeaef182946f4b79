#pragma once

struct StatisticsFamily;

// What creep tension (calculation kind 10) brings to the statistics of a series: its fifteen
// values as forces, lengths, stresses and percentages; the hold duration's column stays empty in
// the statistics rows.
const StatisticsFamily& CreepTensionStatisticsFamily();
