/*
 * Describes the report layout of each test type in an id-keyed table. Reader functions name the
 * unit of each unit line, mostly from the unit set of the given test type. StrengthWriter turns a
 * key list into value rows read from one source, optional statistics lines and a specimen-field
 * operation. StrengthWriters builds the table once, and StrengthReportWriter searches it by id.
 */
#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "series/Series_report_data.h"
#include "series/Series_report_writer_table.h"

// The two-table writers of rubber, label peel, tension and compression of metals and plastics,
// shock absorbers and cracked beams: unit lines of their own ending with the area unit, both
// tables with the common fields, and the statistics of their result columns.

namespace {

using StrengthUnitsRef = const TestResultUnits&;

// The StrengthTab readers use the id to read that test type's own unit set; Length2 feeds the
// dimension line and Strength2 the modulus lines.
const char* StrengthTabForce(StrengthUnitsRef u, int id) { return ForceUnitName(u.ForTestType(id).Force.Unit); }
const char* StrengthTabStress(StrengthUnitsRef u, int id) { return StrengthUnitName(u.ForTestType(id).Strength.Unit); }
const char* StrengthTabLength(StrengthUnitsRef u, int id) { return LengthUnitName(u.ForTestType(id).Length.Unit); }
const char* StrengthTabDimension(StrengthUnitsRef u, int id) { return LengthUnitName(u.ForTestType(id).Length2.Unit); }
const char* StrengthTabPerWidth(StrengthUnitsRef u, int id)
{
    return LinearForceUnitName(u.ForTestType(id).LinearForce.Unit);
}
const char* StrengthTabModulus(StrengthUnitsRef u, int id) { return StrengthUnitName(u.ForTestType(id).Strength2.Unit); }
// The area line is fixed text and is not read from the units, so it ignores both arguments and
// follows no unit setting.
const char* StrengthTabArea(StrengthUnitsRef, int) { return "мм²"; }

// The rubber and cracked-beam readers ignore the id and read the unit sets of their own kind.
const char* RubberForce(StrengthUnitsRef u, int) { return ForceUnitName(u.RubberTensionGost270Units().Force.Unit); }
const char* RubberStress(StrengthUnitsRef u, int)
{
    return StrengthUnitName(u.RubberTensionGost270Units().Strength.Unit);
}
const char* RubberLength(StrengthUnitsRef u, int) { return LengthUnitName(u.RubberTensionGost270Units().Length.Unit); }

const char* CrackedBeamForce(StrengthUnitsRef u, int) { return ForceUnitName(u.CrackedBeamUnits().Common.Force.Unit); }
const char* CrackedBeamMoment(StrengthUnitsRef u, int) { return MomentUnitName(u.CrackedBeamUnits().Moment.Unit); }
// The stress intensity unit is already stored as text and is returned without a name lookup.
const char* CrackedBeamIntensity(StrengthUnitsRef u, int) { return u.CrackedBeamUnits().StressIntensityFactor.Unit; }
const char* CrackedBeamStress(StrengthUnitsRef u, int)
{
    return StrengthUnitName(u.CrackedBeamUnits().Common.Strength.Unit);
}
const char* CrackedBeamWork(StrengthUnitsRef u, int) { return EnergyUnitName(u.CrackedBeamUnits().FractureWork.Unit); }

constexpr auto kStrengthResult = SeriesReportWriter::From::Results;
// Keys built with this source read their column from the grid rather than from the results, as for
// types 38 and 41.
constexpr auto kStrengthCell = SeriesReportWriter::From::Grid;

// A key with the column its value and, when it has them, its statistics read.
struct StrengthKey {
    const char* Key;
    int Column;
    // False keeps a value, such as a specimen dimension, out of the statistics while it still gets
    // its row.
    bool Stats = true;
};

// The row's specimen fields: one of the (table, row, block) operations, or none.
using StrengthSizes = SeriesReportWriter::SpecimenEntries;
// Types 38, 41, 47 and 48 use this, so their rows end without specimen fields.
constexpr StrengthSizes kStrengthNoSizes = nullptr;
constexpr StrengthSizes kStrengthSeriesSizes = &SeriesReportData::WriteReportRowSeriesSpecimen;
constexpr StrengthSizes kStrengthTensionSizes = &SeriesReportData::WriteReportRowTensionSpecimen;

// The units and sizes become the writer's unit lines and specimen operation, and closingHeader is
// passed through unchanged.
SeriesReportWriter StrengthWriter(std::vector<SeriesReportWriter::RecordUnitLine> units, SeriesReportWriter::From from,
                                  std::vector<StrengthKey> keys, StrengthSizes sizes, bool stats, bool closingHeader)
{
    SeriesReportWriter writer;
    writer.RecordUnits = std::move(units);
    writer.Specimen = sizes;
    // Every key takes the writer's one source. A key gets a statistics line only when both the
    // writer's flag and its own are set, so with stats false, as for 38 and 41, no statistics are
    // written at all. Keys keep their listed order, not column order: in plastics compression "Fy"
    // (14) and "sy" (17) come before "Fyu" (15).
    for (const StrengthKey& key : keys) {
        writer.Values.push_back({key.Key, from, key.Column});
        if (stats && key.Stats)
            writer.Stats.push_back({key.Key, key.Column});
    }
    writer.ClosingHeader = closingHeader;
    return writer;
}

const SeriesReportWriterTable& StrengthWriters()
{
    // Built once on the first call; later calls return the same table.
    static const SeriesReportWriterTable writers = [] {
        // Used for both types 46 and 50. Its rows end with the compression specimen fields, and
        // "Dim0" (column 34) has a row but no statistics.
        const SeriesReportWriter plasticCompression = StrengthWriter(
            {{"Fu", StrengthTabForce}, {"su", StrengthTabStress}, {"dlu", StrengthTabLength},
             {"Eu", StrengthTabModulus}, {"mm2", StrengthTabArea}},
            kStrengthResult,
            {{"Fmax", 0},  {"smax", 3},  {"dlmax", 4}, {"emax", 5},  {"amax", 6},  {"Fr", 7},   {"sr", 10},
             {"dlr", 11},  {"er", 12},   {"ar", 13},   {"Fy", 14},   {"sy", 17},   {"Fyu", 15},  {"syu", 18},
             {"Fyl", 16},  {"syl", 19},  {"Fyo", 21},  {"syo", 22},  {"dly", 23},  {"ey", 24},   {"dlyu", 25},
             {"eyu", 26},  {"dlyl", 27}, {"eyl", 28},  {"ed", 29},   {"Fd", 30},   {"sd", 31},   {"E", 33},
             {"Dim0", 34, false}},
            &SeriesReportData::WriteReportRowCompressionSpecimen, true, true);
        // For type 29, "b" and "d" (columns 11 and 12) get rows but no statistics. Type 40 lists
        // column 37 twice, as "mod" under the "modu" line and as "E" under the "Eu" line, so both
        // rows and both statistics lines show the same value.
        return SeriesReportWriterTable{
            {{29}, StrengthWriter({{"Fu", RubberForce}, {"su", RubberStress}, {"dlu", RubberLength}, {"mm2", StrengthTabArea}},
                                  kStrengthResult,
                                  {{"Fmax", 0}, {"smax", 1}, {"tsmax", 2}, {"dlmax", 3}, {"emax", 4}, {"ep", 10},
                                   {"b", 11, false}, {"d", 12, false}},
                                  kStrengthTensionSizes, true, false)},
            {{34}, StrengthWriter({{"Fu", StrengthTabForce}, {"au", StrengthTabPerWidth}, {"dlu", StrengthTabLength},
                                   {"mm2", StrengthTabArea}},
                                  kStrengthResult, {{"Fmax", 0}, {"amax", 1}}, kStrengthSeriesSizes, true, false)},
            {{38}, StrengthWriter({{"Fmaxu", CrackedBeamForce}, {"Fru", CrackedBeamForce}, {"Mfu", CrackedBeamMoment},
                                   {"Kqu", CrackedBeamIntensity}, {"scu", CrackedBeamStress}, {"Wu", CrackedBeamWork},
                                   {"mm2", StrengthTabArea}},
                                  kStrengthCell,
                                  {{"Fmax", 3}, {"Fr", 4}, {"Mf", 5}, {"Kq", 6}, {"sc", 7}, {"W", 8}, {"h", 16},
                                   {"w", 17}, {"CrL0", 18}, {"CrLk", 19}},
                                  kStrengthNoSizes, false, true)},
            {{39}, StrengthWriter({{"Fu", StrengthTabForce}, {"su", StrengthTabStress}, {"dlu", StrengthTabLength},
                                   {"mm2", StrengthTabArea}},
                                  kStrengthResult,
                                  {{"Fmax", 0}, {"smax", 3}, {"dlmax", 4}, {"emax", 5}, {"Fr", 9}, {"sr", 12},
                                   {"dlr", 14}, {"er", 15}, {"Dim0", 46, false}, {"Dimk", 47, false}},
                                  kStrengthTensionSizes, true, true)},
            {{40}, StrengthWriter({{"Fu", StrengthTabForce}, {"su", StrengthTabStress}, {"dlu", StrengthTabLength},
                                   {"modu", StrengthTabModulus}, {"Eu", StrengthTabModulus}, {"mm2", StrengthTabArea}},
                                  kStrengthResult,
                                  {{"Fmax", 0}, {"smax", 3}, {"emax", 5}, {"Fr", 9}, {"sr", 12}, {"dlr", 14},
                                   {"er", 15}, {"dr", 18}, {"qr", 17}, {"Fyu", 22}, {"syu", 25}, {"Fyl", 23},
                                   {"syl", 26}, {"Fyo", 28}, {"syo", 29}, {"mod", 37}, {"E", 37},
                                   {"Dim0", 46, false}, {"Dimk", 47, false}},
                                  kStrengthTensionSizes, true, false)},
            {{41}, StrengthWriter({{"Fmaxu", StrengthTabForce}, {"smaxu", StrengthTabStress}, {"du", StrengthTabDimension},
                                   {"mm2", StrengthTabArea}},
                                  kStrengthCell, {{"Fmax", 3}, {"smax", 4}, {"d", 5}, {"ts", 6}}, kStrengthNoSizes, false,
                                  true)},
            {{46, 50}, plasticCompression},
            {{47}, StrengthWriter({{"Fu", StrengthTabForce}, {"dlu", StrengthTabLength}, {"mm2", StrengthTabArea}},
                                  kStrengthResult, {{"Fmax", 0}, {"dlmax", 1}}, kStrengthNoSizes, true, true)},
            {{48}, StrengthWriter({{"Fu", StrengthTabForce}, {"mm2", StrengthTabArea}}, kStrengthResult, {{"Fmax", 0}},
                                  kStrengthNoSizes, true, true)},
            {{51}, StrengthWriter({{"Fu", StrengthTabForce}, {"su", StrengthTabStress}, {"dlu", StrengthTabLength},
                                   {"Eu", StrengthTabModulus}, {"mm2", StrengthTabArea}},
                                  kStrengthResult,
                                  {{"Fmax", 0},  {"lmax", 1},  {"Lmax", 2},  {"smax", 3},  {"shmax", 4}, {"emax", 5},
                                   {"Fr", 6},    {"lr", 7},    {"Lr", 8},    {"sr", 9},    {"shr", 10},  {"er", 11},
                                   {"Fzd", 12},  {"zd", 13},   {"ezd", 14},  {"szd", 15},  {"shzd", 16}, {"Fed", 17},
                                   {"ed", 18},   {"zed", 19},  {"sed", 20},  {"shed", 21}, {"E", 22}},
                                  &SeriesReportData::WriteReportRowPlasticBendingParamsStrings, true, true)},
        };
    }();
    return writers;
}

}  // namespace

// Returns the lookup result for the id; ids not listed, such as 42 to 45 or 49, find no writer in
// this table.
const SeriesReportWriter* StrengthReportWriter(int testTypeId)
{
    return FindSeriesReportWriter(StrengthWriters(), testTypeId);
}
