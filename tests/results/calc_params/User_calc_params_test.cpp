/*
 * Checks how calculation-parameter blocks are validated, copied and loaded for the current user
 * test type. EveryKind answers every getter from one CalcParams snapshot, so ValidateCalcParams
 * itself has to choose the block of the current type's kind. ExpectKindCodes puts each case record
 * into that kind's block and expects the record's local code moved into the shared code space that
 * starts at CalcParamsFirstCode(kind). The codes reached by all kinds go into one set, which is
 * compared with 0 to 90. The remaining tests drive UserCalcParams directly: Validate, CopyTo into
 * a snapshot, Reset, Load from a temporary INI file, and handing the elastic-region settings to a
 * MaxAngleMinSkoTangentCalc search.
 */
#include "results/calc_params/User_calc_params.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Calc_str_params_cases.h"
#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "results/curve/Max_angle_min_sko_tangent_calc.h"
#include "results/calc_params/Modulus_calc_params.h"
#include "support/Temp_ini_test.h"
#include "support/Test_curves.h"
#include "support/User_test_types.h"

namespace {

// Answers a block of every kind, whatever the model index: the blocks of a snapshot.
class EveryKind : public CalcParamsBase {
public:
    // The snapshot whose blocks every getter returns; a test sets one block in it before
    // validating, and the rest keep their defaults.
    CalcParams s;

    // Every getter here ignores the list, so the blocks are the same for any current type, even
    // for none.
    SimpleCalcStrParams* GetSimpleCalcParams(UserTestTypeList*) override { return &s.SimpleCalcParams; }
    PlasticTensionCalcStrParams* GetPlasticTensionCalcParams(UserTestTypeList*) override
    {
        return &s.PlasticTensionCalcParams;
    }
    SimpleCalcStrParams* GetPlasticCompressionCalcParams(UserTestTypeList*) override
    {
        return &s.PlasticCompressionCalcParams;
    }
    SimpleCalcStrParams* GetPlasticBendingCalcParams(UserTestTypeList*) override { return &s.PlasticBendingCalcParams; }
    SimpleCalcStrParams* GetAdhesiveShearCalcParams(UserTestTypeList*) override { return &s.AdhesiveShearCalcParams; }
    SimpleCalcStrParams* GetAdhesiveTensionCalcParams(UserTestTypeList*) override { return &s.AdhesiveTensionCalcParams; }
    SimpleCalcStrParams* GetPlasticShearCalcParams(UserTestTypeList*) override { return &s.PlasticShearCalcParams; }
    SimpleCalcStrParams* GetPlasticCutCalcParams(UserTestTypeList*) override { return &s.PlasticCutCalcParams; }
    SimpleCalcStrParams* GetPlasticBearingCalcParams(UserTestTypeList*) override { return &s.PlasticBearingCalcParams; }
    SimpleCalcStrParams* GetPlasticComprGost23206CalcParams(UserTestTypeList*) override
    {
        return &s.PlasticComprGost23206CalcParams;
    }
    SimpleCalcStrParams* GetAxialShearGost30732CalcParams(UserTestTypeList*) override
    {
        return &s.AxialShearGost30732CalcParams;
    }
    TensionCalcStrParams* GetTensionCalcParams(UserTestTypeList*) override { return &s.TensionCalcParams; }
    Iso1924CalcStrParams* GetIso1924CalcParams(UserTestTypeList*) override { return &s.Iso1924CalcParams; }
    PlasticComprCalcStrParams* GetPlasticComprCalcParams(UserTestTypeList*) override { return &s.PlasticComprCalcParams; }
    PlasticBendingGost4648CalcStrParams* GetPlasticBendingGost4648CalcParams(UserTestTypeList*) override
    {
        return &s.PlasticBendingGost4648CalcParams;
    }
    ElasticRegionCalcStrParams* GetElasticRegionCalcParams(UserTestTypeList*) override
    {
        return &s.ElasticRegionCalcParams;
    }
    RubberSeparationGost6768CalcStrParams* GetRubberSeparationGost6768CalcParams(UserTestTypeList*) override
    {
        return &s.RubberSeparationGost6768CalcParams;
    }
    PlasticTensionGost11262CalcStrParams* GetPlasticTensionGost11262CalcParams(UserTestTypeList*) override
    {
        return &s.PlasticTensionGost11262CalcParams;
    }
    MetalsTensionGost11701CalcStrParams* GetMetalsTensionGost11701CalcParams(UserTestTypeList*) override
    {
        return &s.MetalsTensionGost11701CalcParams;
    }
    LaminatedWoodBendingGost9625CalcStrParams* GetLaminatedWoodBendingGost9625CalcParams(UserTestTypeList*) override
    {
        return &s.LaminatedWoodBendingGost9625CalcParams;
    }
    TensionCalcStrParams* GetMetalsComprGost25_503CalcParams(UserTestTypeList*) override
    {
        return &s.MetalsComprGost25_503CalcParams;
    }
    PeelResistanceGost32315_1CalcStrParams* GetPeelResistanceGost32315_1CalcParams(UserTestTypeList*) override
    {
        return &s.PeelResistanceGost32315_1CalcParams;
    }
    ParticleBoardsBendingGost10635CalcStrParams* GetParticleBoardsBendingGost10635CalcParams(UserTestTypeList*) override
    {
        return &s.ParticleBoardsBendingGost10635CalcParams;
    }
};

// The first test-type id whose calculation-parameter kind is this one.
int TestTypeOfKind(int kind)
{
    // Scans ids 0 to 114 in order and returns the lowest match, or -1 when no id in that range
    // maps to the kind; ExpectKindCodes asserts against -1.
    for (int id = 0; id <= 114; ++id)
        if (TestTypeToCalcParamsKind(id) == kind)
            return id;
    return -1;
}

// Builds a one-entry list and makes that entry current, which every getter and Validate go by; the
// Load tests pass the INI section's name as the name.
UserTestTypeList UserTypeListOf(int testTypeId, int modelIndex, const std::string& name = "Вид")
{
    UserTestTypeList list;
    list.Add(UserType(name, testTypeId, modelIndex));
    list.CurrIndex = 0;
    return list;
}

// Every case of the record, in the kind's block of the snapshot, validated as the current
// type's block: its code shifted into the common space.
template <class Record>
void ExpectKindCodes(int kind, Record CalcParams::*member, const std::vector<std::pair<Record, int>>& cases,
                     std::set<int>& reached)
{
    const int id = TestTypeOfKind(kind);
    ASSERT_GE(id, 0) << kind;
    // The test-type id alone chooses the kind here; the model index is left at -1.
    const UserTestTypeList list = UserTypeListOf(id, -1);
    for (const auto& [record, code] : cases) {
        // A fresh snapshot for each case, so a record set by an earlier case cannot change the
        // outcome of the next one.
        EveryKind blocks;
        blocks.s.*member = record;
        // A local code of 0 means valid and stays 0. Local code n becomes
        // CalcParamsFirstCode(kind) + n - 1. For example, kind 11 starts at 20, so its local code
        // 3 becomes 22.
        const int expected = code == 0 ? 0 : CalcParamsFirstCode(kind) + code - 1;
        EXPECT_EQ(ValidateCalcParams(blocks, &list), expected) << "kind " << kind << ", code " << code;
        // Collects the shifted code so the caller can check that all the kinds together cover 0 to
        // 90.
        reached.insert(expected);
    }
}

// Takes its cases from CalcCases<Record>(), building each record with Built and keeping the local
// code expected for it.
template <class Record>
void ExpectKindCodes(int kind, Record CalcParams::*member, std::set<int>& reached)
{
    std::vector<std::pair<Record, int>> cases;
    for (const CalcCase<Record>& c : CalcCases<Record>())
        cases.emplace_back(Built(c), c.code);
    ExpectKindCodes(kind, member, cases, reached);
}

class UserCalcParamsIni : public TempIniTest {};

}  // namespace

TEST(UserCalcParams, EachKindHasItsOwnRangeOfCodes)
{
    // First code for each of kinds 0 to 22. Kinds 0 to 11 start one apart, at 1 to 12. After that,
    // the gaps give each kind's share: kind 11 owns 12 to 19, kind 12 owns 20 and 21, and kind 13
    // starts at 22.
    const int first[23] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 20, 22, 33, 42, 47, 52, 61, 70, 73, 81, 86};
    for (int kind = 0; kind < 23; ++kind)
        EXPECT_EQ(CalcParamsFirstCode(kind), first[kind]) << kind;
    // Kinds outside 0 to 22 get 0, the same value that means no error.
    EXPECT_EQ(CalcParamsFirstCode(-1), 0);
    EXPECT_EQ(CalcParamsFirstCode(23), 0);
}

TEST(UserCalcParams, EveryCodeFrom1To90IsReachedByItsField)
{
    std::set<int> reached;
    PlasticTensionCalcStrParams plasticGood;
    // A discard count marked valid, with text "0" and value 0.
    plasticGood.BrDiscPntsNum = {true, "0", 0};
    // Plastic tension has hand-written cases. The default record fails with local code 1, which
    // becomes code 2 (its kind's first). The record with a valid discard count passes with 0.
    ExpectKindCodes(1, &CalcParams::PlasticTensionCalcParams, {{PlasticTensionCalcStrParams(), 1}, {plasticGood, 0}},
                    reached);
    ExpectKindCodes(0, &CalcParams::SimpleCalcParams, reached);
    ExpectKindCodes(2, &CalcParams::PlasticCompressionCalcParams, reached);
    ExpectKindCodes(3, &CalcParams::PlasticBendingCalcParams, reached);
    ExpectKindCodes(4, &CalcParams::AdhesiveShearCalcParams, reached);
    ExpectKindCodes(5, &CalcParams::AdhesiveTensionCalcParams, reached);
    ExpectKindCodes(6, &CalcParams::PlasticShearCalcParams, reached);
    ExpectKindCodes(7, &CalcParams::PlasticCutCalcParams, reached);
    ExpectKindCodes(8, &CalcParams::PlasticBearingCalcParams, reached);
    ExpectKindCodes(9, &CalcParams::PlasticComprGost23206CalcParams, reached);
    ExpectKindCodes(10, &CalcParams::AxialShearGost30732CalcParams, reached);
    ExpectKindCodes(11, &CalcParams::TensionCalcParams, reached);
    ExpectKindCodes(12, &CalcParams::Iso1924CalcParams, reached);
    ExpectKindCodes(13, &CalcParams::PlasticComprCalcParams, reached);
    ExpectKindCodes(14, &CalcParams::PlasticBendingGost4648CalcParams, reached);
    ExpectKindCodes(15, &CalcParams::ElasticRegionCalcParams, reached);
    ExpectKindCodes(16, &CalcParams::RubberSeparationGost6768CalcParams, reached);
    ExpectKindCodes(17, &CalcParams::PlasticTensionGost11262CalcParams, reached);
    ExpectKindCodes(18, &CalcParams::MetalsTensionGost11701CalcParams, reached);
    ExpectKindCodes(19, &CalcParams::LaminatedWoodBendingGost9625CalcParams, reached);
    ExpectKindCodes(20, &CalcParams::MetalsComprGost25_503CalcParams, reached);
    ExpectKindCodes(21, &CalcParams::PeelResistanceGost32315_1CalcParams, reached);
    ExpectKindCodes(22, &CalcParams::ParticleBoardsBendingGost10635CalcParams, reached);

    std::set<int> all;
    for (int code = 0; code <= 90; ++code)
        all.insert(code);
    // Code 24 would be the fourth of plastics compression, which its record never gives.
    all.erase(24);
    // Equality shows that each code in 0 to 90 except 24 is produced by some case, and that no
    // case produces a code outside that range.
    EXPECT_EQ(reached, all);
}

TEST(UserCalcParams, OnlyTheCurrentKindsBlockIsValidated)
{
    // Every block of the snapshot fails except the one of the current kind.
    EveryKind blocks;
    blocks.s.TensionCalcParams = Built(CalcCases<TensionCalcStrParams>()[0]);
    UserTestTypeList tension = UserTypeListOf(TestTypeOfKind(11), -1);
    // The current kind is 11, and its block holds case 0, which passes. The failing blocks of the
    // other kinds are never looked at.
    EXPECT_EQ(ValidateCalcParams(blocks, &tension), 0);
    UserTestTypeList noKind = UserTypeListOf(-1, -1);
    // With no kind, and with no list at all, nothing is validated and the result is 0.
    EXPECT_EQ(ValidateCalcParams(blocks, &noKind), 0);
    EXPECT_EQ(ValidateCalcParams(blocks, nullptr), 0);
    UserTestTypeList compr = UserTypeListOf(TestTypeOfKind(20), -1);
    // Kind 20 uses the tension record type, but its block is still the default one, so it fails
    // with local code 1. That becomes 73, kind 20's first code.
    EXPECT_EQ(ValidateCalcParams(blocks, &compr), 73);
}

TEST(UserCalcParams, ValidatesTheCurrentUserTestTypesBlock)
{
    UserCalcParams params;
    // A tension type whose third setting (the work method) is not chosen.
    UserTestTypeList tension = UserTypeListOf(8, 0);
    *params.GetTensionCalcParams(&tension) = Built(CalcCases<TensionCalcStrParams>()[6]);
    // 14 = first code 12 of kind 11 + local code 3 - 1.
    EXPECT_EQ(params.Validate(&tension), 14);

    // The plastics method's elastic region with 5 window positions.
    UserTestTypeList elastic = UserTypeListOf(TestTypeOfKind(15), 27);
    ElasticRegionCalcStrParams* e = params.GetElasticRegionCalcParams(&elastic);
    ASSERT_NE(e, nullptr);
    *e = Built(CalcCase<ElasticRegionCalcStrParams>{{"0", "0,5", "50", "10", "5"}, 5});
    EXPECT_EQ(params.Validate(&elastic), 46);

    // A kind without a block in this build, a type without a kind, a model index without a block
    // of the type's kind: nothing to validate.
    UserTestTypeList iso = UserTypeListOf(TestTypeOfKind(12), 0);
    EXPECT_EQ(params.Validate(&iso), 0);
    UserTestTypeList unknown = UserTypeListOf(-1, 0);
    EXPECT_EQ(params.Validate(&unknown), 0);
    UserTestTypeList mismatch = UserTypeListOf(8, 67);
    EXPECT_EQ(params.Validate(&mismatch), 0);
    // A reset simple block fails on its discard count.
    UserTestTypeList rubber = UserTypeListOf(29, 67);
    // The rubber type at model index 67 has a block that was never loaded, which is why it fails
    // here, while the loaded empty section in the INI test passes.
    EXPECT_EQ(params.Validate(&rubber), 1);
}

TEST(UserCalcParams, CopyToFillsOnlyTheSnapshotBlockOfTheCurrentKind)
{
    UserCalcParams params;
    UserTestTypeList tension = UserTypeListOf(8, 0);
    *params.GetTensionCalcParams(&tension) = Built(CalcCases<TensionCalcStrParams>()[0]);
    params.GetTensionCalcParams(&tension)->YieldPlasticOffset.Text = "0.20";

    CalcParams snapshot;
    // The value {true, "5", 5} sets Valid, Text and Value, the same fields the test reads back
    // later.
    snapshot.SimpleCalcParams.BrDiscPntsNum = {true, "5", 5};  // left by an earlier test
    params.CopyTo(snapshot, &tension);
    EXPECT_EQ(snapshot.TensionCalcParams.YieldPlasticOffset.Text, "0.20");
    EXPECT_TRUE(snapshot.TensionCalcParams.YieldPlasticOffset.Valid);
    EXPECT_EQ(snapshot.TensionCalcParams.ElongDet, 0);
    EXPECT_EQ(snapshot.TensionCalcParams.Validate(), 0);
    // CopyTo does not reset blocks of other kinds, so the value set earlier is still there.
    EXPECT_EQ(snapshot.SimpleCalcParams.BrDiscPntsNum.Text, "5");
    // MetalsComprGost25_503 uses the tension record type but belongs to kind 20, so CopyTo leaves
    // it empty.
    EXPECT_EQ(snapshot.MetalsComprGost25_503CalcParams.SkoToMax.Text, "");

    // No block for the type: the snapshot stays.
    UserTestTypeList iso = UserTypeListOf(TestTypeOfKind(12), 0);
    snapshot.Iso1924CalcParams.BrDiscPntsNum.Text = "7";
    params.CopyTo(snapshot, &iso);
    EXPECT_EQ(snapshot.Iso1924CalcParams.BrDiscPntsNum.Text, "7");

    // Reset returns each block to its default, and those defaults are not all zeros: ElongDet
    // becomes -1 and zdGost4648 becomes true.
    snapshot.Reset();
    EXPECT_EQ(snapshot.SimpleCalcParams.BrDiscPntsNum.Text, "");
    EXPECT_EQ(snapshot.TensionCalcParams.ElongDet, -1);
    EXPECT_TRUE(snapshot.PlasticBendingGost4648CalcParams.zdGost4648);
}

TEST_F(UserCalcParamsIni, TheDiscardCountIsTheCurrentBlocksWhenValid)
{
    IniFile ini = IniWith("[CalcParams Пустой]\n[CalcParams Пять]\nBrDiscPntsNum=5\n[CalcParams Буквы]\nBrDiscPntsNum=пять\n"
                          "[CalcParams Пусто]\nBrDiscPntsNum=\n");
    struct Case {
        const char* name;
        int testTypeId;
        int modelIndex;
        int count;
    } cases[] = {
        {"Пустой", 29, 67, 0},  {"Пять", 29, 67, 5},  {"Буквы", 29, 67, 0}, {"Пусто", 29, 67, 0},
        {"Пять", 8, 0, 5},      {"Пять", 89, 74, 5},  {"Пять", TestTypeOfKind(12), 0, 0},
        {"Пять", -1, 67, 0},
    };
    for (const Case& c : cases) {
        UserCalcParams params;
        UserTestTypeList list = UserTypeListOf(c.testTypeId, c.modelIndex, c.name);
        params.Load(&ini, &list);
        EXPECT_EQ(params.GetBrDiscPntsNum(&list), c.count) << c.name << " " << c.testTypeId;
    }
    UserCalcParams params;
    UserTestTypeList list = UserTypeListOf(29, 67, "Пустой");
    params.Load(&ini, &list);
    // Loading a section with no key still leaves the text "0". The block then validates with 0,
    // unlike the block in the earlier test that was never loaded, which failed with code 1.
    EXPECT_EQ(params.GetSimpleCalcParams(&list)->BrDiscPntsNum.Text, "0");
    EXPECT_EQ(params.Validate(&list), 0);
    // With no current entry there is no block, so the count is 0.
    list.CurrIndex = -1;
    EXPECT_EQ(params.GetBrDiscPntsNum(&list), 0);
}

TEST(UserCalcParams, TheElasticRegionSettingsDriveTheTangentSearch)
{
    // A straight rise with a little scatter up to the maximum at point 150, then a fall.
    FixedNoise noise(7);
    std::vector<CurvePoint> points;
    for (int i = 0; i <= 150; ++i)
        points.push_back({0.05f * static_cast<float>(i), 100.0f * 0.05f * static_cast<float>(i) + noise.Next(0.5f)});
    for (int i = 1; i <= 30; ++i)
        points.push_back({7.5f + 0.05f * static_cast<float>(i), 750.0f - 10.0f * static_cast<float>(i)});
    const TestData curve = MakeCurve(points);

    UserCalcParams params;
    UserTestTypeList elastic = UserTypeListOf(TestTypeOfKind(15), 27);
    ElasticRegionCalcStrParams& e = *params.GetElasticRegionCalcParams(&elastic);
    // The last setting, given as 5 window positions in the earlier test, is 100 here.
    e = Built(CalcCase<ElasticRegionCalcStrParams>{{"0", "0,5", "50", "10", "100"}, 0});
    ASSERT_EQ(params.Validate(&elastic), 0);

    CalcParams snapshot;
    params.CopyTo(snapshot, &elastic);
    MaxAngleMinSkoTangentCalc search;
    // The search gets its parameters only from the copied snapshot block, not from the edited
    // block in params.
    snapshot.ElasticRegionCalcParams.GetModulusCalcParams(search.Params);
    ASSERT_TRUE(search.Params.IsComplete());
    ASSERT_TRUE(search.Calculate(&curve, false, nullptr));
    // The tolerances allow for the scatter: slope 100 ± 1 and intercept 0 ± 2.
    EXPECT_NEAR(search.Result.K, 100.0f, 1.0f);
    EXPECT_NEAR(search.Result.B, 0.0f, 2.0f);

    // A setting left empty keeps the search from running.
    e.TangentDec.Text = "";
    e.Parse();
    EXPECT_EQ(params.Validate(&elastic), 44);
    ModulusCalcParams incomplete;
    // The block that now fails validation also gives modulus parameters that are not complete.
    params.GetElasticRegionCalcParams(&elastic)->GetModulusCalcParams(incomplete);
    EXPECT_FALSE(incomplete.IsComplete());
}
