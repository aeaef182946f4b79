#pragma once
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
