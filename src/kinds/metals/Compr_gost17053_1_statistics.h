#pragma once

struct StatisticsFamily;

// What shock-absorber compression (calculation kind 26) brings to the statistics of a series: the
// load set as a force and the deformation Δl as a length.
const StatisticsFamily& ComprGost17053_1StatisticsFamily();
