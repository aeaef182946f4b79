/*
 * Checks how ProjectConfig loads from and saves to an IniFile, using the TempIniTest fixture's
 * path and its IniWith helper, which builds an ini from given text. Load reads the debug section
 * and the IdentParams section. It clamps the numeric settings, and the identification fields
 * depend on the unit type and firmware. Save writes the switches, file name and identification
 * back, and a second Load reads the same values again.
 */
#include "link/Project_config.h"

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "support/Temp_ini_test.h"

namespace {

class ProjectConfigTest : public TempIniTest {};

TEST_F(ProjectConfigTest, MissingFileGivesDefaults)
{
    const IniFile ini(path);
    ProjectConfig config;
    config.Load(&ini);
    EXPECT_FALSE(config.IsDebug());
    EXPECT_FALSE(config.UseRezFile());
    EXPECT_EQ(config.AddClosePoints, 0);
    EXPECT_EQ(config.DebugReadPeriod, 0);
    EXPECT_EQ(config.DebugFileName, "debug_sample.rez");
    EXPECT_EQ(config.Ident.GetIdentCode(), 0);
    // Load(nullptr) leaves the default-constructed state, so the file name stays empty. A missing
    // file, by contrast, fills in "debug_sample.rez".
    ProjectConfig untouched;
    untouched.Load(nullptr);
    EXPECT_EQ(untouched.DebugFileName, "");
}

TEST_F(ProjectConfigTest, NumbersAreClamped)
{
    struct Case { const char* closePoints; const char* period; int expectedPoints; int expectedPeriod; };
    // Close points are clamped into 0..1000 and the read period into 0..100. So 5000 becomes 1000,
    // 250 becomes 100, and negatives become 0.
    const Case cases[] = {{"5000", "250", 1000, 100}, {"-3", "-5", 0, 0}, {"7", "40", 7, 40}};
    for (const auto& c : cases) {
        const IniFile ini = IniWith(std::string("[Отладка]\nПри испытании добавлять близкие точки=") +
                                        c.closePoints + "\nПериод чтения точек измерения при отладке=" +
                                        c.period + "\n");
        ProjectConfig config;
        config.Load(&ini);
        EXPECT_EQ(config.AddClosePoints, c.expectedPoints);
        EXPECT_EQ(config.DebugReadPeriod, c.expectedPeriod);
    }
}

TEST_F(ProjectConfigTest, EitherSimulationSwitchMeansDebug)
{
    struct Case { const char* text; bool noPort; bool withPort; };
    // The with-port switch counts as on for the value 2 as well as 1. DebugMode always mirrors
    // IsDebug.
    const Case cases[] = {
        {"[Отладка]\nОтладка. COM-порт не используется=1\n", true, false},
        {"[Отладка]\nОтладка. COM-порт используется=2\n", false, true},
        {"[Отладка]\nОтладка. COM-порт используется=0\n", false, false},
    };
    for (const auto& c : cases) {
        const IniFile ini = IniWith(c.text);
        ProjectConfig config;
        config.Load(&ini);
        EXPECT_EQ(config.IsDebugNoPort(), c.noPort);
        EXPECT_EQ(config.IsDebugWithPort(), c.withPort);
        EXPECT_EQ(config.IsDebug(), c.noPort || c.withPort);
        EXPECT_EQ(config.DebugMode(), config.IsDebug());
    }
}

TEST_F(ProjectConfigTest, IdentificationOfTheSimulatedUnit)
{
    // Register values are written in decimal: 4134 is 0x1026 and 33554 is 0x8312.
    const IniFile ini = IniWith("[IdentParams]\nIdentCodeReg=4\nHwSwVersionReg=4134\nSerialNumReg=33554\n"
                                "ModelReg=16\n");
    ProjectConfig config;
    config.Load(&ini);
    EXPECT_EQ(config.Ident.GetIdentCode(), 4);
    EXPECT_EQ(config.Ident.GetVersion(), 0x1026);
    EXPECT_EQ(config.Ident.GetSerialNum(), 0x8312);
    EXPECT_EQ(config.Ident.GetModel(), 16);

    // Type 1 before firmware 32 has no model register: the configured model is not taken.
    const IniFile old = IniWith("[IdentParams]\nIdentCodeReg=1\nHwSwVersionReg=31\nModelReg=17\n");
    // The same object is reloaded. The type-1 entry with firmware 31 leaves the model at 0 even
    // though ModelReg is 17.
    config.Load(&old);
    EXPECT_EQ(config.Ident.GetModel(), 0);
}

TEST_F(ProjectConfigTest, SaveKeepsTheReplaySwitchAsItWas)
{
    IniFile ini = IniWith("[Отладка]\nИспользовать rez-файл для отладки=1\n");
    ProjectConfig config;
    config.Load(&ini);
    // Clearing UseRezFileOn does not change the replay key that Save writes, which stays 1. The
    // port switches, the file name and the serial number are written from the fields.
    config.UseRezFileOn = false;
    config.DebugWithPortOn = true;
    config.DebugFileName = "test1.dat";
    config.Ident.SerialNum = 0xFFFF;
    config.Save(&ini);
    EXPECT_EQ(ini.ReadString("Отладка", "Использовать rez-файл для отладки", ""), "1");
    EXPECT_EQ(ini.ReadString("Отладка", "Отладка. COM-порт используется", ""), "1");
    EXPECT_EQ(ini.ReadString("Отладка", "Отладка. COM-порт не используется", ""), "0");
    EXPECT_EQ(ini.ReadString("Отладка", "rez-файл для отладки", ""), "test1.dat");
    // The serial number 0xFFFF is stored as the decimal text 65535.
    EXPECT_EQ(ini.ReadString("IdentParams", "SerialNumReg", ""), "65535");
    ProjectConfig back;
    back.Load(&ini);
    EXPECT_TRUE(back.UseRezFile());
    EXPECT_TRUE(back.IsDebugWithPort());
    EXPECT_EQ(back.DebugFileName, "test1.dat");
}

}
