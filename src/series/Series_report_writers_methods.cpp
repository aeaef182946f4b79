#include <vector>

#include "foundation/Test_result_units.h"
#include "foundation/Units_of_measurement.h"
#include "series/Series_report_data.h"
#include "series/Series_report_writer_table.h"

// The tables of the plastics method, adhesives, rubber separation, flax, wood, simple tension and
// fibre tests: unit lines of their own, both tables of the results texts with the common and
// specimen fields, and the statistics of each value column.

namespace {

using MethodsUnit = SeriesReportWriter::Unit;

const char* MethodsFiberForce(const TestResultUnits& u, int id)
{
    return ForceUnitName(u.FiberTensionUnits(id).Force.Unit);
}
const char* MethodsFiberPerTex(const TestResultUnits& u, int id)
{
    return LinearDensityUnitName(u.FiberTensionUnits(id).LinearDensity.Unit);
}
const char* MethodsFiberLength(const TestResultUnits& u, int id)
{
    return LengthUnitName(u.FiberTensionUnits(id).Length.Unit);
}

// A row key, its results column and whether its statistics lines are written.
struct MethodsKey {
    const char* Key;
    int Column;
    bool Stats = true;
};

SeriesReportWriter MethodsWriter(std::vector<SeriesReportWriter::UnitLine> units, std::vector<MethodsKey> keys,
                                 SeriesReportWriter::SpecimenEntries specimen, bool closingHeader)
{
    SeriesReportWriter writer;
    writer.Units = std::move(units);
    for (const MethodsKey& key : keys) {
        writer.Values.push_back({key.Key, SeriesReportWriter::From::Results, key.Column});
        if (key.Stats)
            writer.Stats.push_back({key.Key, key.Column});
    }
    writer.Specimen = specimen;
    writer.ClosingHeader = closingHeader;
    return writer;
}

// Each key reads the results column of its position.
std::vector<MethodsKey> MethodsKeysInOrder(std::vector<const char*> keys)
{
    std::vector<MethodsKey> ordered;
    for (std::size_t column = 0; column < keys.size(); ++column)
        ordered.push_back({keys[column], static_cast<int>(column)});
    return ordered;
}

const SeriesReportWriterTable& MethodsWriters()
{
    static const SeriesReportWriterTable writers = [] {
        // The specimen fields of each writer are those of the series' own specimen kind: the
        // plastics method, adhesive shear and pull-off sizes, the width ("Width" and "b") or the
        // thickness ("b") of a separation, the working length under four keys, and so on.
        const auto seriesSpecimen = &SeriesReportData::WriteReportRowSeriesSpecimen;
        const std::vector<SeriesReportWriter::UnitLine> strengthUnits = {
            {"Fu", MethodsUnit::Force}, {"su", MethodsUnit::Strength}, {"dlu", MethodsUnit::Length},
            {"mm2", MethodsUnit::SquareMm}};
        const SeriesReportWriter adhesive =
            MethodsWriter(strengthUnits, {{"Fmax", 0}, {"smax", 1}}, seriesSpecimen, true);

        SeriesReportWriter maxForceAndStrength =
            MethodsWriter(strengthUnits, {{"Fmax", 0}, {"smax", 1}}, seriesSpecimen, false);
        // The sizes all included tests share stand between the header and the unit lines.
        maxForceAndStrength.CommonSpecimen = true;

        SeriesReportWriter fiberTension =
            MethodsWriter({}, MethodsKeysInOrder({"Fmax", "Fumax", "dlmax", "emax", "Fr", "Fur", "dlr", "er"}),
                          seriesSpecimen, false);
        fiberTension.RecordUnits = {
            {"Fu", MethodsFiberForce}, {"Fuu", MethodsFiberPerTex}, {"dlu", MethodsFiberLength}};

        return SeriesReportWriterTable{
            {{52},
             MethodsWriter({{"Fu", MethodsUnit::Force}, {"su", MethodsUnit::Strength}, {"dlu", MethodsUnit::Length},
                            {"Eu", MethodsUnit::Modulus}, {"mm2", MethodsUnit::SquareMm}},
                           MethodsKeysInOrder({"Fmax", "lmax", "Lmax", "smax", "Fr", "lr", "Lr", "sr", "E"}),
                           seriesSpecimen, true)},
            {{53, 54}, adhesive},
            {{55, 56, 57, 72, 85, 93},
             MethodsWriter({{"Fu", MethodsUnit::Force}, {"au", MethodsUnit::LinearForce}, {"dlu", MethodsUnit::Length},
                            {"mm2", MethodsUnit::SquareMm}},
                           MethodsKeysInOrder({"Fmax", "amax", "pca", "pcfr", "tfr", "Lfr", "tt", "Lt", "Ffrmed",
                                               "afrmed", "Ffrmin", "afrmin", "Ffravg", "afravg", "Ffrmax", "afrmax"}),
                           seriesSpecimen, false)},
            // No area line: the breaking load alone.
            {{58}, MethodsWriter({{"Fu", MethodsUnit::Force}}, {{"Fmax", 0}}, seriesSpecimen, false)},
            {{59, 60, 61, 62, 64, 76, 79}, maxForceAndStrength},
            {{63},
             MethodsWriter(strengthUnits,
                           {{"Fmax", 0}, {"smax", 1}, {"emax", 3}, {"Fr", 4}, {"sr", 5}, {"er", 7},
                            {"Dim0", 27, false}},
                           &SeriesReportData::WriteReportRowPlasticTensionSpecimen, false)},
            {{74, 75}, fiberTension},
        };
    }();
    return writers;
}

}  // namespace

const SeriesReportWriter* MethodReportWriter(int testTypeId)
{
    return FindSeriesReportWriter(MethodsWriters(), testTypeId);
}
