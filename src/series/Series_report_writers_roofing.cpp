#include "series/Series_report_data.h"
#include "series/Series_report_writer_table.h"

// The tables of metals compression, springs, roofing materials, mastics, sealants, polymer
// materials, adhesives and particle boards: the common unit lines straight after the header, the
// specimen values every test shares at the head of the tables, both tables of the results texts
// with the common and specimen fields, then the specimen statistics and the statistics lines.

namespace {

// A value key and its results column; the same pair names a statistics stem.
using RoofingKey = SeriesReportWriter::StatStem;

// The eight maximum and rupture values of plastics tension, columns 0 to 7; the roofing, shear
// and mastic tension tables write the statistics of all eight whatever their rows carry.
const std::vector<RoofingKey> kRoofingMaxAndRuptureStatistics = {
    {"Fmax", 0}, {"smax", 1}, {"dlmax", 2}, {"emax", 3}, {"Fr", 4}, {"sr", 5}, {"dlr", 6}, {"er", 7},
};

// Rows of the keys' results columns, the given statistics (the keys' own when none are given).
SeriesReportWriter RoofingWriter(const std::vector<RoofingKey>& keys, bool specimenStatistics,
                                 std::vector<RoofingKey> stats = {})
{
    SeriesReportWriter writer;
    writer.CommonSpecimen = true;
    writer.UnitNames = true;
    for (const RoofingKey& key : keys)
        writer.Values.push_back({key.Stem, SeriesReportWriter::From::Results, key.Column});
    writer.Specimen = &SeriesReportData::WriteReportRowSeriesSpecimen;
    writer.SpecimenStatistics = specimenStatistics;
    writer.Stats = stats.empty() ? keys : std::move(stats);
    return writer;
}

const SeriesReportWriterTable& RoofingWriters()
{
    static const SeriesReportWriterTable writers = [] {
        const std::vector<RoofingKey> atMaximum = {{"Fmax", 0}, {"smax", 1}, {"dlmax", 2}, {"emax", 3}};
        // The records carry the values at the maximum only, the statistics all eight values, and
        // those of each cutting direction once more.
        SeriesReportWriter roofing = RoofingWriter(atMaximum, true, kRoofingMaxAndRuptureStatistics);
        roofing.SubsetStats = 2;
        return SeriesReportWriterTable{
            {{95},
             RoofingWriter({{"Fmax", 0}, {"smax", 3}, {"Fyl", 23}, {"syl", 26}, {"Fyo", 28}, {"syo", 29}, {"E", 37}},
                           false)},
            // Compression and tension springs alike; the result column 0 is not reported.
            {{96, 97},
             RoofingWriter({{"H0", 1}, {"F1", 2}, {"F2", 3}, {"F3", 4}, {"F4", 5}, {"F5", 6}, {"dH1", 7}, {"dH2", 8},
                            {"dH3", 9}, {"dH4", 10}, {"dH5", 11}, {"H1", 12}, {"H2", 13}, {"H3", 14}, {"H4", 15},
                            {"H5", 16}},
                           false)},
            {{98, 99, 100}, roofing},
            {{102, 104, 105, 108, 109, 110, 112, 114}, RoofingWriter(atMaximum, true, kRoofingMaxAndRuptureStatistics)},
            {{103}, RoofingWriter(kRoofingMaxAndRuptureStatistics, true)},
            {{106}, RoofingWriter({{"Fmax", 0}, {"amax", 6}}, true)},
            {{113},
             RoofingWriter({{"Fmax", 0}, {"smax", 1}, {"amax", 2}, {"F1", 3}, {"F2", 4}, {"a1", 5}, {"a2", 6},
                            {"k", 7}, {"E", 8}},
                           true)},
        };
    }();
    return writers;
}

}  // namespace

const SeriesReportWriter* RoofingReportWriter(int testTypeId)
{
    return FindSeriesReportWriter(RoofingWriters(), testTypeId);
}
