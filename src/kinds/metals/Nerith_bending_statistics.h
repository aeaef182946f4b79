#pragma once

struct StatisticsFamily;

// What cracked-beam bending (calculation kind 20) brings to the statistics of a series: Pmax and
// Pf as forces, Mf as a moment, KQ with its unit, σ as a stress and the work of fracture; the
// environment and size columns stay empty in the statistics rows.
const StatisticsFamily& NerithBendingStatisticsFamily();
