#pragma once
#include <vector>

#include "series/Series_report_data.h"

// A result-table writer of a group and the test types it serves.
struct SeriesReportWriterEntry {
    std::vector<int> TestTypeIds;
    SeriesReportWriter Writer;
};

// The writers of one group, each test type in one entry at most.
using SeriesReportWriterTable = std::vector<SeriesReportWriterEntry>;

// The writer of the test type in the group's table; null for a type the group does not serve.
const SeriesReportWriter* FindSeriesReportWriter(const SeriesReportWriterTable& table, int testTypeId);
