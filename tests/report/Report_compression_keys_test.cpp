/*
 * Checks the keys and values that the compression-family key sets produce, using the config,
 * result, specimen and units flag of ReportDataFixture. KeySet(id) renders the set for one test
 * type, and ValueOf picks one key's value from that text. KeysOf together with AfterCommon lists
 * the keys that follow the common ones, so the order of the keys can be checked. Values use a
 * decimal comma, and a missing value shows as "-". Turning the units flag off drops the unit from
 * some keys, such as Kq, while others, such as Fmax, smax and CrackLenk, keep theirs.
 */
#include <gtest/gtest.h>

#include "report/Test_report_data.h"
#include "support/Report_data_fixture.h"

using CompressionKeys = ReportDataFixture;

TEST_F(CompressionKeys, KeyOrderOfEverySet)
{
    // before counts the keys between the common ones and the set's own keys, written as sums of
    // shared groups. The own keys must close the set in exactly this order.
    struct Case {
        int id;
        std::vector<std::string> own;
        std::size_t before;
    };
    // The spring list is Fmax, SpringLoad and H0 followed by F, dH and H for stages 1 to 5, 18
    // keys in all.
    std::vector<std::string> springs = {"Fmax", "SpringLoad", "H0"};
    for (const char* n : {"1", "2", "3", "4", "5"})
        for (const char* k : {"F", "dH", "H"})
            springs.push_back(std::string(k) + n);
    const Case cases[] = {
        {9, {"Fmax", "smax", "dlmax", "emax"}, 16 + 6},
        {73, {"Fmax", "smax", "dlmax", "emax"}, 16 + 6},
        {15, {"Fmax", "smax", "emax"}, 16},
        {11, {"Fmax", "smax", "emax", "Shape", "Dim", "Area", "H0"}, 0},
        {24, {"Fmax"}, 6},
        {14, {"F10", "s10"}, 16},
        {10, {"Fmax", "lmax", "Lmax", "smax", "emax", "Fr", "lr", "Lr", "sr", "er", "dlfr", "efr", "tfr", "Ffravg",
              "sfravg"}, 14},
        {84, {"Fmax", "lmax", "Lmax", "smax", "emax", "Fr", "lr", "Lr", "sr", "er", "dlfr", "efr", "tfr", "Ffravg",
              "sfravg"}, 4},
        {16, {"Fmax", "smax", "b", "h", "Lv"}, 0},
        {89, {"Fmax", "lmax", "amax", "Lmax", "smax"}, 5 + 6},
        {38, {"CrackLenk", "Fmax", "Fr", "Mf", "Kq", "sc", "W"}, 5},
        {47, {"Fmax", "dlmax"}, 0},
        {48, {"Fmax"}, 0},
        {97, springs, 2 + 6},
        {96, springs, 2 + 6},
    };
    for (const Case& c : cases) {
        // The size check runs first, so the slice from before cannot pass the end of keys.
        const std::vector<std::string> keys = KeysOf(AfterCommon(c.id));
        ASSERT_EQ(keys.size(), c.before + c.own.size()) << c.id;
        EXPECT_EQ(std::vector<std::string>(keys.begin() + static_cast<std::ptrdiff_t>(c.before), keys.end()), c.own)
            << c.id;
    }
}

TEST_F(CompressionKeys, ValuesGatesAndFixedUnits)
{
    // MaxPoint's second value feeds Fmax (2000,0 Н) and its fourth feeds dlmax (0,750 мм), but
    // only while StrainMeasMode is 2. With mode 0, dlmax becomes "-".
    config.StrainMeasMode = 2;
    CompressionResult& c = result.Compression;
    c.MaxPointValid = true;
    c.MaxPoint = {5, 2000.0f, 1.5f, 0.75f};
    c.Strength.Set(80.0f);
    c.RelDeformation.Set(2.5f);
    std::string text = KeySet(9);
    EXPECT_EQ(ValueOf(text, "dlmax"), "0,750 мм");
    EXPECT_EQ(ValueOf(text, "smax"), "80 МПа");
    units = false;
    text = KeySet(15);
    EXPECT_EQ(ValueOf(text, "Fmax"), "2000,0 Н");
    EXPECT_EQ(ValueOf(text, "smax"), "80 МПа");
    EXPECT_EQ(ValueOf(text, "emax"), "2,5 %");
    specimen.PlasticCompressionParams.SpecimenShape = 1;
    Type(specimen.PlasticCompressionParams.RoundShape.Diameter, "10");
    Type(specimen.PlasticCompressionParams.H0, "20,0");
    text = KeySet(11);
    EXPECT_EQ(ValueOf(text, "Shape"), "Круг");
    EXPECT_EQ(ValueOf(text, "Dim"), "Диаметр = 10 мм");
    // A round specimen with diameter 10 has an area of π·10²/4 ≈ 78,54, and the superscript two
    // comes out as its Unicode(178) token.
    EXPECT_EQ(ValueOf(text, "Area"), "78,54 ммUnicode(178)");
    EXPECT_EQ(ValueOf(text, "H0"), "20,0 мм");
    config.StrainMeasMode = 0;
    units = true;
    EXPECT_EQ(ValueOf(KeySet(9), "dlmax"), "-");

    result.Bending.MaxPointValid = true;
    result.Bending.MaxPoint = {5, 100.0f, 3.0f, 2.0f};
    // amax reads "-" while StrainMeasMode is still 0 and gets the fourth MaxPoint value once the
    // mode is 1.
    EXPECT_EQ(ValueOf(KeySet(89), "amax"), "-");
    config.StrainMeasMode = 1;
    text = KeySet(89);
    EXPECT_EQ(ValueOf(text, "lmax"), "2,000 мм");
    EXPECT_EQ(ValueOf(text, "amax"), "2,000 мм");
    Type(specimen.BendingParams.Width, "10,0");
    units = false;
    EXPECT_EQ(ValueOf(KeySet(16), "b"), "10,0 мм");
    // h was never typed, so it reads "-".
    EXPECT_EQ(ValueOf(KeySet(16), "h"), "-");
}

TEST_F(CompressionKeys, CreepCrackedBeamAndShockAbsorbers)
{
    result.CreepTension.HoldDuration.Set(3725.9f);
    // 3725.9 s gives 1 h 2 min 5 s (3600 + 120 + 5) with the fraction dropped, and 59.99 s gives
    // 59 s.
    EXPECT_EQ(ValueOf(KeySet(10), "tfr"), "1ч 2м 5с");
    result.CreepTension.HoldDuration.Set(59.99f);
    EXPECT_EQ(ValueOf(KeySet(84), "tfr"), "59с");
    result.CreepTension.MaxPointValid = true;
    result.CreepTension.MaxPoint = {10, 500.0f, 4.0f, 1.25f};
    result.CreepTension.HoldStrain.Set(2.5f);
    config.StrainMeasMode = 1;
    EXPECT_EQ(ValueOf(KeySet(10), "lmax"), "1,250 мм");
    EXPECT_EQ(ValueOf(KeySet(10), "dlfr"), "2,500 мм");
    config.StrainMeasMode = 0;
    EXPECT_EQ(ValueOf(KeySet(10), "lmax"), "-");
    EXPECT_EQ(ValueOf(KeySet(10), "Lmax"), "4,000 мм");

    NerithBendingResult& n = result.NerithBending;
    n.StressIntensityFactor.Set(25.5f);
    n.FractureMoment.Set(1500.0f);
    n.Work.Set(2500.0f);
    Type(n.EndSpecimenParams.EndCrackLen, "5,2");
    std::string text = KeySet(38);
    EXPECT_EQ(ValueOf(text, "Kq"), "25,5 МПа·Unicode(8730)м");
    // The stored moment and work are scaled down by 1000, so 1500 shows as 1,5 and 2500 as 2,5.
    EXPECT_EQ(ValueOf(text, "Mf"), "1,5 Н·м");
    EXPECT_EQ(ValueOf(text, "W"), "2,5 Дж");
    EXPECT_EQ(ValueOf(text, "CrackLenk"), "5,2 мм");
    units = false;
    text = KeySet(38);
    EXPECT_EQ(ValueOf(text, "Kq"), "25,5");
    EXPECT_EQ(ValueOf(text, "CrackLenk"), "5,2 мм");

    units = true;
    Type(result.ComprGost17053_1.TestParams.MaxForce, "5000");
    // Set 47 takes MaxForce from ComprGost17053_1, while set 48 reads the creep variant and shows
    // "-" until that field is typed.
    EXPECT_EQ(ValueOf(KeySet(47), "Fmax"), "5000,0 Н");
    EXPECT_EQ(ValueOf(KeySet(48), "Fmax"), "-");
    Type(result.CreepComprGost17053_1.TestParams.MaxForce, "300");
    EXPECT_EQ(ValueOf(KeySet(48), "Fmax"), "300,0 Н");
}

TEST_F(CompressionKeys, SpringStagesAndFreeHeight)
{
    for (int id : {96, 97}) {
        // Both spring results share the base type, so one body of checks serves ids 96 and 97.
        SpringsGost16118ResultBase& r =
            id == 97 ? static_cast<SpringsGost16118ResultBase&>(result.SpringsGost16118) : result.SpringsTensionGost16118;
        for (std::size_t i = 0; i < 5; ++i) {
            r.StageForces[i].Set(100.0f * static_cast<float>(i + 1));
            r.StageDeflections[i].Set(1.0f);
            r.StageHeights[i].Set(50.0f);
        }
        auto& params = id == 97 ? static_cast<SpringsGost16118TestStrParamsBase&>(result.SpringsGost16118.TestParams)
                                : result.SpringsTensionGost16118.TestParams;
        // With NumOfStages at 2, stages 3 to 5 show "-". Setting it to -1 later leaves only stage
        // 1 filled.
        params.NumOfStages.Value = 2;
        params.SpringLoad = 1;
        params.SpringHeightMeas = 0;
        Type(specimen.SpringsGost16118Params.Height, "60");
        std::string text = KeySet(id);
        EXPECT_EQ(ValueOf(text, "SpringLoad"), "До деформации") << id;
        EXPECT_EQ(ValueOf(text, "H0"), "60,000 мм") << id;
        EXPECT_EQ(ValueOf(text, "F1"), "100 Н") << id;
        EXPECT_EQ(ValueOf(text, "H2"), "50,000 мм") << id;
        for (const char* key : {"F3", "dH3", "H3", "F4", "H5"})
            EXPECT_EQ(ValueOf(text, key), "-") << id << key;
        r.MeasuredHeight.Set(61.5f);
        params.NumOfStages.Value = -1;
        params.SpringLoad = 3;
        text = KeySet(id);
        // With SpringHeightMeas 0, H0 takes the measured height once it is set (61,5) and the
        // specimen height before that. With 1, H0 takes the specimen height.
        EXPECT_EQ(ValueOf(text, "H0"), "61,500 мм") << id;
        EXPECT_EQ(ValueOf(text, "SpringLoad"), "-") << id;
        EXPECT_EQ(ValueOf(text, "F1"), "100 Н") << id;
        EXPECT_EQ(ValueOf(text, "F2"), "-") << id;
        params.SpringHeightMeas = 1;
        EXPECT_EQ(ValueOf(KeySet(id), "H0"), "60,000 мм") << id;
    }
}
