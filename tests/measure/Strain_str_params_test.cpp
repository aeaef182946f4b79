/*
 * Checks the text-entry forms of the strain and elongation settings. Coefficient texts parse with
 * either a comma or a point. Validate returns the number of the first rule that fails against a
 * CorvelParams unit. Save and Load keep the texts as typed, and Assign copies the parsed values
 * into the plain StrainParams and ElongParams.
 */
#include "measure/Strain_str_params.h"

#include <gtest/gtest.h>

#include "link/Corvel_params.h"
#include "foundation/Ini_file.h"
#include "link/Elong_params.h"
#include "link/Elong_str_params.h"
#include "measure/Strain_params.h"
#include "support/Temp_dir.h"

// A unit whose model has only counter 0, and one with counters 0..2.
static CorvelParams Unit(int maxEncoder)
{
    CorvelParams unit;
    // The EXPECT makes a case fail at once if these arguments stop giving the wanted MaxEncoder.
    unit.Set(UnitTypeCorvelIm, maxEncoder == 0 ? 17 : 0, 40);
    EXPECT_EQ(unit.MaxEncoder(), maxEncoder);
    return unit;
}

TEST(StrainStrParams, ValidateCodes)
{
    struct Case { int mode, type, enc, enc1, enc2; const char *k, *k1, *k2; int maxEncoder; int code; };
    // Mode -1 or 4 gives 1, and modes 0, 1 and 3 need nothing more. Mode 2 needs a sensor type
    // (2). Type 0 then needs an encoder the unit has (3) and a readable StrainK (6). Type 1 checks
    // EncoderNum1 (4) and EncoderNum2 against MaxEncoder (5), then StrainK1 (7) and StrainK2 (8).
    // Type 2 needs none of these.
    const Case cases[] = {
        {-1, -1, -1, -1, -1, "", "", "", 2, 1},
        {4, 0, 0, 0, 0, "1", "1", "1", 2, 1},
        {1, -1, -1, -1, -1, "", "", "", 2, 0},
        {3, -1, -1, -1, -1, "", "", "", 2, 0},
        {0, -1, -1, -1, -1, "", "", "", 2, 0},
        {2, -1, 0, 0, 0, "1", "1", "1", 2, 2},
        {2, 2, -1, -1, -1, "", "", "", 2, 0},
        {2, 0, 2, -1, -1, "1", "", "", 0, 3},
        {2, 0, 0, -1, -1, "один", "", "", 0, 6},
        {2, 0, 0, -1, -1, "0,5", "", "", 0, 0},
        {2, 1, 0, 1, 3, "", "1", "1", 2, 5},
        {2, 1, 0, -1, 2, "", "1", "1", 2, 4},
        {2, 1, 0, 1, 2, "", "x", "1", 2, 7},
        {2, 1, 0, 1, 2, "", "1", "", 2, 8},
        {2, 1, 0, 1, 2, "", "1", "2.5", 2, 0},
    };
    for (const Case& c : cases) {
        StrainStrParams p;
        p.StrainMeasMode = c.mode;
        p.StrainSensorType = c.type;
        p.EncoderNum = c.enc;
        p.EncoderNum1 = c.enc1;
        p.EncoderNum2 = c.enc2;
        p.StrainK.Text = c.k;
        p.StrainK1.Text = c.k1;
        p.StrainK2.Text = c.k2;
        p.ParseCoefficients();
        EXPECT_EQ(p.Validate(Unit(c.maxEncoder)), c.code) << c.mode << "/" << c.type << "/" << c.k << c.k1 << c.k2;
    }
}

TEST(StrainStrParams, ParseCoefficientsAttemptsAllThree)
{
    StrainStrParams p;
    p.StrainK.Text = "1,5";
    p.StrainK1.Text = "2.5";
    // It returns false because StrainK2 is empty, yet K and K1 are still parsed; parsing does not
    // stop at the first failure.
    EXPECT_FALSE(p.ParseCoefficients());
    EXPECT_TRUE(p.StrainK.Valid);
    EXPECT_TRUE(p.StrainK1.Valid);
    EXPECT_EQ(p.StrainK1.Value, 2.5L);
    EXPECT_FALSE(p.StrainK2.Valid);
}

TEST(StrainStrParams, SectionRoundTripAndPlainCopy)
{
    TempDir dir;
    IniFile ini(dir.File("s.ini"));
    StrainStrParams empty;
    empty.Load(ini);
    // An empty file loads the unset mode, which fails the first rule.
    EXPECT_EQ(empty.Validate(Unit(2)), 1);

    StrainStrParams p;
    p.StrainMeasMode = 2;
    p.StrainSensorType = 1;
    p.RasterStrainSensorName = "Растр";
    p.Raster2StrainSensorName = "Два растра";
    p.EncoderNum = 0;
    p.EncoderNum1 = 1;
    p.EncoderNum2 = 2;
    p.StrainK.Text = "1";
    p.StrainK1.Text = "0.25";
    p.StrainK2.Text = "0,5";
    p.Save(ini);
    ASSERT_TRUE(ini.UpdateFile());
    IniFile reread(dir.File("s.ini"));
    StrainStrParams back;
    back.Load(reread);
    EXPECT_EQ(back.StrainMeasMode, 2);
    EXPECT_EQ(back.StrainSensorType, 1);
    EXPECT_EQ(back.Raster2StrainSensorName, "Два растра");
    EXPECT_EQ(back.EncoderNum2, 2);
    EXPECT_EQ(back.StrainK1.Text, "0.25");
    EXPECT_EQ(back.Validate(Unit(2)), 0);

    StrainParams plain;
    EXPECT_EQ(plain.StrainMeasMode, -1);
    plain.Assign(back);
    EXPECT_EQ(plain.EncoderNum1, 1);
    EXPECT_TRUE(plain.StrainK2Valid);
    // Assign turns the comma text 0,5 into 0.5 and copies its validity flag.
    EXPECT_EQ(plain.StrainK2, 0.5L);
    EXPECT_EQ(plain.StrainK1, 0.25L);
}

TEST(ElongStrParams, ValidateAndRoundTrip)
{
    TempDir dir;
    IniFile ini(dir.File("e.ini"));
    ElongStrParams e;
    e.Load(ini);
    EXPECT_EQ(e.Validate(Unit(2)), 1);
    e.EncoderNum = 0;
    // With an encoder chosen, the empty ElongK is the next rule to fail, giving code 2.
    EXPECT_EQ(e.Validate(Unit(2)), 2);
    for (const char* text : {"1,5", "1.5"}) {
        e.ElongK.Text = text;
        EXPECT_TRUE(e.ParseK());
        EXPECT_EQ(e.ElongK.Value, 1.5L);
        EXPECT_EQ(e.Validate(Unit(2)), 0);
    }
    e.Save(ini);
    ElongStrParams back;
    // Reading back from the same IniFile object, before any UpdateFile, returns the last text
    // written: 1.5 with a point.
    back.Load(ini);
    EXPECT_EQ(back.EncoderNum, 0);
    EXPECT_EQ(back.ElongK.Text, "1.5");
    ElongParams plain;
    plain.Assign(back);
    EXPECT_TRUE(plain.ElongKValid);
    EXPECT_EQ(plain.ElongK, 1.5L);
}
