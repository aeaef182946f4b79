/*
 * Checks ScaleParams, which holds a minimum and a maximum bound for each of four axes (Power,
 * Elong, Strain, Time). Each bound keeps its text and the long double parsed from it, and each
 * axis also has an Auto flag. Load reads the Scale section of an IniFile and normalises what it
 * reads; Save writes it back. A fresh object has empty bounds with every flag on, and a Save
 * followed by a reload must give an equal object.
 */
#include "foundation/Scale_params.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Ini_file.h"
#include "support/Temp_ini_test.h"

namespace {

class ScaleParamsTest : public TempIniTest {};

}

TEST_F(ScaleParamsTest, ConstructionAndMissingSection)
{
    const ScaleParams fresh;
    for (const ScaleParams::Bound* b : {&fresh.PowerMin, &fresh.ElongMax, &fresh.StrainMin, &fresh.TimeMax}) {
        EXPECT_EQ(b->Text, "");
        EXPECT_EQ(b->Value, 0);
    }
    // The four flags are expected to total 4, one for each axis.
    EXPECT_EQ(fresh.PowerAuto + fresh.ElongAuto + fresh.StrainAuto + fresh.TimeAuto, 4);

    IniFile ini = IniWith("[Other]\nPowerMin=5\n");
    ScaleParams scale;
    scale.PowerMin = {"7", 7};
    scale.TimeAuto = 0;
    // The Scale section is missing, so Load must overwrite what was set here: every bound becomes
    // text "0" with value 0, and every flag comes back on.
    scale.Load(ini);
    for (const ScaleParams::Bound* b : {&scale.PowerMin, &scale.PowerMax, &scale.ElongMin, &scale.ElongMax,
                                        &scale.StrainMin, &scale.StrainMax, &scale.TimeMin, &scale.TimeMax}) {
        EXPECT_EQ(b->Text, "0");
        EXPECT_EQ(b->Value, 0);
    }
    EXPECT_EQ(scale.PowerAuto + scale.ElongAuto + scale.StrainAuto + scale.TimeAuto, 4);
}

TEST_F(ScaleParamsTest, LoadParsesFillsAndOrdersEachAxis)
{
    struct Case {
        const char* min;
        const char* max;
        int storedAuto;
        std::string minText;
        long double minValue;
        std::string maxText;
        long double maxValue;
        int autoScale;
    };
    // Each row is written to all four axes. An empty side copies the other. A comma or a dot
    // separates decimals, and the text is kept as written. Text that does not parse gives 0 and
    // here turns the flag on. A reversed pair is swapped, texts together with values. Equal bounds
    // keep the stored flag.
    const Case cases[] = {
        {"100", "", 0, "100", 100, "100", 100, 0},
        {"", "2,5", 0, "2,5", 2.5L, "2,5", 2.5L, 0},
        {"abc", "xyz", 0, "abc", 0, "xyz", 0, 1},
        {"60", "10", 0, "10", 10, "60", 60, 0},
        {"-1.5", "3,25", 0, "-1.5", -1.5L, "3,25", 3.25L, 0},
        {"5", "5", 1, "5", 5, "5", 5, 1},
    };
    const char* const axes[] = {"Power", "Elong", "Strain", "Time"};
    for (const Case& c : cases) {
        std::string text = "[Scale]\n";
        for (const char* axis : axes)
            text += std::string(axis) + "Min=" + c.min + "\n" + axis + "Max=" + c.max + "\n" + axis +
                    "Auto=" + std::to_string(c.storedAuto) + "\n";
        IniFile ini = IniWith(text);
        ScaleParams scale;
        scale.Load(ini);
        const std::string label = std::string(c.min) + " .. " + c.max;
        const ScaleParams::Bound* mins[] = {&scale.PowerMin, &scale.ElongMin, &scale.StrainMin, &scale.TimeMin};
        const ScaleParams::Bound* maxs[] = {&scale.PowerMax, &scale.ElongMax, &scale.StrainMax, &scale.TimeMax};
        const int autos[] = {scale.PowerAuto, scale.ElongAuto, scale.StrainAuto, scale.TimeAuto};
        for (int a = 0; a < 4; ++a) {
            EXPECT_EQ(mins[a]->Text, c.minText) << label << " " << axes[a];
            EXPECT_EQ(mins[a]->Value, c.minValue) << label << " " << axes[a];
            EXPECT_EQ(maxs[a]->Text, c.maxText) << label << " " << axes[a];
            EXPECT_EQ(maxs[a]->Value, c.maxValue) << label << " " << axes[a];
            EXPECT_EQ(autos[a], c.autoScale) << label << " " << axes[a];
        }
    }
}

TEST_F(ScaleParamsTest, SaveWritesTextsThenSwitchesAndReloadsEqual)
{
    ScaleParams scale;
    scale.PowerMin = {"0", 0};
    scale.PowerMax = {"5000", 5000};
    scale.ElongMin = {"-1,5", -1.5L};
    scale.ElongMax = {"10", 10};
    scale.StrainMin = {"0", 0};
    scale.StrainMax = {"0,2", 0.2L};
    scale.TimeMin = {"0", 0};
    scale.TimeMax = {"600", 600};
    scale.PowerAuto = 0;
    scale.TimeAuto = 0;
    {
        IniFile ini(path);
        scale.Save(ini);
        // UpdateFile writes to disk; the inner scope ends this IniFile, so the next one sees only
        // what was written.
        ASSERT_TRUE(ini.UpdateFile());
    }
    IniFile ini(path);
    // The bounds come first in axis order, min before max, then the four flags; Elong and Strain
    // keep their constructed flag of 1.
    EXPECT_EQ(ini.ReadSectionValues("Scale"),
              (std::vector<std::string>{"PowerMin=0", "PowerMax=5000", "ElongMin=-1,5", "ElongMax=10", "StrainMin=0",
                                        "StrainMax=0,2", "TimeMin=0", "TimeMax=600", "PowerAuto=0", "ElongAuto=1",
                                        "StrainAuto=1", "TimeAuto=0"}));
    ScaleParams loaded;
    loaded.Load(ini);
    // Parsing the saved texts must give back the same values, so the reloaded object compares
    // equal.
    EXPECT_EQ(loaded, scale);
}
