/*
 * Checks how an analyzer settings record makes its values usable and resets them, how the
 * parameter set maps model indexes to records and stays apart from the ini file, and how a string
 * of force ranges yields the range nearest a force. The range functions are called on the type, so
 * each Parse replaces the ranges the later calls see.
 */
#include "measure/Ext_analyzer_list.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/Ini_file.h"
#include "measure/Ext_analyzer_force_sensors.h"
#include "measure/Ext_analyzer_params.h"

namespace {

// An unset value is replaced whatever it holds, so "nothing set" with code 7 and step 5 gives code
// 0 and step 0.001. A set step is clamped to 0.0001..0.001, and a negative or NaN step lands on
// the lower end. Both steps get the same input and must come out equal.
TEST(ExtAnalyzerList, NormalizeMakesEveryValueUsable)
{
    struct Case {
        const char* name;
        bool codeSet;
        int code;
        bool stepSet;
        float step;
        int expectedCode;
        float expectedStep;
    };
    const Case cases[] = {
        {"nothing set", false, 7, false, 5.0f, 0, 0.001f},
        {"negative code", true, -3, true, 0.0005f, 0, 0.0005f},
        {"code kept", true, 12, true, 0.0001f, 12, 0.0001f},
        {"step below the range", true, 0, true, 0.00005f, 0, 0.0001f},
        {"step above the range", true, 0, true, 0.002f, 0, 0.001f},
        {"step at the top", true, 0, true, 0.001f, 0, 0.001f},
        {"negative step", true, 0, true, -1.0f, 0, 0.0001f},
        {"step not a number", true, 0, true, std::nanf(""), 0, 0.0001f},
    };
    for (const Case& c : cases) {
        // A new record for each case, so one case's result cannot carry over into the next.
        ExtAnalyzerList r;
        r.AnalyzerCode.Valid = c.codeSet;
        r.AnalyzerCode.Value = c.code;
        r.DisplacementStep.Valid = c.stepSet;
        r.DisplacementStep.Value = c.step;
        r.StrainStep.Valid = c.stepSet;
        r.StrainStep.Value = c.step;
        r.Normalize();
        EXPECT_TRUE(r.AnalyzerCode.Valid) << c.name;
        EXPECT_EQ(r.AnalyzerCode.Value, c.expectedCode) << c.name;
        EXPECT_TRUE(r.DisplacementStep.Valid) << c.name;
        EXPECT_EQ(r.DisplacementStep.Value, c.expectedStep) << c.name;
        EXPECT_TRUE(r.StrainStep.Valid) << c.name;
        EXPECT_EQ(r.StrainStep.Value, c.expectedStep) << c.name;
    }
}

// Normalize runs first so that every Valid flag is true; the checks then show that SetDefaults
// clears the flags again, not only the text fields and values.
TEST(ExtAnalyzerList, SetDefaultsClearsEveryField)
{
    ExtAnalyzerList r;
    r.SelectByMaterial = true;
    r.ProgramDir = "dir";
    r.ProgramFile = "a.exe";
    r.ForceRanges = "10000";
    r.RubberProgramFile = "r.exe";
    r.AnalyzerCode.Text = "3";
    r.Normalize();
    r.SetDefaults();
    EXPECT_FALSE(r.SelectByMaterial);
    EXPECT_EQ(r.ProgramDir, "");
    EXPECT_EQ(r.ProgramFile, "");
    EXPECT_EQ(r.ForceRanges, "");
    EXPECT_EQ(r.RubberProgramFile, "");
    EXPECT_EQ(r.AnalyzerCode.Text, "");
    EXPECT_FALSE(r.AnalyzerCode.Valid);
    EXPECT_FALSE(r.DisplacementStep.Valid);
    EXPECT_EQ(r.StrainStep.Value, 0);
}

TEST(ExtAnalyzerParams, RecordsByModelIndex)
{
    ExtAnalyzerParams params;
    // Twelve model indexes that have a record. Giving each record a distinct code and reading them
    // all back afterwards shows that no two indexes share a record.
    const int withRecord[] = {23, 1, 24, 25, 26, 27, 28, 29, 30, 31, 32, 38};
    for (int i = 0; i < 12; ++i) {
        ExtAnalyzerList* record = params.GetForTestType(withRecord[i]);
        ASSERT_NE(record, nullptr) << withRecord[i];
        record->AnalyzerCode.Value = i + 1;
    }
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(params.GetForTestType(withRecord[i])->AnalyzerCode.Value, i + 1) << withRecord[i];
    // Neighbours of the indexes with a record and values below 0 and past the end all give
    // nullptr.
    for (int none : {-1, 0, 2, 22, 33, 37, 39, 103, 104})
        EXPECT_EQ(params.GetForTestType(none), nullptr) << none;
}

// After Load the ProgramFile written under ExtAnalyzer reaches no record, and after Save the key
// still holds what was written there. The loop covers indexes 0 to 103 and skips those without a
// record.
TEST(ExtAnalyzerParams, TheIniFileNeitherFillsNorReceivesTheRecords)
{
    IniFile ini("");
    ini.WriteString("ExtAnalyzer", "ProgramFile", "a.exe");
    ExtAnalyzerParams params;
    params.Load(ini);
    params.Save(ini);
    for (int index = 0; index < 104; ++index) {
        const ExtAnalyzerList* record = params.GetForTestType(index);
        if (record != nullptr) {
            EXPECT_EQ(record->ProgramFile, "") << index;
        }
    }
    EXPECT_EQ(ini.ReadString("ExtAnalyzer", "ProgramFile", ""), "a.exe");
}

TEST(ExtAnalyzerForceSensors, NearestRange)
{
    ASSERT_TRUE(ExtAnalyzerForceSensors::Parse("500; 1000;5000"));
    // 800 is 200 from 1000 and 300 from 500, so index 1; 750 is 250 from both, and the first range
    // wins.
    EXPECT_EQ(ExtAnalyzerForceSensors::NearestIndex(800), 1);
    EXPECT_EQ(ExtAnalyzerForceSensors::NearestIndex(750), 0);
    EXPECT_EQ(ExtAnalyzerForceSensors::NearestIndex(-100), 0);
    EXPECT_EQ(ExtAnalyzerForceSensors::NearestIndex(1e9L), 2);
    EXPECT_EQ(ExtAnalyzerForceSensors::RangeAt(2), 5000);
    // RangeAt past either end gives 1, not a range.
    EXPECT_EQ(ExtAnalyzerForceSensors::RangeAt(3), 1);
    EXPECT_EQ(ExtAnalyzerForceSensors::RangeAt(-1), 1);

    ASSERT_TRUE(ExtAnalyzerForceSensors::Parse("10000"));
    EXPECT_EQ(ExtAnalyzerForceSensors::NearestIndex(1), 0);
    EXPECT_EQ(ExtAnalyzerForceSensors::RangeAt(1), 1);

    std::string many;
    for (int i = 1; i <= 300; ++i)
        many += (i > 1 ? ";" : "") + std::to_string(i);
    ASSERT_TRUE(ExtAnalyzerForceSensors::Parse(many));
    EXPECT_EQ(ExtAnalyzerForceSensors::NearestIndex(3), 2);
    // With 300 ranges the index never goes above 254, even for 299.
    EXPECT_EQ(ExtAnalyzerForceSensors::NearestIndex(299), 254);

    EXPECT_FALSE(ExtAnalyzerForceSensors::Parse("абв"));
    // A failed Parse leaves no ranges: NearestIndex gives 255 and RangeAt gives 1.
    EXPECT_EQ(ExtAnalyzerForceSensors::NearestIndex(800), 255);
    EXPECT_EQ(ExtAnalyzerForceSensors::RangeAt(0), 1);
}

}  // namespace
