/*
 * Runs the case tables against each record's Validate. Also checks reset values, Format's
 * rewriting of texts, the hand-over of tangent-search settings to ModulusCalcParams, and the INI
 * round trip of Save and Load. The stored-record tests use TempIniTest's temporary file.
 * ExpectStoredRoundTrip clears its two sections first, so one file serves every record in turn.
 * The last test loads from a section with no key of any record, to show what Load puts in each
 * field when its key is absent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Calc_str_params_cases.h"
#include "foundation/Ini_file.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "support/Temp_ini_test.h"

namespace {

template <class Record>
void ExpectCases()
{
    // The case's texts are streamed into the failure message so a failing row can be identified.
    for (const CalcCase<Record>& c : CalcCases<Record>())
        EXPECT_EQ(Built(c).Validate(), c.code) << Bracketed(c.texts);
}

// Save writes every key in field order, typed texts as typed; Load brings back the same texts,
// switches and choices (a second save writes the same lines).
template <class Record>
void ExpectStoredRoundTrip(IniFile& ini, const CalcCase<Record>& c, const std::vector<std::string>& keys)
{
    // Both sections are cleared first because the same file is reused for every record. Keys left
    // over from a previous record would break the key-list comparison.
    ini.EraseSection("Тип A");
    ini.EraseSection("Тип B");
    const Record typed = Built(c);
    typed.Save(ini, "Тип A");
    // The key lists are compared in order, so writing the keys in another order, or writing an
    // extra key, fails here.
    EXPECT_EQ(ini.ReadSection("Тип A"), keys);
    std::size_t i = 0;
    Record::Table().ForEachSlot(typed, [&](const auto&, const auto& field) {
        // Each text slot is stored exactly as typed; the tension case's "0.20" must come back as
        // "0.20". The "?" default makes a key that Save skipped visible.
        EXPECT_EQ(ini.ReadString("Тип A", field.Key, "?"), c.texts[i++]) << field.Key;
    });
    Record loaded;
    // Loading into a fresh record and saving it to a second section compares whole key=value
    // lines. That covers the switches and choices the slot walk above skips.
    loaded.Load(ini, "Тип A");
    loaded.Save(ini, "Тип B");
    EXPECT_EQ(ini.ReadSectionValues("Тип B"), ini.ReadSectionValues("Тип A"));
    // The codes must match too, so Load must restore what Validate checks, not only the texts.
    EXPECT_EQ(loaded.Validate(), typed.Validate());
}

class CalcStrParamsIni : public TempIniTest {};

}  // namespace

TEST(CalcStrParams, EveryRecordValidatesByItsLimits)
{
    ExpectCases<SimpleCalcStrParams>();
    ExpectCases<ElasticRegionCalcStrParams>();
    ExpectCases<TensionCalcStrParams>();
    ExpectCases<MetalsTensionGost11701CalcStrParams>();
    ExpectCases<PlasticTensionGost11262CalcStrParams>();
    ExpectCases<PlasticComprCalcStrParams>();
    ExpectCases<PlasticBendingGost4648CalcStrParams>();
    ExpectCases<Iso1924CalcStrParams>();
    ExpectCases<RubberSeparationGost6768CalcStrParams>();
    ExpectCases<LaminatedWoodBendingGost9625CalcStrParams>();
    ExpectCases<PeelResistanceGost32315_1CalcStrParams>();
    ExpectCases<ParticleBoardsBendingGost10635CalcStrParams>();
}

TEST(CalcStrParams, ResetRecordsFailOnTheirFirstSetting)
{
    // A fresh record fails on its first setting, the discard count, with code 1. A valid count
    // makes it pass, and Reset brings back the failing state.
    EXPECT_EQ(PlasticTensionCalcStrParams().Validate(), 1);
    PlasticTensionCalcStrParams plastic;
    plastic.BrDiscPntsNum = {true, "20", 20};
    EXPECT_EQ(plastic.Validate(), 0);
    plastic.Reset();
    EXPECT_EQ(plastic.Validate(), 1);

    EXPECT_EQ(SimpleCalcStrParams().Validate(), 1);
    EXPECT_EQ(TensionCalcStrParams().Validate(), 1);
    EXPECT_EQ(PlasticComprCalcStrParams().Validate(), 1);
    EXPECT_EQ(PlasticBendingGost4648CalcStrParams().Validate(), 1);
    EXPECT_EQ(Iso1924CalcStrParams().Validate(), 1);

    // The reset choices and switches.
    EXPECT_EQ(TensionCalcStrParams().ElongDet, -1);
    EXPECT_EQ(TensionCalcStrParams().BreakWorkDet, -1);
    EXPECT_EQ(MetalsTensionGost11701CalcStrParams().ElongDet, -1);
    EXPECT_EQ(PlasticTensionGost11262CalcStrParams().ElongDet, -1);
    // This record is the exception: its choice resets to 0 instead of -1.
    EXPECT_EQ(PlasticComprCalcStrParams().ElongDet, 0);
    EXPECT_TRUE(PlasticBendingGost4648CalcStrParams().zdGost4648);
    EXPECT_FALSE(PlasticBendingGost4648CalcStrParams().ModuleGost9550);
    PlasticBendingGost4648CalcStrParams bending;
    bending.zdGost4648 = false;
    bending.ModuleGost9550 = true;
    bending.e1 = {true, "1", 1};
    // Reset restores both switches and also empties a slot that had been set valid.
    bending.Reset();
    EXPECT_TRUE(bending.zdGost4648);
    EXPECT_FALSE(bending.ModuleGost9550);
    EXPECT_FALSE(bending.e1.Valid);
    EXPECT_EQ(bending.e1.Text, "");
}

TEST(CalcStrParams, FormatWritesFourSignificantDigitsWithADecimalComma)
{
    // Built ignores the case's code. Format rewrites each slot from its parsed value with four
    // significant digits: 1234.567 becomes "1235" and 12.3456 becomes "12,35". A dot input comes
    // back with a comma, the unparsable "x" becomes empty, and whole counts get no decimals.
    TensionCalcStrParams p = Built(CalcCase<TensionCalcStrParams>{{"7", "0.25", "1234.567", "x", "12.3456", "100"}, 5});
    p.Format();
    EXPECT_EQ(p.BrDiscPntsNum.Text, "7");
    EXPECT_EQ(p.YieldPlasticOffset.Text, "0,25");
    EXPECT_EQ(p.SkoToMax.Text, "1235");
    EXPECT_EQ(p.TangentDec.Text, "");
    EXPECT_EQ(p.IntervalWidth.Text, "12,35");
    EXPECT_EQ(p.IntervalNum.Text, "100");

    ElasticRegionCalcStrParams e = Built(CalcCase<ElasticRegionCalcStrParams>{{"2,5", "0.3", "50", "10", "100"}, 1});
    e.Format();
    // A fractional discard count does not parse, so Format leaves its text empty.
    EXPECT_EQ(e.BrDiscPntsNum.Text, "");
    EXPECT_EQ(e.SkoToMax.Text, "0,3");

    // A switch read back from a test file keeps its value through Format.
    PeelResistanceGost32315_1CalcStrParams peel;
    peel.AllPoints = true;
    // The slot is valid with an empty text, so Format writes the text from the value (12.5 becomes
    // "12,5") and leaves the switch unchanged.
    peel.BeginDiscard = {true, "", 12.5f};
    peel.Format();
    EXPECT_TRUE(peel.AllPoints);
    EXPECT_EQ(peel.BeginDiscard.Text, "12,5");
}

TEST(CalcStrParams, SearchSettingsGoToTheTangentSearchWithTheirFlags)
{
    // The third text is empty, so TangentDec stays invalid. The other three settings are copied
    // with their flags set, and IsComplete is false because one flag is missing.
    const ElasticRegionCalcStrParams e = Built(CalcCase<ElasticRegionCalcStrParams>{{"0", "0,5", "", "10", "100"}, 3});
    ModulusCalcParams m;
    e.GetModulusCalcParams(m);
    EXPECT_TRUE(m.SkoToMaxValid);
    EXPECT_EQ(m.SkoToMax, 0.5f);
    EXPECT_FALSE(m.TangentDecValid);
    EXPECT_TRUE(m.IntervalWidthValid);
    EXPECT_EQ(m.IntervalWidth, 10.0f);
    EXPECT_TRUE(m.IntervalNumValid);
    EXPECT_EQ(m.IntervalNum, 100);
    EXPECT_FALSE(m.IsComplete());

    // Every record with the four settings hands over the same four slots.
    const auto expectComplete = [](const auto& record) {
        ModulusCalcParams out;
        record.GetModulusCalcParams(out);
        EXPECT_TRUE(out.IsComplete());
        EXPECT_EQ(out.SkoToMax, 0.5f);
        EXPECT_EQ(out.TangentDec, 50.0f);
        EXPECT_EQ(out.IntervalWidth, 10.0f);
        EXPECT_EQ(out.IntervalNum, 100);
    };
    // Uses each table's first passing row with 0,5 / 50 / 10 / 100 in the four settings.
    // PlasticCompr uses row 1 because its row 0 is the all-empty failing case.
    expectComplete(Built(CalcCases<TensionCalcStrParams>()[0]));
    expectComplete(Built(CalcCases<MetalsTensionGost11701CalcStrParams>()[0]));
    expectComplete(Built(CalcCases<PlasticTensionGost11262CalcStrParams>()[0]));
    expectComplete(Built(CalcCases<PlasticComprCalcStrParams>()[1]));
    expectComplete(Built(CalcCases<PlasticBendingGost4648CalcStrParams>()[0]));
    expectComplete(Built(CalcCases<ElasticRegionCalcStrParams>()[0]));
}

TEST_F(CalcStrParamsIni, StoredRecordsWriteTheirKeysInFieldOrderAndReadThemBack)
{
    IniFile ini(path);
    ExpectStoredRoundTrip<SimpleCalcStrParams>(ini, {{"12"}, 1}, {"BrDiscPntsNum"});
    // The expected key lists place each switch or choice at its position in field order, between
    // text slots. The dot in "0.20" shows that Save keeps the typed text rather than a reformatted
    // one.
    ExpectStoredRoundTrip<TensionCalcStrParams>(
        ini, {{"3", "0.20", "0,5", "50", "10", "100"}, 0, [](TensionCalcStrParams& p) { p.ElongDet = 1; }},
        {"BrDiscPntsNum", "ElongDet", "BreakWorkDet", "YieldPlasticOffset", "SkoToMax", "TangentDec", "IntervalWidth",
         "IntervalNum"});
    ExpectStoredRoundTrip<MetalsTensionGost11701CalcStrParams>(
        ini, CalcCases<MetalsTensionGost11701CalcStrParams>()[0],
        {"BrDiscPntsNum", "ElongDet", "YieldPlasticOffset", "e1", "e2", "SkoToMax", "TangentDec", "IntervalWidth",
         "IntervalNum"});
    ExpectStoredRoundTrip<PlasticTensionGost11262CalcStrParams>(
        ini, CalcCases<PlasticTensionGost11262CalcStrParams>()[2],
        {"BrDiscPntsNum", "ElongDet", "YieldPlasticOffset", "ModuleGost9550", "e1", "e2", "SkoToMax", "TangentDec",
         "IntervalWidth", "IntervalNum"});
    ExpectStoredRoundTrip<PlasticBendingGost4648CalcStrParams>(
        ini, CalcCases<PlasticBendingGost4648CalcStrParams>()[2],
        {"BrDiscPntsNum", "zdGost4648", "zd", "ed", "ModuleGost9550", "e1", "e2", "SkoToMax", "TangentDec",
         "IntervalWidth", "IntervalNum"});
    ExpectStoredRoundTrip<RubberSeparationGost6768CalcStrParams>(
        ini, {{"0", "5", "5,0", "5", "80"}, 0},
        {"BrDiscPntsNum", "FirstPeakFall", "BetweenPeakFall", "FragmentMinPeakCount", "Fragment"});
    ExpectStoredRoundTrip<LaminatedWoodBendingGost9625CalcStrParams>(ini, {{"0", "0.1", "0,4"}, 0},
                                                                  {"BrDiscPntsNum", "k1", "k2"});
    // The last peel and particle-board cases have AllPoints on and a point text that fails without
    // it, so both the switch and that text must survive the trip.
    ExpectStoredRoundTrip<PeelResistanceGost32315_1CalcStrParams>(
        ini, CalcCases<PeelResistanceGost32315_1CalcStrParams>().back(),
        {"BrDiscPntsNum", "BeginDiscard", "EndDiscard", "Points", "AllPoints"});
    ExpectStoredRoundTrip<ParticleBoardsBendingGost10635CalcStrParams>(
        ini, CalcCases<ParticleBoardsBendingGost10635CalcStrParams>().back(),
        {"BrDiscPntsNum", "BeginForcePct", "EndForcePct", "Points", "AllPoints"});

    // The first section was last written by the particle-board record, whose switch was on; a
    // switch that is on is stored as "1".
    EXPECT_EQ(ini.ReadString("Тип A", "AllPoints", ""), "1");
}

TEST_F(CalcStrParamsIni, MissingKeysLoadTheirDefaults)
{
    // The section's only key is not among any of these records' keys, so every field takes its
    // load default.
    IniFile ini = IniWith("[Тип]\nЧужой=1\n");
    // The discard count is a valid 0; choices none (-1); switches at their load default.
    SimpleCalcStrParams simple;
    simple.Load(ini, "Тип");
    EXPECT_TRUE(simple.BrDiscPntsNum.Valid);
    EXPECT_EQ(simple.BrDiscPntsNum.Value, 0);
    EXPECT_EQ(simple.BrDiscPntsNum.Text, "0");
    EXPECT_EQ(simple.Validate(), 0);

    // Starting from a valid record shows that Load overwrites each field rather than keeping
    // earlier values. With the choice back at -1, the first failure becomes code 2.
    TensionCalcStrParams tension = Built(CalcCases<TensionCalcStrParams>()[0]);
    tension.Load(ini, "Тип");
    EXPECT_EQ(tension.BrDiscPntsNum.Text, "0");
    EXPECT_EQ(tension.ElongDet, -1);
    EXPECT_EQ(tension.BreakWorkDet, -1);
    EXPECT_FALSE(tension.SkoToMax.Valid);
    EXPECT_EQ(tension.SkoToMax.Text, "");
    EXPECT_EQ(tension.Validate(), 2);

    PlasticBendingGost4648CalcStrParams bending;
    bending.zdGost4648 = false;
    bending.ModuleGost9550 = true;
    // Load resets both switches to their defaults. With zdGost4648 on the second text is skipped,
    // and the first failure is code 6.
    bending.Load(ini, "Тип");
    EXPECT_TRUE(bending.zdGost4648);
    EXPECT_FALSE(bending.ModuleGost9550);
    EXPECT_EQ(bending.Validate(), 6);

    PeelResistanceGost32315_1CalcStrParams peel;
    peel.AllPoints = true;
    peel.Load(ini, "Тип");
    EXPECT_FALSE(peel.AllPoints);

    // Takes the record by value, so each call loads into its own fresh object. Each listed record
    // fails first at code 2, the field right after the discard count.
    const auto codeOfEmpty = [&ini](auto record) {
        record.Load(ini, "Тип");
        return record.Validate();
    };
    EXPECT_EQ(codeOfEmpty(MetalsTensionGost11701CalcStrParams()), 2);
    EXPECT_EQ(codeOfEmpty(PlasticTensionGost11262CalcStrParams()), 2);
    EXPECT_EQ(codeOfEmpty(RubberSeparationGost6768CalcStrParams()), 2);
    EXPECT_EQ(codeOfEmpty(LaminatedWoodBendingGost9625CalcStrParams()), 2);
    EXPECT_EQ(codeOfEmpty(PeelResistanceGost32315_1CalcStrParams()), 2);
    EXPECT_EQ(codeOfEmpty(ParticleBoardsBendingGost10635CalcStrParams()), 2);
}
