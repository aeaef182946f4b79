#pragma once

struct StatisticsFamily;

// What particle boards bending (calculation kind 39) brings to the statistics of a series: Pmax,
// strength, amax, the interval's forces and deflections, the line's slope in N/mm and the modulus.
const StatisticsFamily& ParticleBoardsBendingGost10635StatisticsFamily();
