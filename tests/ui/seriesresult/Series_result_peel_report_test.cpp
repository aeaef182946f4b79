#include <gtest/gtest.h>

#include <string>

#include "kinds/Statistics_families.h"
#include "measure/Start_test_config.h"
#include "measure/Test_data.h"
#include "platform/Cp1251.h"
#include "results/files/Test_data_file.h"
#include "ui/seriesresult/Series_fixture.h"

// The peel report through the series window: the series opened from its file, the grid refreshed,
// each test's zone forces read again from its data file.

using namespace series_fixture;

namespace {

// A roofing tear test (101) 50 mm wide, its results as the calculation stored them and its data
// file written beside the series: a point per tick 0..30 at 1 mm a tick and 100 + 10·tick N, the
// zone from 10 to 90 % of the travel at five points; broken at tick 20 when breakTick is 20.
TestResult_2 PeelWindowEntry(const std::string& path, int specimenNum, int breakTick, double startTime)
{
    TestResult_2 e = Entry(path, specimenNum, startTime);
    e.StartConfig.TestTypeId = 101;
    e.StartConfig.ModelIndex = -1;
    e.Result.TestType = 101;
    e.SpecimenParams.WidthParams.Width.Text = "50";
    e.SpecimenParams.Parse();
    PeelResistanceGost32315_1Result& r = e.Result.PeelResistanceGost32315_1;
    r.MaxForcePoint.Set(TestPoint_2{20, 300.0f, 20.0f, 0.0f});
    r.MaxForcePerWidth.Set(6.0f);
    r.ZonePointCount.Set(5);
    r.ZoneDuration.Set(1.6f);
    r.ZoneDisplacement.Set(16.0f);
    r.ZoneMinForce.Set(120.0f);
    r.ZoneMinPerWidth.Set(2.4f);
    r.ZoneMeanForce.Set(200.0f);
    r.ZoneMeanPerWidth.Set(4.0f);
    r.ZoneMaxForce.Set(280.0f);
    r.ZoneMaxPerWidth.Set(5.6f);
    r.Params.BrDiscPntsNum = {true, "0", 0};
    r.Params.BeginDiscard = {true, "10", 10};
    r.Params.EndDiscard = {true, "10", 10};
    r.Params.Points = {true, "5", 5};
    r.Params.AllPoints = false;

    StartTestConfig config;
    config.TestTypeId = 101;
    config.Version = 21;
    TestData data;
    for (uint32_t t = 0; t <= 30; ++t)
        data.AddPoint(TestPoint_2{t, 100.0f + 10.0f * t, 1.0f * t, 0.0f});
    if (breakTick >= 0) {
        const TestPoint_2 breakPoint = data.GetPoints()[static_cast<std::size_t>(breakTick)];
        e.Result.SetBreakPoint(&breakPoint);
    }
    TestDataFile file;
    EXPECT_TRUE(file.Create(path) && file.WriteHeader(e.SpecimenParams, config, e.Result) && file.WriteAllPoints(data))
        << path;
    return e;
}

// The value of key in the first row of the block, "<none>" without one.
std::string PeelRowValue(const std::string& text, const std::string& row, const std::string& key)
{
    const std::size_t at = text.find(row);
    const std::size_t from = at == std::string::npos ? at : text.find(key, at);
    if (from == std::string::npos)
        return "<none>";
    const std::size_t start = from + key.size();
    return text.substr(start, text.find_first_of("|\r", start) - start);
}

}  // namespace

// A series copied from Windows: the second test's stored path is of that machine. Both rows carry
// all eleven values and, between "afrmax" and the common fields, the forces at the zone points.
TEST_F(SeriesWindowTest, PeelReportCarriesEveryValueAndTheZoneForcesOfEachTest)
{
    RegisterStatisticsFamilies();
    const std::string series = dir.File("серия 5.ser");
    TestResult_2 second = PeelWindowEntry(dir.File("p2.dat"), 2, -1, 45000.6);
    second.FileName = "C:\\Испытания\\Кровля\\p2.dat";
    SeriesParameters header = Header(5);
    header.TestTypeId = 101;
    header.ModelIndex = -1;
    WriteSeries(series, header, {PeelWindowEntry(dir.File("p1.dat"), 1, 20, 45000.5), second});
    form.OpenSeriesAndSelect(series, "", true);

    std::string text;
    form.WriteReportResultTables(101, text);
    text = Cp1251ToUtf8(text);
    const char* const keys[] = {"Fmax", "amax", "pfr", "tfr", "Lfr", "Ffrmin", "afrmin", "Ffravg", "afravg",
                                "Ffrmax", "afrmax"};
    for (const std::string block : {"1", "2"}) {
        for (const std::string number : {"1", "2"}) {
            const std::string row = "|" + block + ":n:" + number + "|";
            for (const char* key : keys)
                EXPECT_NE(PeelRowValue(text, row, "|" + block + ":" + key + ":"), "") << row << key;
        }
        // Test 1 broke at 20 mm: the zone from 2 to 18 mm; test 2 ends at its last point, 30 mm.
        const std::string first = "|" + block + ":n:1|";
        const std::size_t rowOne = text.find(first);
        ASSERT_NE(rowOne, std::string::npos);
        const std::size_t zone = text.find("|" + block + ":F1:", rowOne);
        ASSERT_NE(zone, std::string::npos);
        EXPECT_LT(text.find("|" + block + ":afrmax:", rowOne), zone);
        EXPECT_LT(zone, text.find("|" + block + ":TestType:", rowOne));
        EXPECT_EQ(PeelRowValue(text, first, "|" + block + ":F1:"), "120,0");
        EXPECT_EQ(PeelRowValue(text, first, "|" + block + ":F5n:"), "280,0");
        const std::string second = "|" + block + ":n:2|";
        EXPECT_EQ(PeelRowValue(text, second, "|" + block + ":F1:"), "130,0");
        EXPECT_EQ(PeelRowValue(text, second, "|" + block + ":F5:"), "370,0");
        EXPECT_EQ(PeelRowValue(text, second, "|" + block + ":F6:"), "<none>");
    }

    form.miResultsGridWithUnitsClick();
    text.clear();
    form.WriteReportResultTables(101, text);
    text = Cp1251ToUtf8(text);
    EXPECT_EQ(PeelRowValue(text, "|2:n:1|", "|2:F3:"), "200,0 Н");
    EXPECT_EQ(PeelRowValue(text, "|2:n:1|", "|2:F3n:"), "200,0");
}
