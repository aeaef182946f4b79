#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "report/Report_files.h"
#include "results/statistics/Series_parameters.h"
#include "series/Series_report_data.h"

// The result tables of plastics tension, tension, compression and creep tension.

namespace {

using SRW = SeriesReportWriter;

const SRW kPlasticTensionWriter = [] {
    SRW w;
    w.Form = SRW::Walk::OneTable;
    const char* const keys[] = {"Fmax",   "smax",   "emax",   "Fr",   "sr",   "er",   "E",
                                "FmaxAl", "smaxAl", "emaxAl", "FrAl", "srAl", "erAl", "EAl",
                                "FmaxAc", "smaxAc", "emaxAc", "FrAc", "srAc", "erAc", "EAc"};
    const int columns[] = {0, 1, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 25, 26};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        w.Values.push_back({keys[i], SRW::From::Results, columns[i]});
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
    bool Statistics;
};

const TensionReportKey kTensionReportKeys[] = {
    {"Fmax", 0, true},   {"smax", 3, true},  {"dlmax", 4, true}, {"emax", 5, true},  {"Fr", 9, true},
    {"sr", 12, true},    {"dlr", 14, true},  {"er", 15, true},   {"dr", 18, true},   {"qr", 17, true},
    {"Fy", 21, true},    {"sy", 24, true},   {"Fyu", 22, true},  {"syu", 25, true},  {"Fyl", 23, true},
    {"syl", 26, true},   {"Fyo", 28, true},  {"syo", 29, true},  {"dly", 30, true},  {"ey", 31, true},
    {"dlyu", 32, true},  {"eyu", 33, true},  {"dlyl", 34, true}, {"eyl", 35, true},  {"mod", 37, true},
    {"E", 37, true},     {"R", 38, false},   {"kn", 39, false},  {"A", 40, false},   {"amax", 6, true},
    {"ar", 16, true},    {"Dim0", 46, false}, {"Dimk", 47, false},
};

const SRW kTensionWriter = [] {
    SRW w;
    w.Units = {{"Fu", SRW::Unit::Force},       {"su", SRW::Unit::Strength}, {"dlu", SRW::Unit::Length},
               {"au", SRW::Unit::LinearForce}, {"modu", SRW::Unit::Modulus}, {"Eu", SRW::Unit::Modulus},
               {"mm2", SRW::Unit::SquareMm}};
    for (const TensionReportKey& key : kTensionReportKeys) {
        w.Values.push_back({key.Key, SRW::From::Results, key.Column});
        if (key.Statistics)
            w.Stats.push_back({key.Key, key.Column});
    }
    w.Specimen = &SeriesReportData::WriteReportRowTensionSpecimen;
    return w;
}();

const SRW kCompressionWriter = [] {
    SRW w;
    w.Units = {{"Fu", SRW::Unit::Force},
               {"su", SRW::Unit::Strength},
               {"dlu", SRW::Unit::Length},
               {"mm2", SRW::Unit::SquareMm}};
    const char* const keys[] = {"Fmax", "smax", "dlmax", "emax"};
    for (int c = 0; c < 4; ++c) {
        w.Values.push_back({keys[c], SRW::From::Results, c});
        w.Stats.push_back({keys[c], c});
    }
    w.Specimen = &SeriesReportData::WriteReportRowPlasticCompressionParamsStrings;
    return w;
}();

// Creep tension keeps its table in the grid alone.
const SRW kCreepTensionWriter = [] {
    SRW w;
    w.Units = {{"Fmaxu", SRW::Unit::Force},  {"Fru", SRW::Unit::Force},    {"smaxu", SRW::Unit::Strength},
               {"sru", SRW::Unit::Strength}, {"lmaxu", SRW::Unit::Length}, {"Lmaxu", SRW::Unit::Length},
               {"lru", SRW::Unit::Length},   {"Lru", SRW::Unit::Length},   {"mm2", SRW::Unit::SquareMm}};
    w.Values = {{"Fmax", SRW::From::Grid, 3}, {"lmax", SRW::From::Grid, 4}, {"Lmax", SRW::From::Grid, 5},
                {"smax", SRW::From::Grid, 6}, {"emax", SRW::From::Grid, 7}, {"Fr", SRW::From::Grid, 8},
                {"lr", SRW::From::Grid, 9},   {"Lr", SRW::From::Grid, 10},  {"sr", SRW::From::Grid, 11},
                {"er", SRW::From::Grid, 12},  {"Dim0", SRW::From::Grid, 19}};
    w.ClosingHeader = true;
    return w;
}();

}  // namespace

const SeriesReportWriter* SeriesReportData::TensionFamilyWriterOf(int testTypeId)
{
    switch (testTypeId) {
    case 0:
        return &kPlasticTensionWriter;
    case 8: case 42: case 43: case 44: case 45: case 49: case 71: case 81: case 82: case 94:
        return &kTensionWriter;
    case 9: case 73:
        return &kCompressionWriter;
    case 10:
        return &kCreepTensionWriter;
    default:
        return nullptr;
    }
}

void SeriesReportData::WriteReportUnitLines(std::string& text,
                                            const std::vector<SeriesReportWriter::UnitLine>& lines) const
{
    const TestTypeUnits& u = Source.Units.ForTestType(Source.Params.TestTypeId);
    for (const SeriesReportWriter::UnitLine& line : lines) {
        std::string name;
        switch (line.Of) {
        case SRW::Unit::Force: name = ForceUnitName(u.Force.Unit); break;
        case SRW::Unit::Strength: name = StrengthUnitName(u.Strength.Unit); break;
        case SRW::Unit::Length: name = LengthUnitName(u.Length.Unit); break;
        case SRW::Unit::LinearForce: name = LinearForceUnitName(u.LinearForce.Unit); break;
        case SRW::Unit::Modulus: name = StrengthUnitName(u.Strength2.Unit); break;
        case SRW::Unit::SquareMm: name = "мм²"; break;
        }
        text += "|0:" + std::string(line.Key) + ":" + ReportValueText(name) + "\r\n";
    }
}
