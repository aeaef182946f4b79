#pragma once

struct StatisticsFamily;

// What belts at 10 % of the nominal strength (calculation kind 19) bring to the statistics of a
// series: the force, the relative elongation in % and the elongation as a length with its unit;
// they have no row of the coefficient of variation.
const StatisticsFamily& Force10PctStatisticsFamily();
