/*
 * Gives each listed test type a writer that repeats the results grid's own cells as row values in
 * one table walk. Functions that read a single unit name supply the unit lines. Each writer is
 * made by GridTextWriter from two lists: unit lines, each a key with one of those functions, and
 * values, each a key, a source and a column. WriterOf asks GridTextReportWriter for a type's
 * writer. WriteTables then writes the unit lines, walks the table and, because ClosingHeader is
 * set, writes the second header.
 */
#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "series/Series_report_data.h"
#include "series/Series_report_writer_table.h"

// The grid-text tables: one table of the results grid's own texts, statistics rows included,
// without common fields and without statistics lines, the header before and after. The values
// stand as the grid shows them, units and all.

namespace {

using GridTextUnits = const TestResultUnits&;

// WriteTables calls each unit reader with Source.Units and Source.Params.TestTypeId and writes its
// name as a "|0:key:name" line. These three read the units of the series' own test type.
const char* GridTextForce(GridTextUnits u, int id) { return ForceUnitName(u.ForTestType(id).Force.Unit); }
const char* GridTextStrength(GridTextUnits u, int id) { return StrengthUnitName(u.ForTestType(id).Strength.Unit); }
const char* GridTextLinearForce(GridTextUnits u, int id)
{
    return LinearForceUnitName(u.ForTestType(id).LinearForce.Unit);
}
// The belt readers ignore the id: the belt elongation units are read whatever the type.
const char* BeltForce(GridTextUnits u, int) { return ForceUnitName(u.BeltElongationUnits().Force.Unit); }
const char* BeltLength(GridTextUnits u, int) { return LengthUnitName(u.BeltElongationUnits().Length.Unit); }

// The first paper set is chosen by the id. Iso1Index returns the stored unit text as it stands,
// without a unit-name function.
const char* Iso1Force(GridTextUnits u, int id) { return ForceUnitName(u.Iso1924_1Units(id).Force.Unit); }
const char* Iso1Length(GridTextUnits u, int id) { return LengthUnitName(u.Iso1924_1Units(id).Length.Unit); }
const char* Iso1Tensile(GridTextUnits u, int id) { return LinearForceUnitName(u.Iso1924_1Units(id).LinearForce.Unit); }
const char* Iso1Strength(GridTextUnits u, int id) { return StrengthUnitName(u.Iso1924_1Units(id).Strength.Unit); }
const char* Iso1Breaking(GridTextUnits u, int id) { return LengthUnitName(u.Iso1924_1Units(id).BreakingLength.Unit); }
const char* Iso1Index(GridTextUnits u, int id) { return u.Iso1924_1Units(id).TensileIndex.Unit; }

// The second and third paper sets take no id, so the parameter is left unnamed and the readers
// keep the signature the other readers share.
const char* Iso2Force(GridTextUnits u, int) { return ForceUnitName(u.Iso1924_2Units().Force.Unit); }
const char* Iso2Length(GridTextUnits u, int) { return LengthUnitName(u.Iso1924_2Units().Length.Unit); }
const char* Iso2Tensile(GridTextUnits u, int) { return LinearForceUnitName(u.Iso1924_2Units().LinearForce.Unit); }
const char* Iso2Index(GridTextUnits u, int) { return u.Iso1924_2Units().TensileIndex.Unit; }
const char* Iso2Work(GridTextUnits u, int) { return EnergyUnitName(u.Iso1924_2Units().Work.Unit); }
const char* Iso2Absorption(GridTextUnits u, int) { return u.Iso1924_2Units().EnergyAbsorption.Unit; }
const char* Iso2AbsorptionIndex(GridTextUnits u, int) { return u.Iso1924_2Units().EnergyAbsorptionIndex.Unit; }
const char* Iso2Slope(GridTextUnits u, int) { return LinearForceUnitName(u.Iso1924_2Units().Slope.Unit); }
const char* Iso2Modulus(GridTextUnits u, int) { return StrengthUnitName(u.Iso1924_2Units().Modulus.Unit); }

// Stiffness and Slope are both named as linear forces, and Modulus as a strength, like
// Iso2Modulus.
const char* Iso3Force(GridTextUnits u, int) { return ForceUnitName(u.Iso1924_3Units().Force.Unit); }
const char* Iso3Length(GridTextUnits u, int) { return LengthUnitName(u.Iso1924_3Units().Length.Unit); }
const char* Iso3Tensile(GridTextUnits u, int) { return LinearForceUnitName(u.Iso1924_3Units().LinearForce.Unit); }
const char* Iso3Index(GridTextUnits u, int) { return u.Iso1924_3Units().TensileIndex.Unit; }
const char* Iso3Work(GridTextUnits u, int) { return EnergyUnitName(u.Iso1924_3Units().Work.Unit); }
const char* Iso3Absorption(GridTextUnits u, int) { return u.Iso1924_3Units().EnergyAbsorption.Unit; }
const char* Iso3AbsorptionIndex(GridTextUnits u, int) { return u.Iso1924_3Units().EnergyAbsorptionIndex.Unit; }
const char* Iso3Slope(GridTextUnits u, int) { return LinearForceUnitName(u.Iso1924_3Units().Slope.Unit); }
const char* Iso3Stiffness(GridTextUnits u, int) { return LinearForceUnitName(u.Iso1924_3Units().Stiffness.Unit); }
const char* Iso3StiffnessIndex(GridTextUnits u, int) { return u.Iso1924_3Units().StiffnessIndex.Unit; }
const char* Iso3Modulus(GridTextUnits u, int) { return StrengthUnitName(u.Iso1924_3Units().Modulus.Unit); }

// Every value of these tables is read from the grid, not from Source.Results, so each cell stands
// in the report exactly as the grid shows it.
constexpr auto kGridTextCell = SeriesReportWriter::From::Grid;

// Fields not set here keep SeriesReportWriter's defaults. With Whole left as it is,
// WriteReportResultTables goes through WriteTables. An empty units list writes no unit lines.
SeriesReportWriter GridTextWriter(std::vector<SeriesReportWriter::RecordUnitLine> units,
                                  std::vector<SeriesReportWriter::Value> values)
{
    SeriesReportWriter writer;
    writer.RecordUnits = std::move(units);
    // OneTable makes WalkTable run once in block 1 without stopping at the last test, so the rows
    // past the tests are written too.
    writer.Form = SeriesReportWriter::Walk::OneTable;
    writer.Values = std::move(values);
    // With RowCommon off, WriteReportRow writes no kSeriesRowCommonFields after the values.
    writer.RowCommon = false;
    // WriteTables then appends a header with the "2" suffix after the tables.
    writer.ClosingHeader = true;
    return writer;
}

// The table is built on the first call and reused afterwards. Columns 0 and 1 are already written
// as n and SpNum, so each value column is 2 or more. WriteReportRow adds ":" to each key, so
// {"Fmax", kGridTextCell, 2} becomes "|1:Fmax:" followed by the text of grid column 2. A type's
// columns need not be consecutive: type 15 reads columns 3, 4 and 6.
const SeriesReportWriterTable& GridTextWriters()
{
    static const SeriesReportWriterTable writers = {
        {{12}, GridTextWriter({}, {{"Fmax", kGridTextCell, 2}, {"smax", kGridTextCell, 3}, {"emax", kGridTextCell, 4},
                                   {"F10", kGridTextCell, 5}, {"s10", kGridTextCell, 6}, {"Area", kGridTextCell, 7},
                                   {"H0", kGridTextCell, 8}})},
        {{14}, GridTextWriter({}, {{"F10", kGridTextCell, 2}, {"s10", kGridTextCell, 3}, {"Area", kGridTextCell, 4},
                                   {"H0", kGridTextCell, 5}})},
        {{15}, GridTextWriter({}, {{"Fmax", kGridTextCell, 3}, {"smax", kGridTextCell, 4}, {"emax", kGridTextCell, 6}})},
        {{16}, GridTextWriter({}, {{"Fmax", kGridTextCell, 2}, {"smax", kGridTextCell, 3}})},
        {{17}, GridTextWriter({}, {{"Fmax", kGridTextCell, 2}, {"smax", kGridTextCell, 3}, {"emax", kGridTextCell, 4}})},
        {{21}, GridTextWriter({}, {{"Fmax", kGridTextCell, 2}, {"smax", kGridTextCell, 3}, {"emax", kGridTextCell, 4},
                                   {"er", kGridTextCell, 5}})},
        {{22}, GridTextWriter({}, {{"Fmax", kGridTextCell, 2}})},
        {{28}, GridTextWriter({}, {{"Fmax", kGridTextCell, 2}, {"dlr", kGridTextCell, 3}, {"er", kGridTextCell, 4}})},
        {{30}, GridTextWriter({{"Fmaxu", GridTextForce}, {"amaxu", GridTextLinearForce}},
                              {{"Fmax", kGridTextCell, 2}, {"amax", kGridTextCell, 3}})},
        {{31}, GridTextWriter({{"F10u", BeltForce}, {"dl10u", BeltLength}},
                              {{"F10", kGridTextCell, 2}, {"dl10", kGridTextCell, 3}, {"e10", kGridTextCell, 4}})},
        {{33}, GridTextWriter({{"Fmaxu", GridTextForce}, {"smaxu", GridTextStrength}},
                              {{"Fmax", kGridTextCell, 2}, {"smax", kGridTextCell, 3}, {"emax", kGridTextCell, 4}})},
        // The paper tables: the same form with the units of their own descriptors.
        {{35}, GridTextWriter({{"Fmaxu", Iso1Force}, {"dlu", Iso1Length}, {"Su", Iso1Tensile}, {"smaxu", Iso1Strength},
                               {"Lbu", Iso1Breaking}, {"Iu", Iso1Index}},
                              {{"Fmax", kGridTextCell, 2}, {"dl", kGridTextCell, 3}, {"e", kGridTextCell, 4},
                               {"S", kGridTextCell, 5}, {"smax", kGridTextCell, 6}, {"Lb", kGridTextCell, 7},
                               {"I", kGridTextCell, 8}})},
        {{36}, GridTextWriter({{"Fmaxu", Iso2Force}, {"dlu", Iso2Length}, {"Su", Iso2Tensile}, {"Iu", Iso2Index},
                               {"Eu", Iso2Work}, {"Zu", Iso2Absorption}, {"Izu", Iso2AbsorptionIndex},
                               {"Smaxu", Iso2Slope}, {"modu", Iso2Modulus}},
                              {{"Fmax", kGridTextCell, 2}, {"dl", kGridTextCell, 3}, {"e", kGridTextCell, 4},
                               {"S", kGridTextCell, 5}, {"I", kGridTextCell, 6}, {"E", kGridTextCell, 7},
                               {"Z", kGridTextCell, 8}, {"Iz", kGridTextCell, 9}, {"Smax", kGridTextCell, 10},
                               {"mod", kGridTextCell, 11}})},
        {{37}, GridTextWriter({{"Fmaxu", Iso3Force}, {"dlu", Iso3Length}, {"Su", Iso3Tensile}, {"Swu", Iso3Index},
                               {"Uu", Iso3Work}, {"Wbu", Iso3Absorption}, {"Wwu", Iso3AbsorptionIndex},
                               {"Smaxu", Iso3Slope}, {"Ebu", Iso3Stiffness}, {"Ewu", Iso3StiffnessIndex},
                               {"modu", Iso3Modulus}},
                              {{"Fmax", kGridTextCell, 2}, {"dl", kGridTextCell, 3}, {"e", kGridTextCell, 4},
                               {"S", kGridTextCell, 5}, {"Sw", kGridTextCell, 6}, {"U", kGridTextCell, 7},
                               {"Wb", kGridTextCell, 8}, {"Ww", kGridTextCell, 9}, {"Smax", kGridTextCell, 10},
                               {"Eb", kGridTextCell, 11}, {"Ew", kGridTextCell, 12}, {"mod", kGridTextCell, 13}})},
    };
    return writers;
}

}  // namespace

// A null result makes WriterOf try the next group, and it ends at the frame-only writer if no
// group serves the type.
const SeriesReportWriter* GridTextReportWriter(int testTypeId)
{
    return FindSeriesReportWriter(GridTextWriters(), testTypeId);
}
