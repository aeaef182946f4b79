/*
 * Checks the key order and values of the report key sets for many material test types. Tests fill
 * fixture records for one test type, render its key text with KeySet or AfterCommon, and read back
 * keys with KeysOf or single values with ValueOf. Strain gating is exercised through
 * config.StrainMeasMode and the StrainStopPoint tick. Unit handling is exercised through the units
 * flag and resultUnits. The peel test also runs the zone calculation on a made-up curve before
 * writing keys.
 */
#include <gtest/gtest.h>

#include "measure/Test_data.h"
#include "report/Test_report_data.h"
#include "support/Report_data_fixture.h"

using MaterialsKeys = ReportDataFixture;

// `before` counts the keys written between the common keys and the set's own keys, given as sums
// of groups. The total size must match exactly before the tail is compared.
TEST_F(MaterialsKeys, KeyOrderOfEverySet)
{
    struct Case {
        int id;
        std::vector<std::string> own;
        std::size_t before;
    };
    const std::vector<std::string> separation = {"b",      "pca",    "pcfr",   "tfr",    "Lfr",    "Ffrmed",
                                                 "afrmed", "Ffravg", "afravg", "Ffrmin", "afrmin", "Ffrmax",
                                                 "afrmax", "Fmax",   "amax",   "tt",     "Lt"};
    const std::vector<std::string> fibre = {"Fmax", "Fumax", "dlmax", "dl", "emax", "L", "Fr", "Fur", "dlr", "er", "Lr"};
    const std::vector<std::string> wood = {"Fmax", "lmax", "amax", "Lmax", "smax", "E", "F1", "F2", "a1", "a2"};
    // Laminated wood adds k1 and k2 to the wood keys, and particle boards add k. Types that share
    // one list (25 and 32, 55, 56 and 93, 74 and 75, 86 and 90, 101, 107 and 111) must write
    // identical tails.
    std::vector<std::string> laminated = wood;
    laminated.insert(laminated.end(), {"k1", "k2"});
    std::vector<std::string> boards = wood;
    boards.push_back("k");
    const std::vector<std::string> peel = {"pfr",    "tfr",    "Lfr",    "Ffravg", "afravg", "Ffrmin",
                                           "afrmin", "Ffrmax", "afrmax", "Fmax",   "amax"};
    const Case cases[] = {
        {3, {"Fmax", "smax", "Area", "b", "l", "h"}, 0},
        {4, {"Fmax", "smax", "Area", "d", "h"}, 0},
        {13, {"Fmax", "smax", "d", "L"}, 0},
        {23, {"Fmax", "amax", "dlr", "er", "R", "sF"}, 12 + 6},
        {25, {"Favg", "aavg"}, 2 + 2},
        {32, {"Favg", "aavg"}, 2 + 2},
        {27, {"Fmax", "Fymax", "Ffmax"}, 1 + 3},
        {29, {"Fmax", "smax", "tsmax", "dlmax", "emax", "ep", "L0max", "L0p"}, 14 + 4},
        {31, {"F10", "e10", "dl10"}, 6},
        {53, {"Fmax", "smax"}, 4 + 6},
        {54, {"Fmax", "smax"}, 3 + 6},
        {55, separation, 6},
        {56, separation, 6},
        {93, separation, 6},
        {74, fibre, 2 + 3},
        {75, fibre, 2 + 3},
        {77, {"Fmax", "qn", "qws"}, 1 + 6},
        {34, {"Fmax", "amax"}, 2 + 6},
        {35, {"Fmax", "S", "smax", "Lb", "I", "dl", "e"}, 6},
        {80, {"Fmax", "Fud", "smax", "L", "I", "dl", "e"}, 5 + 6},
        {36, {"Fmax", "dl", "e", "S", "I", "E", "Z", "Iz", "Smax", "mod"}, 6},
        {37, {"Fmax", "dl", "e", "S", "Sw", "U", "Wb", "Ww", "Smax", "Eb", "Ew", "mod"}, 6},
        {86, laminated, 9 + 6},
        {90, laminated, 9 + 6},
        {113, boards, 5 + 6},
        {101, peel, 2 + 6},
        {107, peel, 2 + 6},
        {111, peel, 2 + 6},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> keys = KeysOf(AfterCommon(c.id));
        ASSERT_EQ(keys.size(), c.before + c.own.size()) << c.id;
        EXPECT_EQ(std::vector<std::string>(keys.begin() + static_cast<std::ptrdiff_t>(c.before), keys.end()), c.own)
            << c.id;
    }
}

TEST_F(MaterialsKeys, FixedAndDescriptorForms)
{
    // With strain measurement on, the measurement mode does not hide the elongation values below.
    config.StrainMeasMode = 1;
    result.AdhesiveShear.MaxForcePoint.Set({1, 900.0f, 0, 0});
    result.AdhesiveShear.Strength.Set(3.6f);
    Type(specimen.AdhesiveShearParams.OverlapWidth, "25");
    Type(specimen.AdhesiveShearParams.OverlapLen, "10");
    for (bool on : {true, false}) {
        units = on;
        const std::string text = KeySet(3);
        EXPECT_EQ(ValueOf(text, "Fmax"), "900,0 Н");
        EXPECT_EQ(ValueOf(text, "smax"), "3,6 МПа");
        // The area of 250 mm² is overlap width 25 times overlap length 10. Force, stress and sizes
        // keep their units and precision with units on or off, and h has no typed value.
        EXPECT_EQ(ValueOf(text, "Area"), "250 ммUnicode(178)");
        EXPECT_EQ(ValueOf(text, "b"), "25 мм");
        EXPECT_EQ(ValueOf(text, "h"), "-");
    }
    units = true;
    // Nonwovens: newtons whatever the chosen unit; the elongation passes the strain gate.
    TensionGostR53226Result& n = result.TensionGostR53226;
    n.MaxForcePoint.Set({1, 250.0f, 0, 0});
    n.ElongAtBreak.Set(12.0f);
    result.BreakPointSet = true;
    result.BreakPoint = {40, 200.0f, 30.0f, 7.5f};
    // Under units {3,2}, the unit key Fu names кН while the Fmax value stays in N. dlr comes from
    // the break point's last field, printed as 7,500 mm.
    resultUnits.ApplyUnits(UnitsConfig{3, 2});
    std::string text = KeySet(23);
    EXPECT_EQ(ValueOf(text, "Fmax"), "250,0 Н");
    EXPECT_EQ(ValueOf(text, "Fu"), "кН");
    EXPECT_EQ(ValueOf(text, "dlr"), "7,500 мм");
    EXPECT_EQ(ValueOf(text, "er"), "12 %");
    result.StrainStopPointSet = true;
    // The stop tick 39 lies before the break point's tick 40, so the break elongation in mm is
    // dropped. The percentage er comes from ElongAtBreak and is still shown.
    result.StrainStopPoint.Tick = 39;
    EXPECT_EQ(ValueOf(KeySet(23), "dlr"), "-");
    EXPECT_EQ(ValueOf(KeySet(23), "er"), "12 %");
    result.StrainStopPointSet = false;

    result.FiberFixingGostR53226.MaxForcePoint.Set({1, 2.5f, 0, 0});
    result.FiberFixingGostR53226.BundleFixingStrength.Set(2.5f);
    text = KeySet(27);
    EXPECT_EQ(ValueOf(text, "Fmax"), "2,5 Н");
    // Fymax writes the same 2.5 N as 250 сН.
    EXPECT_EQ(ValueOf(text, "Fymax"), "250 сН");

    result.Force10Pct.ForcePoint.Set({50, 100.0f, 3.0f, 2.0f});
    // The 10 % point has tick 50. With the stop tick still 39 from above, setting
    // StrainStopPointSet hides dl10.
    EXPECT_EQ(ValueOf(KeySet(31), "dl10"), "2,000 мм");
    result.StrainStopPointSet = true;
    EXPECT_EQ(ValueOf(KeySet(31), "dl10"), "-");
    result.StrainStopPointSet = false;

    Type(specimen.ThicknessParams.Thickness, "2,5");
    Type(specimen.WidthParams.Width, "25");
    // Type 56 takes b from the thickness record and type 55 takes it from the width record.
    EXPECT_EQ(ValueOf(KeySet(56), "b"), "2,5 мм");
    EXPECT_EQ(ValueOf(KeySet(55), "b"), "25 мм");

    result.FiberTension.LengthChangeAtMax.Set(1.25f);
    text = KeySet(74);
    // dl repeats dlmax. L and Lr stay "-" until ElongAtMax and ElongAtBreak are set; after that, L
    // copies emax and Lr copies er.
    EXPECT_EQ(ValueOf(text, "dl"), ValueOf(text, "dlmax"));
    EXPECT_EQ(ValueOf(text, "L"), "-");
    EXPECT_EQ(ValueOf(text, "Lr"), "-");
    result.FiberTension.ElongAtMax.Set(5.5f);
    result.FiberTension.ElongAtBreak.Set(7.25f);
    result.BreakPointSet = false;
    text = KeySet(74);
    EXPECT_EQ(ValueOf(text, "emax"), "5,5 %");
    EXPECT_EQ(ValueOf(text, "L"), "5,5 %");
    EXPECT_EQ(ValueOf(text, "Lr"), ValueOf(text, "er"));
    // Clearing BreakPointSet leaves the break force with nothing to show.
    EXPECT_EQ(ValueOf(text, "Fr"), "-");
}

TEST_F(MaterialsKeys, NailSmaxFollowsTheFastener)
{
    result.NailWithdrawalGost10637.NailResistance.Set(5.5f);
    result.NailWithdrawalGost10637.ScrewResistance.Set(40.0f);
    struct Case {
        int fastener;
        std::vector<std::string> keys;
        const char* smax;
    };
    const Case cases[] = {
        {0, {"Fmax", "qn", "smax", "qws"}, "5,5 МПа"},
        {1, {"Fmax", "qn", "qws", "smax"}, "40 Н/мм"},
        {-1, {"Fmax", "qn", "qws"}, "<none>"},
        {2, {"Fmax", "qn", "qws"}, "<none>"},
    };
    for (const Case& c : cases) {
        specimen.NailWithdrawalGost10637Params.Fastener = c.fastener;
        const std::vector<std::string> keys = KeysOf(KeySet(77));
        EXPECT_EQ(std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(c.keys.size()), keys.end()), c.keys)
            << c.fastener;
        // The search starts at type 78's Fmax line, so only keys written from there on are looked
        // up. The two KeySet(78) calls must give the same text for the offset to fit.
        EXPECT_EQ(ValueOf(KeySet(78).substr(KeySet(78).find("|0:Fmax:")), "smax"), c.smax) << c.fastener;
    }
}

TEST_F(MaterialsKeys, PaperBreakingLengthAndGates)
{
    Iso1924_1Result& r = result.Iso1924_1;
    r.MaxForcePoint.Set({10, 50.0f, 2.0f, 1.5f});
    r.BreakingLength.Set(5.4321f);
    r.TensileIndex.Set(53.2f);
    config.StrainMeasMode = 1;
    std::string text = KeySet(35);
    // Breaking length prints in km with two decimals (5.4321 -> 5,43). Type 80 writes L in metres
    // as 5430, which is the rounded km value times 1000, and Lu names м.
    EXPECT_EQ(ValueOf(text, "Lb"), "5,43 км");
    EXPECT_EQ(ValueOf(text, "I"), "53,2 Н·м/г");
    EXPECT_EQ(ValueOf(text, "dl"), "1,5 мм");
    text = KeySet(80);
    EXPECT_EQ(ValueOf(text, "L"), "5430 м");
    EXPECT_EQ(ValueOf(text, "Lu"), "м");
    config.StrainMeasMode = 0;
    // Mode 0 hides dl for types 35 and 80, while type 36 below still prints dl from
    // Iso1924_2.Elongation with the mode left at 0.
    EXPECT_EQ(ValueOf(KeySet(35), "dl"), "-");
    EXPECT_EQ(ValueOf(KeySet(80), "dl"), "-");
    result.Iso1924_2.Elongation.Set(1.5f);
    result.Iso1924_2.TensileEnergyAbsorption.Set(45.6f);
    text = KeySet(36);
    EXPECT_EQ(ValueOf(text, "dl"), "1,5 мм");
    EXPECT_EQ(ValueOf(text, "Z"), "45,6 Дж/мUnicode(178)");
    units = false;
    // With units off, Z and type 37's dl lose their units.
    EXPECT_EQ(ValueOf(KeySet(36), "Z"), "45,6");
    result.Iso1924_3.Elongation.Set(1.5f);
    EXPECT_EQ(ValueOf(KeySet(37), "dl"), "1,5");
    units = true;
    result.Iso1924_2.TensileEnergyAbsorptionIndex.Set(12.3f);
    // The indexes carry compound units: mJ/g for type 36, and MN·m/kg or J/kg for type 37.
    EXPECT_EQ(ValueOf(KeySet(36), "Iz"), "12,3 мДж/г");
    result.Iso1924_3.TensileStiffnessIndex.Set(7.25f);
    result.Iso1924_3.TensileEnergyAbsorptionIndex.Set(3.25f);
    text = KeySet(37);
    EXPECT_EQ(ValueOf(text, "Ew"), "7,25 МН·м/кг");
    EXPECT_EQ(ValueOf(text, "Ww"), "3,25 Дж/кг");
}

TEST_F(MaterialsKeys, WoodBendingAndBoardSlope)
{
    config.StrainMeasMode = 1;
    LaminatedWoodBendingGost9625Result& r = result.LaminatedWoodBendingGost9625;
    r.MaxForcePoint.Set({30, 1500.0f, 12.0f, 8.0f});
    r.ModulusPoint1.Set({10.5, 300.0f, 2.0f, 1.0f});
    r.ModulusPoint2.Set({20.5, 600.0f, 4.0f, 2.0f});
    Type(r.CalcStrParams.k1, "0,1");
    result.StrainStopPointSet = true;
    // The stop tick is 20. The maximum at tick 30 and ModulusPoint2 at 20.5 lie past it, so lmax,
    // amax and a2 show "-". ModulusPoint1 at 10.5 keeps a1 = 1,000 mm. Lmax, from the maximum's
    // third field, stays 12,000 mm.
    result.StrainStopPoint.Tick = 20;
    std::string text = KeySet(86);
    EXPECT_EQ(ValueOf(text, "lmax"), "-");
    EXPECT_EQ(ValueOf(text, "amax"), "-");
    EXPECT_EQ(ValueOf(text, "Lmax"), "12,000 мм");
    EXPECT_EQ(ValueOf(text, "a1"), "1,000 мм");
    EXPECT_EQ(ValueOf(text, "a2"), "-");
    // k1 is echoed as typed, and k2 was never typed.
    EXPECT_EQ(ValueOf(text, "k1"), "0,1");
    EXPECT_EQ(ValueOf(text, "k2"), "-");

    ParticleBoardsBendingGost10635Result& b = result.ParticleBoardsBendingGost10635;
    b.ModulusLine.Set(123.456f, 0);
    resultUnits.ApplyUnits(UnitsConfig{3, 2});
    // Under units {3,2}, the slope 123.456 prints with one decimal in N/mm. The smaller 1.23456
    // below prints with three decimals, so the precision shown differs between the two values.
    EXPECT_EQ(ValueOf(KeySet(113), "k"), "123,5 Н/мм");
    units = false;
    EXPECT_EQ(ValueOf(KeySet(113), "k"), "123,5");
    b.ModulusLine.Set(1.23456f, 0);
    EXPECT_EQ(ValueOf(KeySet(113), "k"), "1,235");
}

TEST_F(MaterialsKeys, PeelZonePointsAndWidth)
{
    TestData curve;
    // The curve has 100 points at ticks 0 to 99, and the forces cycle through 10, 11 and 12.
    for (uint32_t t = 0; t < 100; ++t)
        curve.AddPoint(TestPoint_2{t, 10.0f + static_cast<float>(t % 3), static_cast<float>(t), 0});
    PeelResistanceGost32315_1Result& r = result.PeelResistanceGost32315_1;
    r.Params.BrDiscPntsNum.Valid = r.Params.BeginDiscard.Valid = r.Params.EndDiscard.Valid = true;
    r.Params.Points.Valid = true;
    r.Params.BeginDiscard.Value = 10;
    r.Params.EndDiscard.Value = 10;
    r.Params.Points.Value = 5;
    // Calculate must succeed before the zone point count is copied into ZonePointCount, which pfr
    // prints. The test only requires at least two zone points.
    ASSERT_TRUE(r.Peel.Calculate(&curve, r.Params, nullptr));
    ASSERT_GE(r.Peel.GetZonePointCount(), 2);
    r.ZonePointCount.Set(r.Peel.GetZonePointCount());
    r.ZoneMeanForce.Set(11.0f);
    r.ZoneMeanPerWidth.Set(0.44f);
    std::string text = AfterCommon(101);
    EXPECT_EQ(ValueOf(text, "pfr"), std::to_string(r.Peel.GetZonePointCount()));
    EXPECT_EQ(ValueOf(text, "afravg"), "-");
    std::vector<std::string> keys = KeysOf(text);
    std::vector<std::string> pointKeys;
    for (int n = 1; n <= r.Peel.GetZonePointCount(); ++n) {
        pointKeys.push_back("F" + std::to_string(n));
        pointKeys.push_back("F" + std::to_string(n) + "n");
        // Each zone point n writes F<n> with " Н" appended and F<n>n as the bare number. The pairs
        // end the key set in point order.
        EXPECT_EQ(ValueOf(text, "F" + std::to_string(n) + "n") + " Н", ValueOf(text, "F" + std::to_string(n)));
    }
    EXPECT_EQ(std::vector<std::string>(keys.end() - static_cast<std::ptrdiff_t>(pointKeys.size()), keys.end()),
              pointKeys);
    // A zero width leaves afravg "-". A width of 25 shows ZoneMeanPerWidth as 0,44 N/mm.
    Type(specimen.WidthParams.Width, "0");
    EXPECT_EQ(ValueOf(KeySet(101), "afravg"), "-");
    Type(specimen.WidthParams.Width, "25");
    EXPECT_EQ(ValueOf(KeySet(101), "afravg"), "0,44 Н/мм");
    // With AllPoints set, pfr shows "-" and no per-point keys follow, so the set ends at amax.
    r.Params.AllPoints = true;
    text = AfterCommon(101);
    EXPECT_EQ(ValueOf(text, "pfr"), "-");
    EXPECT_EQ(KeysOf(text).back(), "amax");
}
