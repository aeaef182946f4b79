/*
 * Shared helpers for the series window tests. Entry builds a series entry of the compression test
 * type with a fixed start configuration, and Header builds matching series parameters. WriteSeries
 * stores both through CreateSeriesFile and fails the test on a bad report. FileNames lists the
 * entries' file names, and SeriesWindowTest wires a TSeriesResultForm to a recording view and a
 * temporary program folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Message_box_service.h"
#include "results/files/Series_file_flows.h"
#include "results/records/Test_result_2.h"
#include "results/statistics/Series_parameters.h"
#include "results/statistics/Test_result_list.h"
#include "support/Scripted_message_boxes.h"
#include "support/Series_window_stand_in.h"
#include "support/Temp_dir.h"
#include "ui/seriesresult/Series_result_form.h"

namespace series_fixture {

constexpr int kCompression = 9;  // a test type with series statistics

// A compression test as a series entry.
inline TestResult_2 Entry(const std::string& fileName, int specimenNum = 1, double startTime = 45000.5,
                          long double forceRange = 1000, bool excluded = false)
{
    TestResult_2 e;
    e.Version = 21;
    e.FileName = fileName;
    e.Excluded = excluded;
    StartTestConfig_2& c = e.StartConfig;
    c.TestTypeId = kCompression;
    c.ModelIndex = 1;
    c.Configuration = 2;
    c.WorkSpeed = 5;
    c.SavePeriod = 100;
    c.DeviceCountPeriod = 50;
    c.ForceSensorNominal = forceRange;
    c.StrainMeasMode = 0;
    c.StartTime = startTime;
    // The test lasts 0.01 after its start time.
    c.EndTime = startTime + 0.01;
    // Zero or less leaves the specimen number unset; the chart tests use 0 for such an entry.
    if (specimenNum > 0)
        e.SpecimenParams.Common.SpecimenNum = {true, std::to_string(specimenNum), specimenNum};
    e.Result.TestType = kCompression;
    return e;
}

inline SeriesParameters Header(int seriesNum = 4)
{
    SeriesParameters p;
    p.SeriesNum = seriesNum;
    p.Configuration = 2;
    p.TestTypeId = kCompression;
    p.ModelIndex = 1;
    p.Operator = "Петров";
    p.Material = "Бетон";
    return p;
}

// A series file of version 7 with the header and the entries in this order.
inline void WriteSeries(const std::string& path, const SeriesParameters& header, const std::vector<TestResult_2>& entries)
{
    TestResultList list;
    for (const TestResult_2& e : entries)
        list.AddAsStored(e);
    const SeriesFileReport report = CreateSeriesFile(path, header, list);
    // ASSERT returns only from this helper, so a caller goes on after a failed write unless it
    // checks for a fatal failure itself.
    ASSERT_TRUE(report.Ok()) << report.Message();
}

inline std::vector<std::string> FileNames(const TestResultList& list)
{
    std::vector<std::string> names;
    for (const TestResult_2& e : list)
        names.push_back(e.FileName);
    return names;
}

// The series window with its view stand-in and a program folder of its own.
struct SeriesWindowTest : ::testing::Test {
    // Members are built in declaration order (dir, view, form), so both exist when the body hands
    // them to the form; the folder path ends in a slash.
    SeriesWindowTest()
    {
        form.View = &view;
        form.ProgramFolder = dir.Path().string() + "/";
    }

    TempDir dir;
    SeriesViewStandIn view;
    TSeriesResultForm form;
};

}  // namespace series_fixture
