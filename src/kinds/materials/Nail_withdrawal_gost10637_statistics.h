#pragma once

struct StatisticsFamily;

// What nail and screw withdrawal (calculation kind 35) brings to the statistics of a series: Fmax
// as a force, qг as a stress and qш as a force per length.
const StatisticsFamily& NailWithdrawalGost10637StatisticsFamily();
