#pragma once

struct StatisticsFamily;

// What laminated wood bending (calculation kind 36) brings to the statistics of a series: Pmax,
// strength, amax, P1, P2, a1, a2 and the modulus; the coefficients k1 and k2 are computed but
// their cells stay empty.
const StatisticsFamily& LaminatedWoodBendingGost9625StatisticsFamily();
