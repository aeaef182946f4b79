#pragma once

struct StatisticsFamily;

// What compression springs (calculation kind 37) brings to the statistics of a series: Pmax and the stage forces
// as forces, the free height, the deflections and the heights as lengths.
const StatisticsFamily& SpringsGost16118StatisticsFamily();
