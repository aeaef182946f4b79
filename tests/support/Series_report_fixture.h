#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/Control_state_store.h"
#include "foundation/Test_result_strings.h"
#include "foundation/Test_result_units.h"
#include "foundation/Text_grid.h"
#include "link/Test_point_round.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Diameter_and_specimen_mark_result_filter_list.h"
#include "results/statistics/Plastic_bending_specimen_params_strings.h"
#include "results/statistics/Plastic_compression_specimen_params_strings.h"
#include "results/statistics/Plastic_tension_specimen_params_strings.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Size_column_strings.h"
#include "results/statistics/Test_result_list.h"
#include "results/statistics/Test_result_num_list.h"
#include "series/Common_test_result_strings.h"
#include "series/Series_report_data.h"

// The series window's side of a report, filled by hand in each test: every store the report
// frame reads, and the frame's texts over them.
struct SeriesReportStores {
    TestResultList list;
    CommonTestResultStrings common;
    TextGrid grid;
    TestResultStrings results;
    TestResultStrings statistics;
    // The statistics of the eight specimen subsets, handed to the frame when withSubsets is set.
    std::array<TestResultStrings, 8> subsets;
    bool withSubsets = false;
    SeriesParameters params;
    TestResultUnits units;
    bool withUnits = false;
    ControlStateStore controls;
    std::string seriesFile = "серия.ser";
    std::string machName = "РМ-50";
    std::string company = "Лаборатория";
    std::string picture;
    SpecimenParamsStrings specimen;
    SpecimenParamsStrings specimenStatistics;
    PlasticTensionSpecimenParamsStrings plasticTension[2];
    PlasticCompressionSpecimenParamsStrings plasticCompression;
    PlasticBendingSpecimenParamsStrings plasticBending;
    TestResultNumList rowMap;
    DiameterAndSpecimenMarkResultFilterList filters;
    TestPointRound rounding;

    // Results column c holds "R<c>.<row>" in each of the grid's rows, row 0 empty; statistics
    // column c holds "S<c>.<k>" in rows 0..7.
    void SetTexts(int columns);

    SeriesReportSource Source() const;
    SeriesReportData Data() const { return SeriesReportData(Source()); }
    std::string Header(const std::string& suffix = "") const;
    // The thirty common fields of a grid row as the frame writes them for every table.
    std::string Common(int row, int block) const;
    // The result tables of the type, which becomes the series' type first.
    std::string Report(int id);
};

struct SeriesReportFixture : ::testing::Test, SeriesReportStores {};

// The eight statistics in the order of the statistics rows.
extern const char* const kSeriesReportStatNames[8];

// The keys of the thirty common fields of a table row, in the order written.
extern const char* const kSeriesReportCommonKeys[30];

// The thirty common fields of a row whose common texts are empty.
std::string SeriesReportEmptyCommon(int block);

// The eight lines of a stem over statistics column c of the fixture filled as "S<c>.<k>"; over a
// subset the suffix follows the stem and stands in the values in place of "S".
std::string SeriesReportStatLines(const std::string& stem, int column, const std::string& suffix = "");

// The eight lines of each "key:column" item behind the suffix, the value of row k
// letter + k + "c" + column (empty without a letter).
std::string SeriesReportItemStatLines(const std::string& items, const std::string& suffix,
                                      const std::string& letter);

// "|" + block + ":" + key + suffix + ":" + value for each "key:column" item; "#" in the value
// stands for the item's column.
std::string SeriesReportItemFields(const std::string& items, int block, const std::string& suffix,
                                   const std::string& value);

// Column c of the texts takes the c-th list of row texts (row 0 first).
void SeriesReportSetColumns(TestResultStrings& strings, const std::vector<std::vector<std::string>>& columns);

bool SeriesReportStartsWith(const std::string& text, const std::string& start);
bool SeriesReportEndsWith(const std::string& text, const std::string& end);

// How often the part stands in the text.
std::size_t SeriesReportCount(const std::string& text, const std::string& part);
