#pragma once

struct StatisticsFamily;

// What the adhesive joint kinds bring to the statistics of a series: the failure load as a force
// and the strength as a stress; shear (calculation kind 3) and tension (kind 4).
const StatisticsFamily& AdhesiveShearStatisticsFamily();
const StatisticsFamily& AdhesiveTensionStatisticsFamily();
