/*
 * Scans the entries in order and returns the writer of the first entry whose type list holds the
 * test type, else null.
 */
#include "series/Series_report_writer_table.h"

#include <algorithm>

const SeriesReportWriter* FindSeriesReportWriter(const SeriesReportWriterTable& table, int testTypeId)
{
    for (const SeriesReportWriterEntry& entry : table)
        if (std::find(entry.TestTypeIds.begin(), entry.TestTypeIds.end(), testTypeId) != entry.TestTypeIds.end())
            return &entry.Writer;
    return nullptr;
}
