#pragma once
#include <string>
#include <vector>

#include "series/Series_report_source.h"

class SeriesReportData;
class SpecimenParamsStrings;
class TestResultList;
struct TestResult_2;

// One result-table writer of the series report as the frame runs it: what it adds between the
// series header and the end of the data text. The per-type writers are entries of WriterOf.
struct SeriesReportWriter {
    enum class Walk { OneTable, TwoTables };
    enum class From { Results, Grid };
    // A value entry of a table row: the key and the column of the results texts or of the grid.
    struct Value {
        const char* Key;
        From Source;
        int Column;
    };
    // The eight statistics lines of one results column behind a key stem.
    struct StatStem {
        const char* Stem;
        int Column;
    };
    // The specimen entries of one row (grid row, table number), without a line end: one of the
    // (table, row, block) specimen operations of SeriesReportData, e.g. WriteReportRowSeriesSpecimen.
    using SpecimenEntries = void (SeriesReportData::*)(std::string& table, int row, int block) const;
    // Entries a row takes from its own test, after the values (null record: a statistics row),
    // without a line end.
    using RecordEntries = void (SeriesReportData::*)(std::string& table, int block, const TestResult_2* record) const;
    // The quantity whose unit name a unit line of the writer's own carries; SquareMm is "мм²".
    enum class Unit { Force, Strength, Length, LinearForce, Modulus, SquareMm };
    struct UnitLine {
        const char* Key;
        Unit Of;
    };
    // A unit line of the writer's own read from whichever units record the test type's grid
    // titles read: "|0:" + key + ":" + the unit name.
    struct RecordUnitLine {
        const char* Key;
        const char* (*Name)(const TestResultUnits& units, int testTypeId);
    };
    // A writer that leaves the frame writes the whole text itself.
    using WholeText = void (SeriesReportData::*)(std::string& text) const;

    // The "|0:" lines of the specimen values every included test shares, after UnitNames.
    bool CommonSpecimen = false;
    // "|0:Fu:" .. "|0:mm2:" of the test type's common unit descriptor, right after the header.
    bool UnitNames = false;
    // The writer's own unit lines, "|0:" + key + ":" + unit name, after both of those.
    std::vector<UnitLine> Units;
    std::vector<RecordUnitLine> RecordUnits;
    Walk Form = Walk::TwoTables;
    std::vector<Value> Values;
    // Called after the values of each row, e.g. the zone forces read again from a peel test's file.
    RecordEntries AfterValues = nullptr;
    // The thirty common fields after the values of a row; the grid-text tables have none.
    bool RowCommon = true;
    SpecimenEntries Specimen = nullptr;
    // The eight statistics lines of each measured specimen dimension, after the tables and
    // before Stats.
    bool SpecimenStatistics = false;
    std::vector<StatStem> Stats;
    // Stats again for the first SubsetStats specimen subsets of SubsetStatistics, subset by subset,
    // each stem followed by the subset's suffix ("Al", "Ac", "Up", ... in that order).
    int SubsetStats = 0;
    // The header once more at the end, each key with the suffix "2".
    bool ClosingHeader = false;
    WholeText Whole = nullptr;
};

// The writers of the test types that have tables of their own, by group; null for an id of
// another group.
const SeriesReportWriter* GridTextReportWriter(int testTypeId);
const SeriesReportWriter* NonwovenReportWriter(int testTypeId);
const SeriesReportWriter* StrengthReportWriter(int testTypeId);
const SeriesReportWriter* WireRopeReportWriter(int testTypeId);
const SeriesReportWriter* MethodReportWriter(int testTypeId);
const SeriesReportWriter* RoofingReportWriter(int testTypeId);
const SeriesReportWriter* WoodReportWriter(int testTypeId);
const SeriesReportWriter* PeelReportWriter(int testTypeId);

// The report data text of a series: Windows-1251 lines of fields "|" + block + ":" + key + ":" +
// value, CR LF after every line. Block 0 holds the series' single fields one per line; blocks 1 and
// 2 a line per row of the first and second table. Every value taken from the window goes through
// ReportValueText, so what the operator typed stays one value on its line.
class SeriesReportData {
public:
    explicit SeriesReportData(const SeriesReportSource& source) : Source(source) {}

    // Appends what the writer of the test type writes.
    void WriteReportResultTables(int testTypeId, std::string& text) const;
    // The writer of a test type. An id without tables of its own gets the frame alone: the header
    // and both tables of its tests with their common and specimen fields.
    static const SeriesReportWriter& WriterOf(int testTypeId);
    // The plastics tension, tension, compression and creep tension writers; null for other ids.
    static const SeriesReportWriter* TensionFamilyWriterOf(int testTypeId);
    // The frame: header, unit names, the walk with its value and specimen entries, the
    // statistics lines and the closing header.
    void WriteTables(const SeriesReportWriter& writer, std::string& text) const;

    // The header: the 31 keys behind "s", the same without it, then "Diag", each key followed by
    // the suffix.
    void WriteReportHeader(std::string& text, const std::string& suffix) const;
    void WriteReportHeaderKeys(std::string& text, const std::string& prefix, const std::string& suffix) const;
    // The scheme of the first included test, else of the first test; -1 for an empty list.
    int FirstTestScheme() const;

    // The thirty common fields of a grid row, on the current line.
    void WriteReportRowCommon(std::string& table, int row, int block) const;
    // One table row: "n", "SpNum", the writer's values, the common and specimen fields, CR LF.
    // The record is the row's test, null for a statistics row.
    void WriteReportRow(std::string& table, int row, int block, const SeriesReportWriter& writer,
                        const TestResult_2* record) const;
    // Table 1 over every grid row below the titles: the included tests and the statistics rows.
    void WriteReportOneTable(std::string& table, const SeriesReportWriter& writer) const;
    // Tables 1 and 2 of the included tests, each closed by "|0:void:".
    void WriteReportTwoTables(std::string& table, const SeriesReportWriter& writer) const;

    // Mean, Min, Max, Sko, StDev, Cv, MeanStDev, MeanVar of a column, a line each.
    void WriteReportStatLines(std::string& table, const std::string& stem, const TestResultStrings& statistics,
                              int column) const;
    // The same eight fields behind the caller's prefix; without line ends they continue the
    // caller's line.
    void WriteReportStatLinesPrefixed(std::string& table, const std::string& stem, const TestResultStrings& statistics,
                                      int column, const std::string& prefix, bool lineEnds) const;
    // The writer's statistics stems over each of its specimen subsets, with the subset's suffix.
    void WriteReportSubsetStatistics(std::string& table, const SeriesReportWriter& writer) const;
    // The six unit lines of the test type's common descriptor.
    void WriteReportUnitNames(std::string& text) const;
    // A writer's own unit lines, the names from the test type's common descriptor.
    void WriteReportUnitLines(std::string& text, const std::vector<SeriesReportWriter::UnitLine>& lines) const;

    // The specimen fields of a row: "|" + block + ":" + key + suffix + ":" + the key's column in the
    // row. A null or empty suffix leaves the keys bare; only its first character counts.
    // The dispatch: the writer of the series' specimen-params kind; a kind without one writes nothing.
    void WriteReportRowSpecimen(const TestResultStrings& source, std::string& table, int row, int block) const;
    void WriteReportRowSpecimen(const TestResultStrings& source, std::string& table, int row, int block,
                                const char* suffix) const;
    // The per-kind writers that other writers call whatever the series' kind; each reads its own
    // kind's columns from the source it is given.
    void WriteReportRowPlasticTensionSpecimen(const TestResultStrings& source, std::string& table, int row,
                                              int block, const char* suffix) const;
    void WriteReportRowPlasticCompressionSpecimen(const TestResultStrings& source, std::string& table, int row,
                                                  int block, const char* suffix) const;
    void WriteReportRowPlasticCompressionParamsStrings(const TestResultStrings& source, std::string& table,
                                                       int row, int block, const char* suffix) const;
    void WriteReportRowPlasticBendingParamsStrings(const TestResultStrings& source, std::string& table, int row,
                                                   int block, const char* suffix) const;
    void WriteReportRowPlasticMethod24prSpecimen(const TestResultStrings& source, std::string& table, int row,
                                                 int block) const;
    void WriteReportRowAdhesiveShearSpecimen(const TestResultStrings& source, std::string& table, int row,
                                             int block) const;
    void WriteReportRowAdhesiveTensionSpecimen(const TestResultStrings& source, std::string& table, int row,
                                               int block) const;
    void WriteReportRowWidthSpecimen(const TestResultStrings& source, std::string& table, int row, int block) const;
    void WriteReportRowWLenSpecimen(const TestResultStrings& source, std::string& table, int row, int block) const;
    void WriteReportRowThicknessSpecimen(const TestResultStrings& source, std::string& table, int row,
                                         int block) const;

    // The specimen operations of the descriptors (table, row, block):
    // the series' kind on the specimen texts, without suffix;
    void WriteReportRowSeriesSpecimen(std::string& table, int row, int block) const;
    // the tension sizes before the test bare and with "0", then those after it with "k";
    void WriteReportRowTensionSpecimen(std::string& table, int row, int block) const;
    // the tension sizes before the test with "0";
    void WriteReportRowInitialPlasticTensionSpecimen(std::string& table, int row, int block) const;
    // the tension sizes before the test bare;
    void WriteReportRowPlasticTensionSpecimen(std::string& table, int row, int block) const;
    // the compression set bare, then with "0";
    void WriteReportRowCompressionSpecimen(std::string& table, int row, int block) const;
    // the compression set bare;
    void WriteReportRowPlasticCompressionParamsStrings(std::string& table, int row, int block) const;
    // the bending set bare.
    void WriteReportRowPlasticBendingParamsStrings(std::string& table, int row, int block) const;

    // "|0:" + key + ":" + the value every included test shares + CR LF, a line per key of the
    // series' kind; nothing for a kind without common values.
    void WriteReportCommonSpecimen(const SpecimenParamsStrings& source, std::string& text) const;
    // The eight statistics lines of each measured dimension of the series' kind, each stem the key
    // followed by the data suffix; nothing for a kind without them.
    void WriteReportSpecimenStatistics(const TestResultStrings& statistics, std::string& text,
                                       const std::string& suffix) const;

    // The steel-rope wire table: the grid's rows as the grid groups them, a line per wire group
    // with its counts, value lists and statistics, then the statistics and totals of all wires.
    void WriteReportResultsWireRopeGost3241(std::string& text) const;
    // The group's maximum forces (or forces and strengths) as blocks of numbered wires, block
    // after block down the lines, each line closed by "|EOL:". Nothing for blocks < 1.
    void WriteReportWireRopeGost3241FmaxList(std::string& text, TestResultList& group, int blocks) const;
    void WriteReportWireRopeGost3241FmaxSmaxList(std::string& text, TestResultList& group, int blocks) const;
    // The statistics lines of "Fmax" + suffix (column 0) and "smax" + suffix (column 1).
    void WriteReportWireRopeGost3241Statistics(std::string& text, const std::string& suffix,
                                               const TestResultStrings& statistics) const;

    // The forces of a peel test at its zone points, "F1", "F1n", "F2" ..., evaluated anew from its
    // data file with the settings stored there; nothing for an excluded or absent record, a file
    // that cannot be read or is of another kind, and a zone taken over all its points.
    void WriteReportPeelResistanceGost32315_1ZonePoints(std::string& table, int block,
                                                        const TestResult_2* record) const;

    // "|" + block + ":" + key + value, the value converted; key carries its own ":".
    static void AddField(std::string& text, int block, const std::string& key, const std::string& value);

private:
    // One table's pass over the grid rows.
    void WalkTable(std::string& table, int block, bool endAtLastRecord, const SeriesReportWriter& writer) const;
    std::string HeaderValue(int key) const;
    void WriteReportWireRopeGroupLine(std::string& text, int group, TestResultList& records) const;
    void WriteReportWireRopeGost3241List(std::string& text, TestResultList& group, int blocks,
                                         bool withStrength) const;

    // A copy: the source holds only references.
    const SeriesReportSource Source;
};
