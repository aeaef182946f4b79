/*
 * Exercises the string form of the creep settings, where each field keeps its typed Text and,
 * after Parse, a Valid flag and a Value. Validate returns 0 or the code of the first bad field.
 * GetParams turns the parsed fields into the numeric CreepTestParams, and Format rewrites the
 * texts from the values. Save and Load, plus their per-user-test-type variants, move the texts
 * through an INI section. Parse must run after any text change, because Validate and GetParams
 * read the parsed values.
 */
#include "drive/procedures/Creep_test_str_params.h"

#include "drive/procedures/Creep_test_params.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "support/Temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Settings that pass Validate with a force target (quantity 0): force 100 held for one day, rise
// 600 s, deviation 2, speed 10. MaxStrengthHold stays empty because only a stress target checks
// it.
CreepTestStrParams Good()
{
    CreepTestStrParams s;
    s.CreepQuantity = 0;
    s.RiseDays.Text = "0";
    s.RiseTime.Text = "600";
    s.MaxForceHold.Text = "100";
    s.MaxStrengthHold.Text = "";
    s.MaxForceHoldDays.Text = "1";
    s.MaxForceHoldTime.Text = "0";
    s.ValueDev.Text = "2";
    s.MaxSpeed.Text = "10";
    s.Parse();
    return s;
}

TEST(CreepTestStrParamsTest, ValidateReportsTheFirstBadField)
{
    // Each case sets either intField or realField, which picks an integer or a real field through
    // a member pointer. When both are null, only the quantity changes.
    struct Case { const char* what; int quantity; IntParam CreepTestStrParams::*intField; ExtendedParam CreepTestStrParams::*realField;
                  const char* text; int result; };
    using S = CreepTestStrParams;
    // Each case starts from Good and spoils one thing. The codes run from 1 to 9 in field order.
    // The paired cases fix the bounds: rise days up to 999, times of day from 0 to 86399 s, a
    // deviation no higher than 100 and not negative (written with a decimal comma), and a speed
    // above 0.
    for (const Case& c : {
             Case{"good", 0, nullptr, nullptr, "", 0},
             Case{"no quantity", -1, nullptr, nullptr, "", 1},
             Case{"quantity 2", 2, nullptr, nullptr, "", 1},
             Case{"rise days 1000", 0, &S::RiseDays, nullptr, "1000", 2},
             Case{"rise days 999", 0, &S::RiseDays, nullptr, "999", 0},
             Case{"rise time negative", 0, &S::RiseTime, nullptr, "-1", 3},
             Case{"rise time 86400", 0, &S::RiseTime, nullptr, "86400", 3},
             Case{"force 0", 0, nullptr, &S::MaxForceHold, "0", 4},
             Case{"force missing", 0, nullptr, &S::MaxForceHold, "", 4},
             Case{"stress target ignores the force", 1, nullptr, &S::MaxForceHold, "", 5},
             Case{"hold days", 0, &S::MaxForceHoldDays, nullptr, "a", 6},
             Case{"hold time 86400", 0, &S::MaxForceHoldTime, nullptr, "86400", 7},
             Case{"hold time 86399", 0, &S::MaxForceHoldTime, nullptr, "86399", 0},
             Case{"deviation 100", 0, nullptr, &S::ValueDev, "100", 0},
             Case{"deviation 100,1", 0, nullptr, &S::ValueDev, "100,1", 8},
             Case{"deviation negative", 0, nullptr, &S::ValueDev, "-0,1", 8},
             Case{"speed 0", 0, nullptr, &S::MaxSpeed, "0", 9},
         }) {
        CreepTestStrParams s = Good();
        s.CreepQuantity = c.quantity;
        if (c.intField)
            (s.*c.intField).Text = c.text;
        if (c.realField)
            (s.*c.realField).Text = c.text;
        s.Parse();
        EXPECT_EQ(s.Validate(), c.result) << c.what;
    }
    // With quantity 1 an empty force is skipped, and Good's empty MaxStrengthHold gives code 5.
    // Once that field holds a value, the same stress target passes.
    CreepTestStrParams stress = Good();
    stress.CreepQuantity = 1;
    stress.MaxStrengthHold.Text = "5";
    stress.Parse();
    EXPECT_EQ(stress.Validate(), 0);
}

TEST(CreepTestStrParamsTest, GetParamsJoinsDaysAndSecondsAndAreaTurnsStressIntoForce)
{
    CreepTestStrParams s = Good();
    s.RiseDays.Text = "1";
    s.RiseTime.Text = "3600";
    s.MaxStrengthHold.Text = "5";
    s.HoldAlways = true;
    s.Parse();
    CreepTestParams p;
    p.WorkSpeed = 7;
    p.Direction = 2;
    s.GetParams(p);
    // The rise is days × 86400 plus the seconds: 1 × 86400 + 3600 = 90000. The hold is Good's one
    // day plus 0 s.
    EXPECT_EQ(p.RiseSeconds, 86400 + 3600);
    EXPECT_EQ(p.HoldSeconds, 86400);
    EXPECT_EQ(p.MaxForceHold, 100);
    EXPECT_EQ(p.ValueDev, 2);
    EXPECT_EQ(p.MaxSpeed, 10);
    EXPECT_TRUE(p.HoldAlways);
    EXPECT_EQ(p.WorkSpeed, 7);  // left to the work thread
    EXPECT_EQ(p.Direction, 2);

    // ApplySpecimenArea only acts with quantity 1, where it replaces MaxForceHold by the area ×
    // the parsed MaxStrengthHold.
    p.ApplySpecimenArea(20);
    EXPECT_EQ(p.MaxForceHold, 100);  // force target: the area is ignored
    p.CreepQuantity = 1;
    p.ApplySpecimenArea(20);
    EXPECT_EQ(p.MaxForceHold, 100);  // 20 mm² × 5 MPa
    // Each call recomputes from the stress, not from the previous force: 30 × 5 = 150.
    p.ApplySpecimenArea(30);
    EXPECT_EQ(p.MaxForceHold, 150);

    s.RiseDays.Value = 2000000000;  // unvalidated input must not overflow
    s.GetParams(p);
    // 2000000000 × 86400 is beyond int, and GetParams clamps the rise to the largest int instead
    // of wrapping.
    EXPECT_EQ(p.RiseSeconds, 2147483647);
}

TEST(CreepTestStrParamsTest, FormatWritesValidValuesBackAndEmptiesTheRest)
{
    CreepTestStrParams s = Good();
    s.RiseDays.Text = "01";
    s.RiseTime.Text = " 3600";
    s.ValueDev.Text = "2,50";
    s.MaxSpeed.Text = "zz";
    s.Parse();
    // Format rewrites each valid text from its value, which drops leading zeros, spaces and
    // trailing decimal zeros. It empties every text that did not parse, such as "zz" or the empty
    // MaxStrengthHold.
    s.Format();
    EXPECT_EQ(s.RiseDays.Text, "1");
    EXPECT_EQ(s.RiseTime.Text, "3600");
    EXPECT_EQ(s.ValueDev.Text, "2,5");
    EXPECT_EQ(s.MaxSpeed.Text, "");
    EXPECT_EQ(s.MaxStrengthHold.Text, "");
}

TEST(CreepTestStrParamsTest, SaveAndLoadThroughASection)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    CreepTestStrParams s = Good();
    s.HoldAlways = true;
    // Save writes under the section name passed in, and Load must read from that same name.
    s.Save(ini, "CreepTensionTestParams");
    EXPECT_EQ(ini.ReadString("CreepTensionTestParams", "MaxForceHold", "?"), "100");
    CreepTestStrParams back;
    back.Load(ini, "CreepTensionTestParams");
    EXPECT_EQ(back.CreepQuantity, 0);
    EXPECT_TRUE(back.HoldAlways);
    EXPECT_EQ(back.RiseTime.Value, 600);
    EXPECT_EQ(back.Validate(), 0);

    // Loading from a section that was never written leaves the defaults: quantity -1 and invalid
    // fields.
    CreepTestStrParams missing;
    missing.Load(ini, "CreepCompressionTestParams");
    EXPECT_EQ(missing.CreepQuantity, -1);
    EXPECT_FALSE(missing.MaxSpeed.Valid);
}

TEST(CreepTestStrParamsTest, PerUserTestTypeOnlyForTheSealantType)
{
    TempDir dir;
    IniFile ini(dir.File("main.ini"));
    // stored says whether SaveForUserTestType writes the "CreepTestParams <name>" section. The
    // cases show that it writes only for model index 69 with a non-empty name, and with action 2
    // only when force is true.
    struct Case { const char* what; const char* name; int modelIndex; int action; bool force; bool stored; };
    for (const Case& c : {
             Case{"sealant type", "Герметик", 69, 1, false, true},
             Case{"another type", "Сталь", 10, 1, false, false},
             Case{"constant values not forced", "Герметик", 69, 2, false, false},
             Case{"constant values forced", "Герметик", 69, 2, true, true},
             Case{"no name", "", 69, 1, true, false},
         }) {
        // The INI is cleared for each case, so a section left by an earlier case cannot make
        // SectionExists pass.
        ini.Clear();
        UserTestTypeList types;
        UserTestType3 type;
        type.Name = c.name;
        type.ModelIndex = c.modelIndex;
        type.TestParamsAction = c.action;
        types.Add(type);
        types.CurrIndex = 0;
        Good().SaveForUserTestType(&ini, types, c.force);
        EXPECT_EQ(ini.SectionExists(std::string("CreepTestParams ") + c.name), c.stored) << c.what;

        // When the save was skipped, a section is written directly. The load below then tests its
        // own rule rather than just a missing section.
        if (!c.stored)
            Good().Save(ini, std::string("CreepTestParams ") + c.name);
        CreepTestStrParams loaded = Good();
        loaded.LoadForUserTestType(&ini, types);
        // LoadForUserTestType only reads for model index 69 with a name. Otherwise it resets to
        // the defaults, which is why CreepQuantity drops from Good's 0 to -1 even though a section
        // exists.
        const bool read = c.modelIndex == 69 && *c.name;
        EXPECT_EQ(loaded.MaxForceHold.Valid, read) << c.what;
        EXPECT_EQ(loaded.CreepQuantity, read ? 0 : -1) << c.what;
    }
    CreepTestStrParams s = Good();
    UserTestTypeList none;
    // Without an INI the load still resets, and the forced save must not fail.
    s.LoadForUserTestType(nullptr, none);
    EXPECT_EQ(s.CreepQuantity, -1);
    s.SaveForUserTestType(nullptr, none, true);
}

}  // namespace
