/*
 * Checks the tension key section that the report data writes after the common keys, for several
 * test-type ids. The fixture fills one tension result with a maximum, a break and measured values,
 * and each test reads them back through KeySet or AfterCommon, with KeysOf and ValueOf picking key
 * names and values out of the text. Tests change fixture state before each KeySet call, such as
 * the units flag, strain mode, chosen units or validity flags, because the text reflects the state
 * at that moment.
 */
#include <gtest/gtest.h>

#include "report/Test_report_data.h"
#include "support/Report_data_fixture.h"

namespace {

const std::vector<std::string> kTensionKeys = {
    "Fmax", "lmax", "Lmax", "smax", "dlmax", "emax", "amax", "dltmax", "dlpmax", "Fr",   "lr",  "Lr",  "sr", "str", "dlr",
    "er",   "L0r",  "ar",   "qr",   "dr",    "dltr", "dlpr", "Fy",     "Fyu",    "Fyl",  "sy",  "syu", "syl", "eo", "eowou",
    "Fyo",  "syo",  "dly",  "ey",   "dlyu",  "eyu",  "dlyl", "eyl",    "dPdl",   "mod",  "E",   "R",   "kn",  "A"};

const std::vector<std::string> kUnitKeys = {"Fu", "su", "dlu", "au", "Eu", "mm2"};

// Returns the last n keys in order. n must not exceed keys.size(), and callers pass the count of
// own keys they expect.
std::vector<std::string> Tail(const std::vector<std::string>& keys, std::size_t n)
{
    return std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(n), keys.end());
}

struct TensionKeys : ReportDataFixture {
    TensionKeys()
    {
        // Mode 2 lets deformation keys such as lmax and lr carry values. With mode 0 they print a
        // dash, as DeformationGateAndStrengthUnitToken shows.
        config.StrainMeasMode = 2;
        TensionResult& r = result.Tension;
        r.MaxPointValid = true;
        // Tick 100 is matched against StrainStopPoint.Tick later. The third and fourth fields come
        // back as Lmax 12,500 and lmax 3,250.
        r.MaxPoint = {100, 1234.5f, 12.5f, 3.25f};
        result.BreakPointSet = true;
        result.BreakPoint = {150, 1000.25f, 20.0f, 5.5f};
        r.StressAtMax.Set(456.78f);
        r.ElongAtMax.Set(3.25f);
        r.RelElongAtMax.Set(6.5f);
        r.ElongAtBreak.Set(5.5f);
        r.RelElongAtBreak.Set(11.0f);
        r.AreaReduction.Set(45.678f);
        r.Modulus.Set(205000.0f);
        r.AnisotropyR.Set(1.2345f);
        r.TangentSlope.Set(1.23456f);
        r.PlasticNonUniformity.Set(0.123456f);
        r.TensionParams.YieldPlasticOffset.Text = "0,2";
        r.TensionParams.YieldPlasticOffset.Parse();
        // The typed L0 of 50 plus the 5.5 break elongation matches the L0r value 55,5 expected
        // below.
        Type(specimen.PlasticTensionParams.L0, "50");
    }
};

}  // namespace

TEST_F(TensionKeys, KeyOrderOfEverySet)
{
    struct Case {
        int id;
        std::vector<std::string> own;
        std::size_t before;  // lines between the common keys and the own keys
    };
    // compr keeps the order of kTensionKeys but drops the ten listed keys, which leaves 34.
    std::vector<std::string> compr;
    for (const std::string& k : kTensionKeys)
        if (k != "amax" && k != "str" && k != "L0r" && k != "ar" && k != "qr" && k != "dr" && k != "mod" && k != "R" &&
            k != "kn" && k != "A")
            compr.push_back(k);
    // For id 8, before is 14 + 14 + 6 = 34, so together with the 44 tension keys the section holds
    // 78 keys.
    const Case cases[] = {
        {8, kTensionKeys, 14 + 14 + 6},
        {43, kTensionKeys, 14 + 14 + 4 + 6},
        {95, compr, 16 + 6},
        {83, {"Fmax", "lmax", "Lmax", "smax", "dlmax", "emax", "Fr", "lr", "Lr", "sr", "dlr", "er"}, 4 + 6},
        {106, {"Fmax", "amax", "Fr", "ar"}, 3 + 6},
        {26, {"Fmax"}, 6},
        {30, {"Fmax", "amax"}, 2},
        {28, {"Fmax", "dlr", "er"}, 4},
        {17, {"Fmax", "smax", "emax"}, 14},
        {22, {"Fmax"}, 14},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> keys = KeysOf(AfterCommon(c.id));
        EXPECT_EQ(Tail(keys, c.own.size()), c.own) << c.id;
        EXPECT_EQ(keys.size(), c.before + c.own.size()) << c.id;
        // Where before ends in the six unit keys, they sit right before the own keys. Ids 17 and
        // 22 have 14 other lines there, and ids 30 and 28 have fewer than six.
        if (c.before >= 6 && c.id != 30 && c.id != 28 && c.id != 17 && c.id != 22) {
            EXPECT_EQ(std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(c.own.size() + 6),
                                               keys.end() - static_cast<std::ptrdiff_t>(c.own.size())),
                      kUnitKeys)
                << c.id;
        }
    }
    // For id 8, index 14 is the first key of the second 14-line block. For id 43, index 28 follows
    // both 14-line blocks.
    EXPECT_EQ(KeysOf(AfterCommon(8))[14], "Shapek");
    EXPECT_EQ(KeysOf(AfterCommon(43))[28], "b1");
}

TEST_F(TensionKeys, ValuesWithUnitsOnAndOff)
{
    struct Case {
        const char* key;
        const char* on;
        const char* off;
    };
    // The expected values show the rounding for each key, always with a comma separator: smax
    // 456.78 becomes 456,8, qr 45.678 becomes 45,68, R 1.2345 becomes 1,235. eowou has no unit
    // even with units on.
    const Case cases[] = {
        {"Fmax", "1234,5 Н", "1234,5"},   {"lmax", "3,250 мм", "3,250"},    {"Lmax", "12,500 мм", "12,500"},
        {"smax", "456,8 МПа", "456,8"},  {"dlmax", "3,250 мм", "3,250"},   {"emax", "6,5 %", "6,5"},
        {"amax", "-", "-"},              {"Fr", "1000,3 Н", "1000,3"},   {"lr", "5,500 мм", "5,500"},
        {"dlr", "5,500 мм", "5,500"},    {"L0r", "55,5 мм", "55,5"},       {"qr", "45,68 %", "45,68"},
        {"eo", "0,2 %", "0,2"},          {"eowou", "0,2", "0,2"},          {"mod", "205000 МПа", "205000"},
        {"E", "205000 МПа", "205000"},   {"R", "1,235", "1,235"},          {"A", "0,1235 %", "0,1235"},
        {"dPdl", "1,235 Н/мм", "1,235"},
    };
    // KeySet is called again after each change of units, so each pass sees the current flag.
    for (bool on : {true, false}) {
        units = on;
        const std::string text = KeySet(8);
        for (const Case& c : cases)
            EXPECT_EQ(ValueOf(text, c.key), on ? c.on : c.off) << c.key << on;
    }
}

TEST_F(TensionKeys, DeformationGateAndStrengthUnitToken)
{
    // With mode 0, lmax and lr (and dlr for id 28) give a dash, while Lmax keeps its value.
    config.StrainMeasMode = 0;
    std::string text = KeySet(8);
    EXPECT_EQ(ValueOf(text, "lmax"), "-");
    EXPECT_EQ(ValueOf(text, "lr"), "-");
    EXPECT_EQ(ValueOf(text, "Lmax"), "12,500 мм");
    EXPECT_EQ(ValueOf(KeySet(28), "dlr"), "-");
    config.StrainMeasMode = 2;
    // A stop at tick 100 keeps lmax, whose point lies at tick 100. It hides lr and dlr, because
    // the break is at tick 150.
    result.StrainStopPointSet = true;
    result.StrainStopPoint.Tick = 100;  // the maximum lies on it, the break after it
    text = KeySet(8);
    EXPECT_EQ(ValueOf(text, "lmax"), "3,250 мм");
    EXPECT_EQ(ValueOf(text, "lr"), "-");
    EXPECT_EQ(ValueOf(KeySet(28), "dlr"), "-");

    // With these chosen units the stress value is converted and the ² is written as the
    // Unicode(178) token. The su unit line names the new unit, and E still equals mod.
    resultUnits.ApplyUnits(UnitsConfig{0, 4});
    text = KeySet(8);
    EXPECT_EQ(ValueOf(text, "smax"), "46,61 кгс/ммUnicode(178)");
    EXPECT_NE(text.find(Lines({"su:кгс/мм²"})), std::string::npos);
    EXPECT_EQ(ValueOf(text, "E"), ValueOf(text, "mod"));
}

TEST_F(TensionKeys, FixedFormsKeepTheirUnits)
{
    // Ids 17 and 22 print units even with units off. Id 17 also rounds smax to whole units, 457
    // instead of 456,8.
    units = false;
    EXPECT_EQ(ValueOf(KeySet(17), "Fmax"), "1234,5 Н");
    EXPECT_EQ(ValueOf(KeySet(17), "smax"), "457 МПа");
    EXPECT_EQ(ValueOf(KeySet(17), "emax"), "6,5 %");
    EXPECT_EQ(ValueOf(KeySet(22), "Fmax"), "1234,5 Н");
    // Clearing a validity flag turns the matching values into a dash, for Fmax and for both
    // yield-offset keys.
    result.Tension.MaxPointValid = false;
    EXPECT_EQ(ValueOf(KeySet(22), "Fmax"), "-");
    result.Tension.TensionParams.YieldPlasticOffset.Valid = false;
    EXPECT_EQ(ValueOf(KeySet(8), "eo"), "-");
    EXPECT_EQ(ValueOf(KeySet(8), "eowou"), "-");
}

TEST_F(TensionKeys, AMillionNewtonsWithoutAnExponent)
{
    // 2500000 must print as plain digits in both the fixed form and the general form.
    result.Tension.MaxPoint.Force = 2500000.0f;
    EXPECT_EQ(ValueOf(KeySet(17), "Fmax"), "2500000 Н");
    EXPECT_EQ(ValueOf(KeySet(8), "Fmax"), "2500000 Н");
}
