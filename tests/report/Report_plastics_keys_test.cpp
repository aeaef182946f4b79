/*
 * Checks the generic plastics key set shared by many test types, and several single-type sets. The
 * fixture fills one tension result with strain measurement on, so each test changes only what it
 * probes. kGenericKeys holds the nine value keys that end the generic set, which follow six unit
 * keys. Presence of area and length decides which stresses, elongations and the modulus get
 * values.
 */
#include <gtest/gtest.h>

#include "report/Test_report_data.h"
#include "support/Report_data_fixture.h"

namespace {

// Maximum at tick 10: 500 N and 2.5 mm. The break point is at tick 20 with 400 N. The strengths,
// elongations and modulus are set so every generic key has a source.
struct PlasticsKeys : ReportDataFixture {
    PlasticsKeys()
    {
        config.StrainMeasMode = 1;
        PlasticTensionResult& r = result.PlasticTension;
        r.MaxForcePoint.Set({10, 500.0f, 4.0f, 2.5f});
        r.StrengthAtMax.Set(25.0f);
        r.ElongAtMax.Set(5.0f);
        r.StrengthAtBreak.Set(20.0f);
        r.ElongAtBreak.Set(8.0f);
        r.Modulus.Set(2000.0f);
        result.BreakPointSet = true;
        result.BreakPoint = {20, 400.0f, 6.0f, 4.0f};
    }
};

const std::vector<std::string> kGenericKeys = {"Fmax", "smax", "dlmax", "emax", "Fr", "sr", "dlr", "er", "E"};

}  // namespace

TEST_F(PlasticsKeys, GenericSetOfEveryTestType)
{
    // endShape says whether the suffixed Shapek keys are written. area gates smax and sr, length
    // gates emax and er, and E needs both.
    struct Case {
        int id;
        bool endShape;
        bool area;
        bool length;
    };
    const Case cases[] = {
        {0, true, true, true},     {33, true, true, true},    {58, true, false, false},  {59, true, true, false},
        {60, true, true, false},   {61, true, true, false},   {62, true, true, false},   {63, true, true, true},
        {64, true, true, false},   {76, true, true, false},   {79, true, true, false},   {87, false, true, false},
        {88, false, true, false},  {91, false, true, false},  {92, false, true, false},  {98, false, false, true},
        {99, false, false, false}, {100, false, false, true}, {102, false, false, false}, {103, false, true, true},
        {104, false, true, false}, {105, false, true, false}, {108, true, true, false},  {109, true, true, true},
        {110, true, true, false},  {112, true, false, true},  {114, false, true, false},
    };
    for (const Case& c : cases) {
        const std::string after = AfterCommon(c.id);
        const std::vector<std::string> keys = KeysOf(after);
        // At least 15 keys are needed for the six unit keys and nine value keys that the slices
        // below read.
        ASSERT_GE(keys.size(), 15u) << c.id;
        EXPECT_EQ(std::vector<std::string>(keys.end() - 9, keys.end()), kGenericKeys) << c.id;
        EXPECT_EQ(std::vector<std::string>(keys.end() - 15, keys.end() - 9),
                  (std::vector<std::string>{"Fu", "su", "dlu", "au", "Eu", "mm2"}))
            << c.id;
        EXPECT_EQ(after.find("|0:Shapek:") != std::string::npos, c.endShape) << c.id;
        // Fmax and dlmax need neither area nor length, so they print the same for every type.
        EXPECT_EQ(ValueOf(after, "Fmax"), "500,0 Н") << c.id;
        EXPECT_EQ(ValueOf(after, "dlmax"), "2,500 мм") << c.id;
        EXPECT_EQ(ValueOf(after, "smax") != "-", c.area) << c.id;
        EXPECT_EQ(ValueOf(after, "sr") != "-", c.area) << c.id;
        EXPECT_EQ(ValueOf(after, "emax") != "-", c.length) << c.id;
        EXPECT_EQ(ValueOf(after, "er") != "-", c.length) << c.id;
        EXPECT_EQ(ValueOf(after, "E") != "-", c.area && c.length) << c.id;
    }
}

TEST_F(PlasticsKeys, GenericModulusFollowsTheModulusUnit)
{
    const std::string text = KeySet(63);
    EXPECT_EQ(ValueOf(text, "E"), "2000 МПа");
    // These units turn the strength into kgf/mm², yet E and its unit key Eu stay in MPa.
    resultUnits.ApplyUnits(UnitsConfig{0, 4});
    const std::string chosen = KeySet(63);
    EXPECT_EQ(ValueOf(chosen, "smax"), "2,551 кгс/ммUnicode(178)");
    EXPECT_EQ(ValueOf(chosen, "Eu"), "МПа");
    EXPECT_EQ(ValueOf(chosen, "E"), "2000 МПа");
}

TEST_F(PlasticsKeys, GenericGateAndUnitsOff)
{
    // Mode 0 hides both millimetre elongations but not the break force.
    config.StrainMeasMode = 0;
    std::string text = KeySet(0);
    EXPECT_EQ(ValueOf(text, "dlmax"), "-");
    EXPECT_EQ(ValueOf(text, "dlr"), "-");
    EXPECT_EQ(ValueOf(text, "Fr"), "400,0 Н");
    config.StrainMeasMode = 1;
    result.StrainStopPointSet = true;
    // The stop tick 10 equals the maximum's tick, so dlmax is kept. The break at tick 20 is past
    // it, so dlr shows "-". With units off, the numbers lose their units.
    result.StrainStopPoint.Tick = 10;
    units = false;
    text = KeySet(0);
    EXPECT_EQ(ValueOf(text, "dlmax"), "2,500");
    EXPECT_EQ(ValueOf(text, "dlr"), "-");
    EXPECT_EQ(ValueOf(text, "smax"), "25");
    result.BreakPointSet = false;
    // Without a break point, Fr has nothing to show.
    EXPECT_EQ(ValueOf(KeySet(0), "Fr"), "-");
}

TEST_F(PlasticsKeys, SingleTypeSets)
{
    struct Case {
        int id;
        std::vector<std::string> own;
    };
    const Case cases[] = {
        {21, {"Fmax", "smax", "emax", "er"}},
        {41, {"Fmax", "smax"}},
        {46, {"Fmax", "smax", "dlmax", "emax", "amax", "Fr", "sr", "dlr", "er", "ar", "Fy", "Fyu", "Fyl", "sy", "syu",
              "syl", "eo", "eowou", "Fyo", "syo", "dly", "ey", "dlyu", "eyu", "dlyl", "eyl", "ed", "edwou", "Fd", "sd",
              "dPdl", "E"}},
        {51, {"Fmax", "lmax", "Lmax", "smax", "shmax", "emax", "Fr", "lr", "Lr", "sr", "shr", "er", "zd", "ezd", "Fzd",
              "szd", "shzd", "ed", "zed", "Fed", "sed", "shed", "E"}},
        {52, {"Fmax", "lmax", "Lmax", "smax", "Fr", "lr", "Lr", "sr", "E"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> keys = KeysOf(AfterCommon(c.id));
        ASSERT_GE(keys.size(), c.own.size()) << c.id;
        EXPECT_EQ(std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(c.own.size()), keys.end()), c.own)
            << c.id;
    }
    // Types 21 and 41 write 14 and 3 keys before their own keys, and type 50 writes exactly type
    // 46's keys.
    EXPECT_EQ(KeysOf(AfterCommon(21)).size(), 14u + 4u);
    EXPECT_EQ(KeysOf(AfterCommon(41)).size(), 3u + 2u);
    EXPECT_EQ(KeysOf(AfterCommon(50)), KeysOf(AfterCommon(46)));

    PlasticComprGost4651Result& g = result.PlasticComprGost4651;
    g.CalcStrParams.Ed.Text = "1,5";
    // Ed is parsed from typed text. ed shows it with %, edwou without a unit, and eo has no value.
    g.CalcStrParams.Ed.Parse();
    g.DeformAtMax.Set(1.25f);
    units = true;
    std::string text = KeySet(46);
    EXPECT_EQ(ValueOf(text, "ed"), "1,5 %");
    EXPECT_EQ(ValueOf(text, "edwou"), "1,5");
    EXPECT_EQ(ValueOf(text, "dlmax"), "1,250 мм");
    EXPECT_EQ(ValueOf(text, "eo"), "-");
    result.PlasticBendingGost4648.SetStrain.Set(1.5f);
    text = KeySet(51);
    // Type 51 takes ed from the bending result's SetStrain.
    EXPECT_EQ(ValueOf(text, "ed"), "1,5 %");
}
