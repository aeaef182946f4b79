#include <iterator>

#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "series/Series_report_data.h"
#include "series/Series_report_writer_table.h"

// The two-table writers of nail withdrawal, pulp tension, sealants and wood products: unit lines
// of their own, both tables with the common and specimen fields, the statistics of their result
// columns. The wood writers put the sizes every test shares before the unit lines and repeat
// their statistics stems per specimen subset; the shear writer adds the size statistics.

namespace {

using WoodUnitsRef = const TestResultUnits&;
using WoodUnit = SeriesReportWriter::Unit;

// Pulp tension reads its units from its own descriptor.
const char* WoodPulpForce(WoodUnitsRef u, int id) { return ForceUnitName(u.Iso1924_1Units(id).Force.Unit); }
const char* WoodPulpElongation(WoodUnitsRef u, int id) { return LengthUnitName(u.Iso1924_1Units(id).Length.Unit); }
const char* WoodPulpPerWidth(WoodUnitsRef u, int id)
{
    return LinearForceUnitName(u.Iso1924_1Units(id).LinearForce.Unit);
}
const char* WoodPulpStress(WoodUnitsRef u, int id) { return StrengthUnitName(u.Iso1924_1Units(id).Strength.Unit); }
const char* WoodPulpBreakingLength(WoodUnitsRef u, int id)
{
    return LengthUnitName(u.Iso1924_1Units(id).BreakingLength.Unit);
}
const char* WoodPulpIndex(WoodUnitsRef u, int id) { return u.Iso1924_1Units(id).TensileIndex.Unit; }

// A row key with its results column.
struct WoodKey {
    const char* Key;
    int Column;
};

// The stem lists of the statistics writers, each written once per suffix.
const SeriesReportWriter::StatStem WriteReportLaminatedWoodBendingGost9625Statistics[] = {
    {"Fmax", 0}, {"smax", 1}, {"amax", 2}, {"F1", 3}, {"F2", 4},
    {"a1", 5},   {"a2", 6},   {"k1", 7},   {"k2", 8}, {"E", 9},
};
const SeriesReportWriter::StatStem WriteReportLaminatedWoodShearGost9624Statistics[] = {
    {"Fmax", 0}, {"smax", 1}};
const SeriesReportWriter::StatStem WriteReportFiberboardBendingGost19592Statistics[] = {
    {"Fmax", 0}, {"smax", 1}, {"lmax", 2}, {"amax", 2}, {"Lmax", 3}};

SeriesReportWriter WoodWriter(std::vector<SeriesReportWriter::UnitLine> units, std::vector<WoodKey> keys,
                              std::vector<SeriesReportWriter::StatStem> stats)
{
    SeriesReportWriter writer;
    writer.Units = std::move(units);
    for (const WoodKey& key : keys)
        writer.Values.push_back({key.Key, SeriesReportWriter::From::Results, key.Column});
    writer.Specimen = &SeriesReportData::WriteReportRowSeriesSpecimen;
    writer.Stats = std::move(stats);
    return writer;
}

// The wood writers: the shared sizes first and the stems over the whole series, then over the
// first `subsets` specimen subsets.
template <std::size_t N>
SeriesReportWriter WoodSubsetWriter(std::vector<SeriesReportWriter::UnitLine> units, std::vector<WoodKey> keys,
                                    const SeriesReportWriter::StatStem (&stats)[N], int subsets)
{
    SeriesReportWriter writer = WoodWriter(std::move(units), std::move(keys), {std::begin(stats), std::end(stats)});
    writer.CommonSpecimen = true;
    writer.SubsetStats = subsets;
    return writer;
}

// The result keys read their own statistics columns under the same names.
std::vector<SeriesReportWriter::StatStem> WoodStemsOf(const std::vector<WoodKey>& keys)
{
    std::vector<SeriesReportWriter::StatStem> stems;
    for (const WoodKey& key : keys)
        stems.push_back({key.Key, key.Column});
    return stems;
}

const SeriesReportWriterTable& WoodWriters()
{
    static const SeriesReportWriterTable writers = [] {
        const std::vector<WoodKey> nails = {{"Fmax", 0}, {"qn", 1}, {"qws", 2}};
        const std::vector<WoodKey> sealantTension = {{"Fmax", 0}, {"smax", 3}, {"dlmax", 4}, {"emax", 5},
                                                     {"Fr", 9},   {"sr", 12},  {"dlr", 14},  {"er", 15}};
        const std::vector<WoodKey> loadHolding = {{"Fmax", 0},   {"smax", 3},  {"er", 9},   {"Ffravg", 10},
                                                  {"sfravg", 11}, {"dlfr", 12}, {"efr", 13}, {"tfr", 14}};
        const std::vector<SeriesReportWriter::UnitLine> forceStressLengthArea = {
            {"Fu", WoodUnit::Force}, {"su", WoodUnit::Strength}, {"dlu", WoodUnit::Length}, {"mm2", WoodUnit::SquareMm}};

        SeriesReportWriter pulp = WoodWriter(
            {}, {{"Fmax", 0}, {"dl", 1}, {"e", 2}, {"Fud", 3}, {"smax", 4}, {"L", 5}, {"I", 6}},
            // The breaking resistance and length keep the stems of the single-test report.
            {{"Fmax", 0}, {"dl", 1}, {"e", 2}, {"S", 3}, {"smax", 4}, {"Lb", 5}, {"I", 6}});
        pulp.RecordUnits = {{"Fu", WoodPulpForce},     {"dlu", WoodPulpElongation},    {"Fudu", WoodPulpPerWidth},
                            {"su", WoodPulpStress},    {"Lu", WoodPulpBreakingLength}, {"Iu", WoodPulpIndex}};

        return SeriesReportWriterTable{
            {{77, 78},
             WoodWriter({{"Fu", WoodUnit::Force}, {"su", WoodUnit::Strength}, {"au", WoodUnit::LinearForce}}, nails,
                        WoodStemsOf(nails))},
            {{80}, pulp},
            {{83}, WoodWriter(forceStressLengthArea, sealantTension, WoodStemsOf(sealantTension))},
            {{84}, WoodWriter(forceStressLengthArea, loadHolding, WoodStemsOf(loadHolding))},
            {{86, 90},
             WoodSubsetWriter({{"Fu", WoodUnit::Force},
                               {"su", WoodUnit::Strength},
                               {"dlu", WoodUnit::Length},
                               {"Eu", WoodUnit::Modulus},
                               {"mm2", WoodUnit::SquareMm}},
                              {{"Fmax", 0}, {"smax", 1}, {"amax", 2}, {"F1", 3}, {"F2", 4}, {"a1", 5}, {"a2", 6},
                               {"k1", 7}, {"k2", 8}, {"E", 9}},
                              WriteReportLaminatedWoodBendingGost9625Statistics, 8)},
            {{87, 88, 91},
             [&] {
                 SeriesReportWriter shear = WoodSubsetWriter(forceStressLengthArea, {{"Fmax", 0}, {"smax", 1}},
                                                             WriteReportLaminatedWoodShearGost9624Statistics, 2);
                 shear.SpecimenStatistics = true;
                 return shear;
             }()},
            {{89},
             WoodSubsetWriter(forceStressLengthArea, {{"Fmax", 0}, {"smax", 1}, {"lmax", 2}, {"amax", 2}, {"Lmax", 3}},
                              WriteReportFiberboardBendingGost19592Statistics, 8)},
        };
    }();
    return writers;
}

}  // namespace

const SeriesReportWriter* WoodReportWriter(int testTypeId)
{
    return FindSeriesReportWriter(WoodWriters(), testTypeId);
}
