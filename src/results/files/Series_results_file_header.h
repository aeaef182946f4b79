#pragma once
#include <cstdint>

#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_statistics.h"

// The header of a series file: its version, the series' description and its statistics (never
// stored: they are computed again from the entries).
struct SeriesResultsFileHeader {
    uint8_t Version = 0;
    SeriesParameters Params;
    TestResultStatistics Statistics;

    void Reset()
    {
        Version = 0;
        Params.Reset();
        Statistics.Reset();
    }
};
