#pragma once

struct StatisticsFamily;

// What GOST 23206 compression (calculation kind 11) brings to the statistics of a series: forces
// in N, stresses in МПа, the deformation in %, the area in мм² and the height in мм; it has no row
// of the coefficient of variation.
const StatisticsFamily& PlasticComprGost23206StatisticsFamily();
