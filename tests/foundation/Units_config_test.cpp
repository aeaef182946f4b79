/*
 * Checks UnitsConfig, which holds a force unit index and a strength unit index under the [Units]
 * section of an ini file. Load with a null file keeps the current values. With a file it replaces
 * both fields, using 0 and 2 for any key that is missing, not a number, or outside the valid
 * range. Section and key names match regardless of letter case. Save writes both keys, and Reset
 * sets the same 0 and 2.
 */
#include "foundation/Units_config.h"

#include "foundation/Ini_file.h"
#include "support/Temp_ini_test.h"

#include <gtest/gtest.h>

namespace {

class UnitsConfigFile : public TempIniTest {};

} // namespace

TEST(UnitsConfig, LoadWithoutAFileChangesNothing)
{
    UnitsConfig units{3, 5};
    units.Load(nullptr);
    EXPECT_EQ(units.ForceUnit, 3);
    EXPECT_EQ(units.StrengthUnit, 5);
}

TEST_F(UnitsConfigFile, LoadReadsTheUnitsSection)
{
    struct Case {
        const char* Text;
        int Force;
        int Strength;
    };
    const Case cases[] = {
        {"", 0, 2},
        {"[Other]\nForceUnit=3\n", 0, 2},
        {"[Units]\nForceUnit=3\nStrengthUnit=4\n", 3, 4},
        {"[units]\nforceunit=5\n", 5, 2},
        {"[Units]\nForceUnit=6\nStrengthUnit=-1\n", 0, 2},
        {"[Units]\nForceUnit=кН\nStrengthUnit=6\n", 0, 6},
    };
    for (const Case& c : cases) {
        IniFile ini = IniWith(c.Text);
        // Start from values that differ from the defaults, so a case that keeps 0 and 2 proves
        // Load replaced them.
        UnitsConfig units{4, 0};
        units.Load(&ini);
        EXPECT_EQ(units.ForceUnit, c.Force) << c.Text;
        EXPECT_EQ(units.StrengthUnit, c.Strength) << c.Text;
    }
}

TEST_F(UnitsConfigFile, SaveWritesBothKeysAndLoadsBack)
{
    IniFile ini = IniWith("");
    UnitsConfig{3, 6}.Save(&ini);
    EXPECT_EQ(ini.ReadString("Units", "ForceUnit", ""), "3");
    EXPECT_EQ(ini.ReadString("Units", "StrengthUnit", ""), "6");
    UnitsConfig loaded;
    loaded.Load(&ini);
    EXPECT_EQ(loaded.ForceUnit, 3);
    EXPECT_EQ(loaded.StrengthUnit, 6);
    // Saving to a null file must simply do nothing.
    UnitsConfig{1, 1}.Save(nullptr);
}

TEST(UnitsConfig, ResetRestoresNewtonsAndMegapascals)
{
    UnitsConfig units{5, 0};
    units.Reset();
    EXPECT_EQ(units.ForceUnit, 0);
    EXPECT_EQ(units.StrengthUnit, 2);
}
