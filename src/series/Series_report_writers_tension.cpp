/*
 * Describes the series report tables of plastics tension, tension, compression and creep tension
 * as SeriesReportWriter constants. Each constant is built once by a lambda that fills its unit
 * lines, its value keys with their source columns, its statistics keys, the specimen row writer
 * and its flags. TensionFamilyWriterOf maps a test type id to one of these constants through a
 * table built on its first call. WriteReportUnitLines turns a writer's unit lines into report
 * text, naming each unit from the units of the series' own test type.
 */
#include <iterator>
#include <vector>

#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "report/Report_files.h"
#include "results/statistics/Series_parameters.h"
#include "series/Series_report_data.h"
#include "series/Series_report_writer_table.h"

// The result tables of plastics tension, tension, compression and creep tension.

namespace {

using TensionFamilyWriter = SeriesReportWriter;

// A single table walk, with keys and columns paired by index. Both arrays hold 21 entries in three
// groups of seven, and each key gets a value row and a statistics row over the same column. For
// example, i = 7 gives "FmaxAl" on column 9. No Units are set here.
const TensionFamilyWriter kReportPlasticTensionWriter = [] {
    TensionFamilyWriter w;
    w.Form = TensionFamilyWriter::Walk::OneTable;
    const char* const keys[] = {"Fmax",   "smax",   "emax",   "Fr",   "sr",   "er",   "E",
                                "FmaxAl", "smaxAl", "emaxAl", "FrAl", "srAl", "erAl", "EAl",
                                "FmaxAc", "smaxAc", "emaxAc", "FrAc", "srAc", "erAc", "EAc"};
    const int columns[] = {0, 1, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 25, 26};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        w.Values.push_back({keys[i], TensionFamilyWriter::From::Results, columns[i]});
        w.Stats.push_back({keys[i], columns[i]});
    }
    w.Specimen = &SeriesReportData::WriteReportRowInitialPlasticTensionSpecimen;
    w.ClosingHeader = true;
    return w;
}();

// A row key with its results column; whether its statistics are written.
struct TensionReportKey {
    const char* Key;
    int Column;
    // False keeps the key's value row but leaves it out of Stats, as for "R", "kn", "A", "Dim0"
    // and "Dimk".
    bool Statistics;
};

// The order here is the order of Values. "mod" and "E" both read column 37, and the columns are
// not ascending: "dr" on 18 comes before "qr" on 17.
const TensionReportKey kTensionReportKeys[] = {
    {"Fmax", 0, true},   {"smax", 3, true},  {"dlmax", 4, true}, {"emax", 5, true},  {"Fr", 9, true},
    {"sr", 12, true},    {"dlr", 14, true},  {"er", 15, true},   {"dr", 18, true},   {"qr", 17, true},
    {"Fy", 21, true},    {"sy", 24, true},   {"Fyu", 22, true},  {"syu", 25, true},  {"Fyl", 23, true},
    {"syl", 26, true},   {"Fyo", 28, true},  {"syo", 29, true},  {"dly", 30, true},  {"ey", 31, true},
    {"dlyu", 32, true},  {"eyu", 33, true},  {"dlyl", 34, true}, {"eyl", 35, true},  {"mod", 37, true},
    {"E", 37, true},     {"R", 38, false},   {"kn", 39, false},  {"A", 40, false},   {"amax", 6, true},
    {"ar", 16, true},    {"Dim0", 46, false}, {"Dimk", 47, false},
};

// Unlike the plastics writer, this one sets Units and leaves Form and ClosingHeader at the
// writer's defaults.
const TensionFamilyWriter kReportTensionWriter = [] {
    TensionFamilyWriter w;
    w.Units = {{"Fu", TensionFamilyWriter::Unit::Force},       {"su", TensionFamilyWriter::Unit::Strength}, {"dlu", TensionFamilyWriter::Unit::Length},
               {"au", TensionFamilyWriter::Unit::LinearForce}, {"modu", TensionFamilyWriter::Unit::Modulus}, {"Eu", TensionFamilyWriter::Unit::Modulus},
               {"mm2", TensionFamilyWriter::Unit::SquareMm}};
    for (const TensionReportKey& key : kTensionReportKeys) {
        w.Values.push_back({key.Key, TensionFamilyWriter::From::Results, key.Column});
        if (key.Statistics)
            w.Stats.push_back({key.Key, key.Column});
    }
    w.Specimen = &SeriesReportData::WriteReportRowTensionSpecimen;
    return w;
}();

const TensionFamilyWriter kReportCompressionWriter = [] {
    TensionFamilyWriter w;
    w.Units = {{"Fu", TensionFamilyWriter::Unit::Force},
               {"su", TensionFamilyWriter::Unit::Strength},
               {"dlu", TensionFamilyWriter::Unit::Length},
               {"mm2", TensionFamilyWriter::Unit::SquareMm}};
    const char* const keys[] = {"Fmax", "smax", "dlmax", "emax"};
    // The loop index is both the key index and the column, so the keys go to columns 0 to 3; the
    // bound 4 must match the size of keys.
    for (int c = 0; c < 4; ++c) {
        w.Values.push_back({keys[c], TensionFamilyWriter::From::Results, c});
        w.Stats.push_back({keys[c], c});
    }
    w.Specimen = &SeriesReportData::WriteReportRowPlasticCompressionParamsStrings;
    return w;
}();

// Creep tension keeps its table in the grid alone.
const TensionFamilyWriter kReportCreepTensionWriter = [] {
    TensionFamilyWriter w;
    w.Units = {{"Fmaxu", TensionFamilyWriter::Unit::Force},  {"Fru", TensionFamilyWriter::Unit::Force},    {"smaxu", TensionFamilyWriter::Unit::Strength},
               {"sru", TensionFamilyWriter::Unit::Strength}, {"lmaxu", TensionFamilyWriter::Unit::Length}, {"Lmaxu", TensionFamilyWriter::Unit::Length},
               {"lru", TensionFamilyWriter::Unit::Length},   {"Lru", TensionFamilyWriter::Unit::Length},   {"mm2", TensionFamilyWriter::Unit::SquareMm}};
    // Every value reads the grid, at columns 3 to 12 and 19; no Stats and no Specimen writer are
    // set.
    w.Values = {{"Fmax", TensionFamilyWriter::From::Grid, 3}, {"lmax", TensionFamilyWriter::From::Grid, 4}, {"Lmax", TensionFamilyWriter::From::Grid, 5},
                {"smax", TensionFamilyWriter::From::Grid, 6}, {"emax", TensionFamilyWriter::From::Grid, 7}, {"Fr", TensionFamilyWriter::From::Grid, 8},
                {"lr", TensionFamilyWriter::From::Grid, 9},   {"Lr", TensionFamilyWriter::From::Grid, 10},  {"sr", TensionFamilyWriter::From::Grid, 11},
                {"er", TensionFamilyWriter::From::Grid, 12},  {"Dim0", TensionFamilyWriter::From::Grid, 19}};
    w.ClosingHeader = true;
    return w;
}();

}  // namespace

const SeriesReportWriter* SeriesReportData::TensionFamilyWriterOf(int testTypeId)
{
    // A function-local static, built on the first call; each entry lists the test type ids that
    // share one writer.
    static const SeriesReportWriterTable writers = {
        {{0}, kReportPlasticTensionWriter},
        {{8, 42, 43, 44, 45, 49, 71, 81, 82, 94}, kReportTensionWriter},
        {{9, 73}, kReportCompressionWriter},
        {{10}, kReportCreepTensionWriter},
    };
    return FindSeriesReportWriter(writers, testTypeId);
}

void SeriesReportData::WriteReportUnitLines(std::string& text,
                                            const std::vector<SeriesReportWriter::UnitLine>& lines) const
{
    // The unit names come from the units of the series' test type, not from the writer.
    const TestTypeUnits& u = Source.Units.ForTestType(Source.Params.TestTypeId);
    for (const SeriesReportWriter::UnitLine& line : lines) {
        std::string name;
        switch (line.Of) {
        case TensionFamilyWriter::Unit::Force: name = ForceUnitName(u.Force.Unit); break;
        case TensionFamilyWriter::Unit::Strength: name = StrengthUnitName(u.Strength.Unit); break;
        case TensionFamilyWriter::Unit::Length: name = LengthUnitName(u.Length.Unit); break;
        case TensionFamilyWriter::Unit::LinearForce: name = LinearForceUnitName(u.LinearForce.Unit); break;
        // Modulus keys take the Strength2 unit, a setting separate from Strength, named with the
        // same strength unit names.
        case TensionFamilyWriter::Unit::Modulus: name = StrengthUnitName(u.Strength2.Unit); break;
        case TensionFamilyWriter::Unit::SquareMm: name = "мм²"; break;
        }
        // Each line has the form |0:key:value. For example, {"Fu", Force} gives "|0:Fu:", then
        // ReportValueText of the force unit's name, then CRLF.
        text += "|0:" + std::string(line.Key) + ":" + ReportValueText(name) + "\r\n";
    }
}
