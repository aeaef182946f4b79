/*
 * Maps each nonwoven test type id to a report writer. Small reader functions give the unit name
 * for each unit line from the series' result units. NonwovenWriter turns a key list into value
 * rows and statistics lines that read the matching results columns. NonwovenWriters builds the
 * id-keyed table once, and NonwovenReportWriter searches it.
 */
#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "series/Series_report_data.h"
#include "series/Series_report_writer_table.h"

// The tables of the nonwoven fabrics: unit lines of their own, both tables of the results texts
// with the common fields, and the statistics lines; no closing header.

namespace {

using NonwovenUnitsRef = const TestResultUnits&;

// Readers with an unnamed int ignore the test type id and read unit sets shared by the nonwoven
// kinds; NonwovenTypeForce and the two delamination readers use the id to pick that type's own
// units.
const char* NonwovenForce(NonwovenUnitsRef u, int) { return ForceUnitName(u.NonwovenUnits().ForceUnit); }
const char* NonwovenPerWidth(NonwovenUnitsRef u, int)
{
    return LinearForceUnitName(u.NonwovenUnits().BreakLoadPerWidth.Unit);
}
const char* NonwovenWork(NonwovenUnitsRef u, int) { return EnergyUnitName(u.WorkOfRupture().Unit); }
const char* NonwovenSpecificLoad(NonwovenUnitsRef u, int) { return u.ReportFields().SpecificWork.Unit; }
const char* NonwovenGrammage(NonwovenUnitsRef u, int) { return u.ReportFields().Grammage.Unit; }
const char* NonwovenLinearDensity(NonwovenUnitsRef u, int) { return u.ReportFields().LinearDensity.Unit; }
const char* NonwovenTypeForce(NonwovenUnitsRef u, int id) { return ForceUnitName(u.ForTestType(id).Force.Unit); }
const char* DelaminationForce(NonwovenUnitsRef u, int id) { return ForceUnitName(u.DelaminationUnits(id).Force.Unit); }
const char* DelaminationPerWidth(NonwovenUnitsRef u, int id)
{
    return LinearForceUnitName(u.DelaminationUnits(id).LinearForce.Unit);
}
const char* BundleForce(NonwovenUnitsRef u, int) { return ForceUnitName(u.BundleFixingForce().Unit); }
const char* FiberForce(NonwovenUnitsRef u, int) { return ForceUnitName(u.FiberFixingForce().Unit); }

constexpr auto kNonwovenResult = SeriesReportWriter::From::Results;

// Each key reads the results column of its position and gives its statistics from the same.
// With sizes, each row ends with the specimen fields of the series' kind.
SeriesReportWriter NonwovenWriter(std::vector<SeriesReportWriter::RecordUnitLine> units, std::vector<const char*> keys,
                                  bool withSizes)
{
    SeriesReportWriter writer;
    writer.RecordUnits = std::move(units);
    // Without sizes the writer's Specimen is left as default-constructed, so its rows carry no
    // specimen fields.
    if (withSizes)
        writer.Specimen = &SeriesReportData::WriteReportRowSeriesSpecimen;
    // The column is the key's index, so for type 23 "Fmax" reads column 0 and the eighteenth key
    // "sFAc" reads column 17. Every key also gets a statistics line, since there is no per-key
    // flag as in the other tables.
    for (int column = 0; column < static_cast<int>(keys.size()); ++column) {
        writer.Values.push_back({keys[static_cast<std::size_t>(column)], kNonwovenResult, column});
        writer.Stats.push_back({keys[static_cast<std::size_t>(column)], column});
    }
    return writer;
}

const SeriesReportWriterTable& NonwovenWriters()
{
    // Built on the first call and reused on every later one. Types 24 and 26 share the one-force
    // writer, and 25 and 32 share the delamination writer.
    static const SeriesReportWriterTable writers = [] {
        const SeriesReportWriter delamination =
            NonwovenWriter({{"Fu", DelaminationForce}, {"au", DelaminationPerWidth}}, {"Favg", "aavg"}, true);
        // Ball burst and tear: no specimen fields.
        const SeriesReportWriter oneForce = NonwovenWriter({{"Fu", NonwovenTypeForce}}, {"Fmax"}, false);
        return SeriesReportWriterTable{
            {{23}, NonwovenWriter({{"Fu", NonwovenForce}, {"au", NonwovenPerWidth}, {"Ru", NonwovenWork},
                                   {"sFu", NonwovenSpecificLoad}, {"Mu", NonwovenGrammage}, {"Tu", NonwovenLinearDensity}},
                                  {"Fmax", "amax", "dlr", "er", "R", "sF", "FmaxAl", "amaxAl", "dlrAl", "erAl", "RAl",
                                   "sFAl", "FmaxAc", "amaxAc", "dlrAc", "erAc", "RAc", "sFAc"},
                                  true)},
            {{24, 26}, oneForce},
            {{25, 32}, delamination},
            {{27}, NonwovenWriter({{"Fu", NonwovenForce}, {"Fyu", BundleForce}, {"Ffu", FiberForce}},
                                  {"Fmax", "Fymax", "Ffmax"}, true)},
        };
    }();
    return writers;
}

}  // namespace

// Returns whatever FindSeriesReportWriter gives for the id; ids other than 23 to 27 and 32 have no
// entry in this table.
const SeriesReportWriter* NonwovenReportWriter(int testTypeId)
{
    return FindSeriesReportWriter(NonwovenWriters(), testTypeId);
}
