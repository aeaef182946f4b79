#pragma once

struct StatisticsFamily;

// What tension springs (calculation kind 40) brings to the statistics of a series: Pmax and the stage forces
// as forces, the free height, the deflections and the heights as lengths.
const StatisticsFamily& SpringsTensionGost16118StatisticsFamily();
