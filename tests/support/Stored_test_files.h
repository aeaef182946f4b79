#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "results/files/Series_results_file.h"
#include "results/files/Series_results_file_header.h"
#include "results/files/Test_data_file.h"
#include "results/records/Test_result.h"
#include "results/records/Test_result_2.h"
#include "results/test_specimens/All_specimen_params.h"

// A test data file as read back: its header's three records and its points.
struct StoredTest {
    AllSpecimenParams Specimen;
    StartTestConfig Config;
    TestResult Result;
    TestData Data;
};

// Makes the specimen a round compression specimen 20 high and 10 across, of the numbers given.
inline void MakeCompressionSpecimen(AllSpecimenParams& specimen, int specimenNum, int seriesNum)
{
    specimen.Common.SpecimenNum.Text = std::to_string(specimenNum);
    specimen.Common.SeriesNum.Text = std::to_string(seriesNum);
    specimen.PlasticCompressionParams.SpecimenShape = 1;
    specimen.PlasticCompressionParams.H0.Text = "20";
    specimen.PlasticCompressionParams.RoundShape.Diameter.Text = "10";
    specimen.Parse();
}

// A compression test (id 9) of specimen 7 in the series given, with points at ticks 1..count of
// force 10 t, displacement 0.01 t and strain 0.02 t.
inline StoredTest CompressionTest(uint32_t count, int version = 21, int seriesNum = 3)
{
    StoredTest test;
    MakeCompressionSpecimen(test.Specimen, 7, seriesNum);
    test.Config.TestTypeId = 9;
    test.Config.Version = static_cast<uint8_t>(version);
    for (uint32_t t = 1; t <= count; ++t)
        test.Data.AddPoint(TestPoint_2{t, 10.0f * t, 0.01f * t, 0.02f * t});
    return test;
}

// Writes a new data file at path: the header's three records, then the points.
inline void WriteTestFile(const std::string& path, const AllSpecimenParams& specimen, const StartTestConfig& config,
                          const TestResult& result, const TestData& data)
{
    TestDataFile file;
    ASSERT_TRUE(file.Create(path)) << path;
    ASSERT_TRUE(file.WriteHeader(specimen, config, result));
    ASSERT_TRUE(file.WriteAllPoints(data));
}

inline void WriteStoredTest(const std::string& path, const StoredTest& test)
{
    WriteTestFile(path, test.Specimen, test.Config, test.Result, test.Data);
}

// Reads the header and the points of the data file at path into the records given.
inline void ReadTestFile(const std::string& path, AllSpecimenParams& specimen, StartTestConfig& config,
                         TestResult& result, TestData& data)
{
    TestDataFile file;
    EXPECT_TRUE(file.Open(path, true, false)) << path;
    EXPECT_TRUE(file.ReadHeader(specimen, config, result));
    EXPECT_TRUE(file.ReadPoints(data));
}

inline StoredTest ReadStoredTest(const std::string& path)
{
    StoredTest back;
    ReadTestFile(path, back.Specimen, back.Config, back.Result, back.Data);
    return back;
}

inline std::vector<TestPoint_2> StoredPoints(const std::string& path)
{
    const StoredTest back = ReadStoredTest(path);
    return std::vector<TestPoint_2>(back.Data.GetPoints().begin(), back.Data.GetPoints().end());
}

// The entries of a series file as stored, repeated names too.
inline std::vector<TestResult_2> StoredSeriesEntries(const std::string& path)
{
    SeriesResultsFile file;
    SeriesResultsFileHeader header;
    std::vector<TestResult_2> out;
    EXPECT_TRUE(file.Open(path, true, false));
    EXPECT_TRUE(file.ReadHeader(header));
    EXPECT_TRUE(file.SeekToEntries());
    int64_t left = 0;
    while (file.Remaining(left) && left > 0) {
        TestResult_2 entry;
        if (!file.ReadEntry(entry))
            break;
        out.push_back(entry);
    }
    return out;
}
