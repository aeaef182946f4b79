#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kinds/Statistics_families.h"
#include "platform/Cp1251.h"
#include "support/File_bytes.h"
#include "support/Recording_document_opener.h"
#include "ui/seriesresult/Series_fixture.h"

using namespace series_fixture;

namespace {

constexpr int kWoodBending = 86;

// A laminated-wood bending test: its cutting direction, face position and maximum force.
TestResult_2 WoodBendingEntry(const std::string& fileName, int number, int dir, int pos, float fmax)
{
    TestResult_2 e = Entry(fileName, number, 46000.5 + number / 1440.0, 5000);
    e.StartConfig.TestTypeId = kWoodBending;
    e.StartConfig.ModelIndex = 0;
    e.SpecimenParams.Common.SpecimenDir = dir;
    e.SpecimenParams.Common.SpecimenPos = pos;
    e.Result.TestType = kWoodBending;
    e.Result.LaminatedWoodBendingGost9625.MaxForcePoint.Set({10, fmax, 1, 1});
    return e;
}

// An open series of five bending tests of the user type "Изгиб фанеры", with its default template
// naming statistics of the whole series and of subsets.
struct WoodReportFlowTest : SeriesWindowTest {
    WoodReportFlowTest()
    {
        RegisterStatisticsFamilies();
        SeriesParameters header;
        header.SeriesNum = 7;
        header.TestTypeId = kWoodBending;
        header.ModelIndex = 0;
        header.Name = "Изгиб фанеры";
        header.WorkSpeed = {true, "10", 10};
        WriteSeries(series, header,
                    {WoodBendingEntry("1.dat", 1, 1, 1, 1500), WoodBendingEntry("2.dat", 2, 1, 2, 1300),
                     WoodBendingEntry("3.dat", 3, 2, 1, 1100), WoodBendingEntry("4.dat", 4, 2, 2, 900),
                     WoodBendingEntry("5.dat", 5, 2, 2, 700)});
        form.OpenSeriesAndSelect(series, "", true);
        std::filesystem::create_directories(dir.File("Template"));
        WriteFileBytes(dir.File("Template/Серия. Изгиб фанеры.rtf"),
                       "#NumOfTests#;#FmaxMean#;#FmaxAlMean#;#FmaxAcMean#;#FmaxUpMean#;#FmaxDownMean#;"
                       "#FmaxAcDownMean#;#FmaxAcDownMax#;#FmaxAlUpMin#");
    }

    const std::string series = dir.File("серия 7.ser");
    const std::string report = dir.File("серия 7.rtf");
    RecordingDocumentOpener opener;
};

}  // namespace

// The subset statistics are made by the report itself: a test excluded after the grid was last
// filled is out of every subset it belongs to.
TEST_F(WoodReportFlowTest, TheReportRecomputesTheSubsetStatisticsItWrites)
{
    ScriptedMessageBoxes boxes;
    ASSERT_EQ(form.WorkingList.GetCount(), 5);
    form.WorkingList.SetExcluded(4, true);
    form.miSeriesReportClick();
    // Whole series 1500, 1300, 1100, 900: 1200. Along 1500, 1300; across 1100, 900; face up 1500,
    // 1100; face down 1300, 900; across face down 900 alone; along face up 1500 alone.
    EXPECT_EQ(ReadFileBytes(report), "4;1200,0;1400,0;1000,0;1300,0;1100,0;900,0;900,0;1500,0");
    EXPECT_EQ(opener.opened, std::vector<std::string>{report});
}
