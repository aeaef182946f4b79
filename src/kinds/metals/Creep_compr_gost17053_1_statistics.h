#pragma once

struct StatisticsFamily;

// What shock-absorber load holding (calculation kind 27) brings to the statistics of a series:
// the spread of the limit loads set, as a force.
const StatisticsFamily& CreepComprGost17053_1StatisticsFamily();
