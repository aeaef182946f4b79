#include "foundation/Test_config.h"

#include <fstream>

#include <gtest/gtest.h>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "support/Temp_dir.h"

namespace {

constexpr int TensionType = 8;      // "Растяжение"
constexpr int CompressionType = 9;  // "Сжатие"

class TestConfigTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.File("kestrovale.ini");

    IniFile IniWith(const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
        return IniFile(path);
    }
};

}

TEST_F(TestConfigTest, FileWithoutOptionsGivesReadDefaults)
{
    IniFile ini(path);
    TestConfig cfg;
    cfg.Load(ini);
    EXPECT_EQ(cfg.TemplateSubDir, "Template");
    EXPECT_EQ(cfg.TemplateWithPictureSubDir, "Template/с рисунками испытаний");
    EXPECT_EQ(cfg.TestType, -1);
    EXPECT_EQ(cfg.DriveType, -1);
    EXPECT_EQ(cfg.Zone, -1);
    EXPECT_EQ(cfg.ChartView, -1);
    EXPECT_EQ(cfg.SavePeriod, 100);
    EXPECT_EQ(cfg.DeviceCountPeriod, 100);
    EXPECT_TRUE(cfg.WriteIdenticalTp);
    EXPECT_EQ(cfg.StopTimeCycle.Text, "1000");
    EXPECT_EQ(cfg.NullSpeedTimeForStop.Text, "1");
    EXPECT_EQ(cfg.Speed, "1");
    EXPECT_EQ(cfg.WorkSpeed.Text, "1");
    EXPECT_EQ(cfg.BeforeSpeed.Text, "1");
    EXPECT_EQ(cfg.BeforePower.Text, "1");
    EXPECT_EQ(cfg.BackPowerSpeed.Text, "0");
    EXPECT_EQ(cfg.BackPowerLim.Text, "0");
    EXPECT_EQ(cfg.GrDist.Text, "");
    EXPECT_EQ(cfg.MainFormName, TestConfig::DefaultMainFormName());
}

TEST_F(TestConfigTest, LoadReadsKeysRegardlessOfCaseAndKeepsRunTimeMembers)
{
    IniFile ini = IniWith("[OPTIONS]\r\n"
                          "testtype=45\r\nZone=1\r\nReversor=1\r\nSavePeriod=200\r\n"
                          "WorkSpeed=12,5\r\nMainFormName=Машина\r\nRezSubDir=Данные\\2024\r\n"
                          "WriteIdenticalTp=0\r\nShowGrDist=1\r\n");
    TestConfig cfg;
    cfg.ReturnTarget = 42;
    cfg.IsContinuation = true;
    cfg.WorkSpeed.Value = 3;
    cfg.Load(ini);
    EXPECT_EQ(cfg.TestType, 45);
    EXPECT_EQ(cfg.Zone, 1);
    EXPECT_TRUE(cfg.Reversor);
    EXPECT_EQ(cfg.SavePeriod, 200);
    EXPECT_EQ(cfg.WorkSpeed.Text, "12,5");
    EXPECT_EQ(cfg.WorkSpeed.Value, 3); // texts only; parsing belongs to the editors
    EXPECT_EQ(cfg.MainFormName, "Машина");
    EXPECT_EQ(cfg.RezSubDir, "Данные/2024");
    EXPECT_FALSE(cfg.WriteIdenticalTp);
    EXPECT_TRUE(cfg.ShowGrDist);
    EXPECT_EQ(cfg.ReturnTarget, 42);
    EXPECT_TRUE(cfg.IsContinuation);
}

TEST_F(TestConfigTest, GroupingByTestTypeAndSeriesStartsOff)
{
    IniFile ini = IniWith("[Options]\nGroupByTestTypeAndSeries=1\n");
    TestConfig cfg;
    cfg.Load(ini);
    EXPECT_FALSE(cfg.GroupByTestTypeAndSeries);
    cfg.Save(ini);
    EXPECT_EQ(ini.ReadString("Options", "GroupByTestTypeAndSeries", ""), "0");
}

TEST_F(TestConfigTest, SaveWritesEveryKeyInOrder)
{
    IniFile ini(path);
    TestConfig cfg;
    cfg.Load(ini);
    cfg.TestType = 9;
    cfg.Reversor = true;
    cfg.GrDist.Text = "50,0";
    cfg.Save(ini);
    ASSERT_TRUE(ini.UpdateFile());
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              "[Options]\r\n"
              "RezSubDir=\r\n"
              "TemplateSubDir=Template\r\n"
              "TemplateWithPictureSubDir=Template/с рисунками испытаний\r\n"
              "MainFormName=" + std::string(TestConfig::DefaultMainFormName()) + "\r\n"
              "HelpDoc=\r\n"
              "HelpPdf=\r\n"
              "ShowAboutFormOnStart=0\r\n"
              "ReportWithPicture=0\r\n"
              "SeriesReportWithPicture=0\r\n"
              "TestType=9\r\n"
              "DriveType=-1\r\n"
              "Speed=1\r\n"
              "WorkSpeed=1\r\n"
              "GrDist=50,0\r\n"
              "SavePeriod=100\r\n"
              "DeviceCountPeriod=100\r\n"
              "Reversor=1\r\n"
              "Zone=-1\r\n"
              "BeforeSpeed=1\r\n"
              "BeforePower=1\r\n"
              "BeforeStop=0\r\n"
              "ChartView=-1\r\n"
              "BackPowerSpeed=0\r\n"
              "BackPowerLim=0\r\n"
              "AutoReturn=0\r\n"
              "NullSpeedTimeForStop=1\r\n"
              "StopTimeCycle=1000\r\n"
              "CloseQuery=0\r\n"
              "WriteIdenticalTp=1\r\n"
              "GroupByProdDate=0\r\n"
              "GroupByTestTypeAndSeries=0\r\n"
              "ShowGrDist=0\r\n"
              "\r\n");
}

TEST_F(TestConfigTest, PerTypeSectionsRoundTripAndNeedAnIniObject)
{
    IniFile ini(path);
    TestConfig cfg;
    cfg.WorkSpeed.Text = "5";
    cfg.GrDist.Text = "80";
    cfg.Reversor = true;
    cfg.BeforeSpeed.Text = "2";
    cfg.BeforePower.Text = "10";
    cfg.BeforeStop = 1;
    cfg.BackPowerSpeed.Text = "20";
    cfg.BackPowerLim.Text = "5";
    cfg.AutoReturn = 1;
    cfg.SaveTestParams(&ini, "TestParams Сталь");
    cfg.SaveReturnParams(&ini, "ReturnParams Сталь");
    EXPECT_EQ(ini.ReadSection("TestParams Сталь"),
              (std::vector<std::string>{"WorkSpeed", "GrDist", "Reversor", "BeforeSpeed", "BeforePower", "BeforeStop"}));
    EXPECT_EQ(ini.ReadSection("ReturnParams Сталь"),
              (std::vector<std::string>{"BackPowerSpeed", "BackPowerLim", "AutoReturn"}));

    TestConfig other;
    other.LoadTestParams(&ini, "testparams сталь");
    other.LoadReturnParams(&ini, "returnparams сталь");
    EXPECT_EQ(other.WorkSpeed.Text, "5");
    EXPECT_EQ(other.GrDist.Text, "80");
    EXPECT_TRUE(other.Reversor);
    EXPECT_EQ(other.BeforeSpeed.Text, "2");
    EXPECT_EQ(other.BeforePower.Text, "10");
    EXPECT_EQ(other.BeforeStop, 1);
    EXPECT_EQ(other.BackPowerSpeed.Text, "20");
    EXPECT_EQ(other.BackPowerLim.Text, "5");
    EXPECT_EQ(other.AutoReturn, 1);

    TestConfig untouched = other;
    untouched.LoadTestParams(nullptr, "TestParams Сталь");
    untouched.LoadReturnParams(&ini, "ReturnParams Нет");
    EXPECT_EQ(untouched.WorkSpeed.Text, "5");
    EXPECT_EQ(untouched.BackPowerSpeed.Text, "0"); // missing section: read defaults
    other.SaveTestParams(nullptr, "TestParams X");
    other.SaveReturnParams(nullptr, "ReturnParams X");
    EXPECT_FALSE(ini.SectionExists("TestParams X"));
}

TEST(TestConfigQueries, LoadingDirection)
{
    ASSERT_TRUE(IsTensionTestType(TensionType));
    ASSERT_TRUE(IsCompressionTestType(CompressionType));
    struct Case { int testType; bool reversor; int zone; int expected; };
    const Case cases[] = {
        {TensionType, false, 0, 2},     {TensionType, false, 1, 1},
        {TensionType, true, 0, 2},      {TensionType, true, 1, 1},
        {CompressionType, false, 0, 1}, {CompressionType, false, 1, 2},
        {CompressionType, true, 0, 2},  {CompressionType, true, 1, 1},
        {TensionType, false, -1, 0},    {CompressionType, true, 2, 0},
        {-1, false, 0, 0},              {115, false, 1, 0},
    };
    for (const Case& c : cases) {
        TestConfig cfg;
        cfg.TestType = c.testType;
        cfg.Reversor = c.reversor;
        cfg.Zone = c.zone;
        EXPECT_EQ(cfg.LoadingDirection(), c.expected) << c.testType << " " << c.reversor << " " << c.zone;
        EXPECT_EQ(cfg.Direction(), c.expected);
    }
}

TEST(TestConfigQueries, CompressionWithoutReversor)
{
    TestConfig cfg;
    cfg.TestType = CompressionType;
    EXPECT_TRUE(cfg.IsCompressionWithoutReversor());
    cfg.Reversor = true;
    EXPECT_TRUE(cfg.IsCompressionTest());
    EXPECT_FALSE(cfg.IsCompressionWithoutReversor());
    cfg.TestType = TensionType;
    cfg.Reversor = false;
    EXPECT_FALSE(cfg.IsCompressionWithoutReversor());
}

TEST(TestConfigQueries, ZoneAndStrainDirections)
{
    struct Case { int zone; int expected; };
    for (Case c : {Case{0, 2}, Case{1, 1}, Case{-1, 0}, Case{2, 0}}) {
        TestConfig cfg;
        cfg.Zone = c.zone;
        EXPECT_EQ(cfg.ZoneDirection(), c.expected) << c.zone;
    }
    EXPECT_EQ(TestConfig::StrainCountDirection(2), 1);
    EXPECT_EQ(TestConfig::StrainCountDirection(1), 0);
    EXPECT_EQ(TestConfig::StrainCountDirection(0), 0);
}

TEST(TestConfigQueries, AdcResolutionOfChannels)
{
    struct Case { int channel; int bits; int maxCode; };
    const Case cases[] = {{0, 17, 131071}, {1, 17, 131071}, {2, 17, 131071}, {3, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TestConfig::AdcBits(c.channel), c.bits) << c.channel;
        EXPECT_EQ(TestConfig::AdcMaxCode(c.channel), c.maxCode) << c.channel;
    }
}

TEST(TestConfigQueries, SavePeriodMustBeAMultipleOfTheUpdatePeriod)
{
    struct Case { int savePeriod; int period; bool expected; };
    const Case cases[] = {
        {100, 100, true}, {100, 40, false}, {100, 200, false}, {100, 50, true},
        {10000, 10, true}, {10010, 10, false}, {100, 0, false}, {100, -10, false}, {0, 10, false},
    };
    for (const Case& c : cases) {
        TestConfig cfg;
        cfg.SavePeriod = c.savePeriod;
        EXPECT_EQ(cfg.IsSavePeriodValid(c.period), c.expected) << c.savePeriod << " / " << c.period;
    }
}
