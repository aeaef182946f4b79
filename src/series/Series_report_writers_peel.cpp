#include <string>

#include "foundation/Const.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_result_units.h"
#include "link/Test_point_round.h"
#include "link/Value_texts.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/curve/Peel_resistance_calc.h"
#include "results/files/Series_file_flows.h"
#include "results/files/Test_data_load.h"
#include "results/records/Test_result.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Test_result_list.h"
#include "results/test_specimens/All_specimen_params.h"
#include "series/Series_report_data.h"

// The peel tests (roofing tear, sealant and release-paper peel): all eleven result values of every
// test, the forces at the points of its evaluated zone, and the statistics of the force columns.

namespace {

// The calculation kind of the peel evaluation.
constexpr int kPeelCalcKind = 38;

const SeriesReportWriter& PeelWriter()
{
    static const SeriesReportWriter writer = [] {
        constexpr auto results = SeriesReportWriter::From::Results;
        SeriesReportWriter w;
        // The tables follow the series' specimen kind; for the width these types have, neither the
        // common values nor the dimension statistics write anything.
        w.CommonSpecimen = true;
        w.UnitNames = true;
        w.Values = {{"Fmax", results, 0},   {"amax", results, 1},    {"pfr", results, 2},    {"tfr", results, 3},
                    {"Lfr", results, 4},    {"Ffrmin", results, 5},  {"afrmin", results, 6}, {"Ffravg", results, 7},
                    {"afravg", results, 8}, {"Ffrmax", results, 9},  {"afrmax", results, 10}};
        w.AfterValues = &SeriesReportData::WriteReportPeelResistanceGost32315_1ZonePoints;
        w.Specimen = &SeriesReportData::WriteReportRowSeriesSpecimen;
        w.SpecimenStatistics = true;
        // The peel statistics: the forces and forces per width; the zone's point count, duration
        // and length have none.
        w.Stats = {{"Fmax", 0},   {"amax", 1},   {"Ffrmin", 5}, {"afrmin", 6},
                   {"Ffravg", 7}, {"afravg", 8}, {"Ffrmax", 9}, {"afrmax", 10}};
        return w;
    }();
    return writer;
}

// The data file of a test as the window finds it: the stored name, else the test's own name in the
// series file's folder, unless another test of the series goes by that name already (two tests of
// different folders with one file name: the file there is the other test's).
std::string PeelZoneDataFile(const TestResult_2& record, const TestResultList& list, const std::string& seriesFile)
{
    const std::string located = LocateTestDataFile(record.FileName, seriesFile);
    if (located == record.FileName)
        return located;
    for (const TestResult_2& other : list)
        if (&other != &record && other.FileName == located)
            return record.FileName;
    return located;
}

}  // namespace

const SeriesReportWriter* PeelReportWriter(int testTypeId)
{
    return TestTypeToCalcKind(testTypeId) == kPeelCalcKind ? &PeelWriter() : nullptr;
}

void SeriesReportData::WriteReportPeelResistanceGost32315_1ZonePoints(std::string& table, int block,
                                                                      const TestResult_2* record) const
{
    if (record == nullptr || record->Excluded)
        return;
    // Read afresh for every row: the series keeps no zone points. A test whose stored name is a
    // path of another machine is taken from the series file's folder, as the window takes it.
    StartTestConfig startConfig;
    AllSpecimenParams specimen;
    TestResult result;
    TestData data;
    if (!LoadTestDataFile(PeelZoneDataFile(*record, Source.List, Source.SeriesFileName), startConfig, specimen, result,
                          data))
        return;
    if (TestTypeToCalcKind(startConfig.TestTypeId) != kPeelCalcKind)
        return;
    const TestTypeUnits& units = Source.Units.ForTestType(startConfig.TestTypeId);
    // The settings the test was last calculated with, as its file keeps them.
    const PeelResistanceGost32315_1CalcStrParams& params = result.PeelResistanceGost32315_1.Params;
    if (params.AllPoints)
        return;
    PeelResistanceCalc zone;
    zone.Calculate(&data, params, result.BreakPointSet ? &result.BreakPoint : nullptr);
    const CNumConverter converter;
    const TestPointRound rounding = Source.Rounding != nullptr ? *Source.Rounding : TestPointRound();
    for (int k = 1; k <= zone.GetZonePointCount(); ++k) {
        const TestPoint_2* point = zone.GetZonePoint(k - 1);
        if (point == nullptr)
            continue;
        const std::string key = "F" + std::to_string(k);
        AddField(table, block, key + ":",
                 ForceToText(point->Force, converter, rounding, units.Force.Format, units.Force.Unit, Source.WithUnits));
        AddField(table, block, key + "n:",
                 ForceToText(point->Force, converter, rounding, units.Force.Format, units.Force.Unit, false));
    }
}
