#pragma once

struct StatisticsFamily;

// What peel resistance (calculation kind 38) brings to the statistics of a series: its 11 values,
// of which the rows show the forces and forces per width (the point count, duration and travel
// stay empty), and the point count as a whole number.
const StatisticsFamily& PeelResistanceGost32315_1StatisticsFamily();
