/*
 * Exercises the result window's calculation-parameters command, miCalcParamsClick, through a
 * ScriptedParamPageDialogs whose editCalcParamsInMemory hook is set by each test. The window
 * passes a UserCalcParams and a one-type UserTestTypeList to that hook. When the hook returns
 * true, the window takes the edited block back into testResult. The tests check several things:
 * which block of the record is shown and written back, and that the INI sections are left alone.
 * Refused, cancelled or invalid edits must leave the block unchanged, and only an accepted edit
 * may redraw. The PairRows table must cover exactly the parameter kinds 11 and 13..22.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "results/calc_params/User_calc_params.h"
#include "support/Scripted_message_boxes.h"
#include "support/Shown_calc_params_form.h"
#include "support/Scripted_param_page_dialogs.h"
#include "ui/dialogs/Calc_params_form.h"
#include "ui/dialogs/Calc_params_pages.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

// A view that never opens, since ShowModal answers mrCancel; redraws counts RedrawChart calls so a
// test can tell whether the window recalculated after the dialog.
class CountingView : public ITestResultView {
public:
    int ShowModal() override { return mrCancel; }
    void CloseModal(int) override {}
    void RedrawChart() override { ++redraws; }
    int redraws = 0;
};

// A model index whose calculation-parameter block is of the test type's kind.
int ModelIndexOf(int testTypeId)
{
    // Only these four test types get a nonzero model index; every other type, including 8, uses
    // model index 0.
    switch (testTypeId) {
    case 46: return 20;
    case 52: return 27;
    case 38: return 13;
    case 95: return 84;
    default: return 0;
    }
}

// The dialog as the program runs it over a block in memory: shown, one edit typed, then "Сохранить"
// until it passes or the operator gives up (Cancel after the typed texts).
struct DialogScript {
    // Texts are tried in order, and the first one that btSaveClick accepts ends the dialog; an
    // empty list makes Run return false as a cancel does.
    std::vector<std::string> typed;  // one text per press of "Сохранить"
    std::string edit;
    std::string defaults;  // the page's defaults button, pressed before typing
    std::string shownText;
    int calls = 0;
    UserTestTypeList offered;

    // Copies the offered list so the test can inspect it, and records the edit's text before
    // anything is typed, which proves which block the window handed over. It presses the defaults
    // button only if one is named. On the first accepted save it writes form.Params back into
    // params; otherwise it returns false and params are untouched.
    bool Run(UserCalcParams& params, UserTestTypeList& list)
    {
        ++calls;
        offered = list;
        TCalcParamsForm form;
        form.Params = params;
        form.InMemory = true;
        ShowOffering(form, list);
        shownText = form.Controls.Text(edit);
        if (!defaults.empty())
            form.DefaultSettingsClick(defaults);
        for (const std::string& text : typed) {
            form.Controls.SetTextFromView(edit, text);
            if (form.btSaveClick()) {
                params = form.Params;
                return true;
            }
        }
        return false;
    }
};

// Pairs a test type with the page prefix that forms the control names ("ed" + page + "SkoToMax",
// "bt" + page + "DefaultSettings") and with the FloatParam of TestResult that this type's dialog
// must edit; types 8 and 95 both reach into r.Tension but into different blocks.
struct Served {
    int testTypeId;
    const char* page;
    std::function<FloatParam&(TestResult&)> block;
};

const Served kServed[] = {
    {8, "Tension", [](TestResult& r) -> FloatParam& { return r.Tension.TensionParams.SkoToMax; }},
    {46, "PlasticCompr",
     [](TestResult& r) -> FloatParam& { return r.PlasticComprGost4651.CalcStrParams.SkoToMax; }},
    {52, "ElasticRegion", [](TestResult& r) -> FloatParam& { return r.PlasticMethod24pr.Params.SkoToMax; }},
    {38, "Tension", [](TestResult& r) -> FloatParam& { return r.NerithBending.TensionParams.SkoToMax; }},
    {95, "MetalsComprGost25_503", [](TestResult& r) -> FloatParam& { return r.Tension.ComprCalcParams.SkoToMax; }},
};

// A window with the test type's result, its block's value typed as 1,5; no points, so nothing is
// recalculated.
struct CalcWindow {
    TFTestResult form;
    ScriptedParamPageDialogs dialogs;
    DialogScript script;

    // The hook captures this, so a copy of a CalcWindow would still run the original's script;
    // each test keeps the window in place.
    CalcWindow(int testTypeId, const std::string& typeName)
    {
        form.Dialogs = &dialogs;
        form.startConfig.TestTypeId = testTypeId;
        form.startConfig.ModelIndex = ModelIndexOf(testTypeId);
        form.startConfig.Name = typeName;
        // Every dialog request from the window lands in script.Run, so script.calls counts how
        // often the window opened the dialog.
        dialogs.editCalcParamsInMemory = [this](UserCalcParams& params, UserTestTypeList& list) {
            return script.Run(params, list);
        };
    }
};

}  // namespace

TEST(TestResultCalcParams, TheDialogEditsTheBlockTheTestWasComputedWith)
{
    for (const Served& s : kServed) {
        CalcWindow w(s.testTypeId, "Мой вид");
        FloatParam& kept = s.block(w.form.testResult);
        // The seeded text uses a comma as the decimal separator, and Value is set by hand because
        // the block is written directly, not parsed.
        kept.Text = "1,5";
        kept.Valid = true;
        kept.Value = 1.5f;
        // For type 8 this gives "edTensionSkoToMax" and "btTensionDefaultSettings".
        w.script.edit = std::string("ed") + s.page + "SkoToMax";
        w.script.defaults = std::string("bt") + s.page + "DefaultSettings";
        w.script.typed = {"2"};
        w.form.miCalcParamsClick();
        ASSERT_EQ(w.script.calls, 1) << s.testTypeId;
        // Seeing "1,5" rather than a default shows that the dialog was filled from the result
        // record's block.
        EXPECT_EQ(w.script.shownText, "1,5") << s.testTypeId;
        EXPECT_EQ(kept.Text, "2") << s.testTypeId;
        EXPECT_TRUE(kept.Valid) << s.testTypeId;
        // "2" typed and saved must arrive parsed: Text "2", Valid, Value 2.0.
        EXPECT_FLOAT_EQ(static_cast<float>(kept.Value), 2.0f) << s.testTypeId;
        // One type of the test's own, its calculation parameters to be edited, current.
        ASSERT_EQ(w.script.offered.Count(), 1);
        const UserTestType3& type = *w.script.offered.At(0);
        EXPECT_EQ(type.Name, "Мой вид");
        EXPECT_EQ(type.TestTypeId, s.testTypeId);
        EXPECT_EQ(type.ModelIndex, w.form.startConfig.ModelIndex);
        EXPECT_EQ(type.CalcParamsAction, 1);
        EXPECT_EQ(type.TestParamsAction + type.SpecimenParamsAction + type.DescrParamsAction +
                      type.ReturnParamsAction + type.TestEndConditionsParamsAction,
                  0);
        EXPECT_EQ(w.script.offered.CurrIndex, 0);
    }
}

TEST(TestResultCalcParams, OtherTestTypesOpenNoDialog)
{
    // None of these ids appears in kServed, so the window must not open the dialog for them.
    for (int id : {0, 9, 36, 47, 3}) {
        CalcWindow w(id, "Вид");
        w.form.miCalcParamsClick();
        EXPECT_EQ(w.script.calls, 0) << id;
    }
}

TEST(TestResultCalcParams, ATestWithoutATypeNameOrAnIniObjectKeepsTheEditedBlock)
{
    // Before, the block went through an INI section named after the type: without a name, or for
    // the kinds whose blocks the INI file never holds, it came back as the defaults.
    for (const Served& s : kServed) {
        CalcWindow w(s.testTypeId, "");
        // Without a type name and without an INI object, the window still has to carry the block
        // to the dialog and back.
        w.form.iniFile = nullptr;
        FloatParam& kept = s.block(w.form.testResult);
        kept.Text = "1,5";
        w.script.edit = std::string("ed") + s.page + "SkoToMax";
        w.script.defaults = std::string("bt") + s.page + "DefaultSettings";
        w.script.typed = {"3"};
        w.form.miCalcParamsClick();
        EXPECT_EQ(kept.Text, "3") << s.testTypeId;
        EXPECT_FLOAT_EQ(static_cast<float>(kept.Value), 3.0f) << s.testTypeId;
    }
}

TEST(TestResultCalcParams, TheProgramsIniSectionsStayAsTheyWere)
{
    // Both sections named after the type are written first, so any read or write through them by
    // the window would show up as a changed section list or value.
    IniFile ini{std::string()};
    ini.WriteString("CalcParamsCopy Мой вид", "SkoToMax", "0,7");
    ini.WriteString("CalcParams Мой вид", "SkoToMax", "0,9");
    const auto before = ini.ReadSections();
    CalcWindow w(8, "Мой вид");
    w.form.iniFile = &ini;
    w.script.edit = "edTensionSkoToMax";
    w.script.defaults = "btTensionDefaultSettings";
    w.script.typed = {"4"};
    w.form.miCalcParamsClick();
    // The edit itself still reaches the record while both INI values stay 0,7 and 0,9.
    EXPECT_EQ(w.form.testResult.Tension.TensionParams.SkoToMax.Text, "4");
    EXPECT_EQ(ini.ReadSections(), before);
    EXPECT_EQ(ini.ReadString("CalcParamsCopy Мой вид", "SkoToMax", ""), "0,7");
    EXPECT_EQ(ini.ReadString("CalcParams Мой вид", "SkoToMax", ""), "0,9");
}

TEST(TestResultCalcParams, ABadValueKeepsTheDialogOpenAndCancelChangesNothing)
{
    CalcWindow w(8, "Мой вид");
    TensionCalcStrParams& kept = w.form.testResult.Tension.TensionParams;
    kept.SkoToMax.Text = "1,5";
    w.script.edit = "edTensionSkoToMax";
    w.script.defaults = "btTensionDefaultSettings";
    w.script.typed = {"12"};  // beyond 10 %: refused, then the operator cancels
    {
        // Scoped so that the scripted message boxes cover only this click; the single typed "12"
        // is refused with the error box, then the script runs out of texts and cancels.
        ScriptedMessageBoxes boxes;
        boxes.ExpectTextContaining("Ошибка", "Допустимое СКО задано неверно.");
        w.form.miCalcParamsClick();
    }
    EXPECT_EQ(kept.SkoToMax.Text, "1,5");
}

TEST(TestResultCalcParams, ABlockThatComesBackInvalidIsNotTakenOver)
{
    // The first click, with "1,5" accepted, gives the record a known valid block before the second
    // hook is installed.
    CalcWindow w(8, "Мой вид");
    TensionCalcStrParams& kept = w.form.testResult.Tension.TensionParams;
    w.script.edit = "edTensionSkoToMax";
    w.script.defaults = "btTensionDefaultSettings";
    w.script.typed = {"1,5"};
    w.form.miCalcParamsClick();
    ASSERT_EQ(kept.SkoToMax.Text, "1,5");
    // A dialog that lets a bad value through.
    w.dialogs.editCalcParamsInMemory = [](UserCalcParams& params, UserTestTypeList& list) {
        // For type 8 the tension block is the one the window reads back; a non-numeric text
        // returned with true must be rejected by the window's own validation.
        params.GetTensionCalcParams(&list)->SkoToMax.Text = "много";
        return true;
    };
    w.form.miCalcParamsClick();
    EXPECT_EQ(kept.SkoToMax.Text, "1,5");
}

TEST(TestResultCalcParams, OkRecalculatesTheTestCancelDoesNot)
{
    for (bool ok : {true, false}) {
        TestData data;
        // Twenty points at ticks 1..20 with force 10·t give the tension calculation something to
        // compute.
        for (uint32_t t = 1; t <= 20; ++t)
            data.AddPoint(TestPoint_2{t, 10.0f * t, 0.05f * t, 0.05f * t});
        CountingView view;
        CalcWindow w(8, "Мой вид");
        w.form.View = &view;
        w.form.shownData = &data;
        PlasticTensionSpecimenStrParams& p = w.form.specimenParams.PlasticTensionParams;
        w.form.specimenParams.Common.SpecimenNum.Text = "1";
        w.form.specimenParams.Common.SeriesNum.Text = "1";
        p.SpecimenShape = 0;
        p.L0.Text = "50";
        p.WLen.Text = "60";
        p.RectShape.Thickness.Text = "2";
        p.RectShape.Width.Text = "10";
        // The first full calculation may redraw, so the counter is reset after it and counts only
        // what the dialog causes.
        w.form.RefreshAll();
        view.redraws = 0;
        w.script.edit = "edTensionSkoToMax";
        w.script.defaults = "btTensionDefaultSettings";
    w.script.defaults = "btTensionDefaultSettings";
        // With "1" the save passes and the window recalculates once; with no texts Run returns
        // false and the chart must not be redrawn.
        w.script.typed = ok ? std::vector<std::string>{"1"} : std::vector<std::string>{};
        ScriptedMessageBoxes none;
        w.form.miCalcParamsClick();
        EXPECT_EQ(view.redraws, ok ? 1 : 0);
    }
}

namespace {

// One row of the served pairs: the test types of the row, the discard count of the block as the
// dialog's parameters hold it for the row's kind, and that of the block kept in the result record.
struct PairRow {
    // The parameter kind and the calculation kind together pick the row; kind 11 appears with
    // calcKind 8 and with 20, and each of those maps to a different block of the record.
    int paramsKind;
    int calcKind;
    std::vector<int> testTypes;
    // Returns null when the dialog's parameters hold no block of this kind for the list's type,
    // which ModelIndexWithBlock uses to probe.
    std::function<IntParam*(UserCalcParams&, UserTestTypeList&)> inDialog;
    std::function<IntParam&(TestResult&)> kept;
    // The kept block becomes the dialog parameters' block of the list's type.
    std::function<void(TestResult&, UserCalcParams&, UserTestTypeList&)> seed;
};

// Builds the three accessors of a row from a UserCalcParams getter and a record accessor, all
// reduced to the block's BrDiscPntsNum so that rows of different block types compare alike.
template <class Block>
PairRow MakePairRow(int paramsKind, int calcKind, std::vector<int> ids, Block* (UserCalcParams::*get)(UserTestTypeList*),
                    Block& (*kept)(TestResult&))
{
    return PairRow{paramsKind,
                   calcKind,
                   std::move(ids),
                   [get](UserCalcParams& p, UserTestTypeList& l) -> IntParam* {
                       Block* b = (p.*get)(&l);
                       return b != nullptr ? &b->BrDiscPntsNum : nullptr;
                   },
                   [kept](TestResult& r) -> IntParam& { return kept(r).BrDiscPntsNum; },
                   [get, kept](TestResult& r, UserCalcParams& p, UserTestTypeList& l) { kept(r) = *(p.*get)(&l); }};
}

// KeptTension, KeptComprGost25_503 and KeptCrackedBeam share the type TensionCalcStrParams but
// name three distinct members, so each row still owns its own block.
TensionCalcStrParams& KeptTension(TestResult& r) { return r.Tension.TensionParams; }
PlasticTensionGost11262CalcStrParams& KeptGost11262(TestResult& r) { return r.Tension.Gost11262CalcParams; }
MetalsTensionGost11701CalcStrParams& KeptGost11701(TestResult& r) { return r.Tension.Gost11701CalcParams; }
TensionCalcStrParams& KeptComprGost25_503(TestResult& r) { return r.Tension.ComprCalcParams; }
TensionCalcStrParams& KeptCrackedBeam(TestResult& r) { return r.NerithBending.TensionParams; }
PlasticComprCalcStrParams& KeptComprGost4651(TestResult& r) { return r.PlasticComprGost4651.CalcStrParams; }
PlasticBendingGost4648CalcStrParams& KeptBending4648(TestResult& r) { return r.PlasticBendingGost4648.Params; }
ElasticRegionCalcStrParams& KeptMethod24pr(TestResult& r) { return r.PlasticMethod24pr.Params; }
RubberSeparationGost6768CalcStrParams& KeptSeparation(TestResult& r) { return r.RubberSeparationGost6768.Params; }
LaminatedWoodBendingGost9625CalcStrParams& KeptWood(TestResult& r) { return r.LaminatedWoodBendingGost9625.CalcStrParams; }
PeelResistanceGost32315_1CalcStrParams& KeptPeel(TestResult& r) { return r.PeelResistanceGost32315_1.Params; }
ParticleBoardsBendingGost10635CalcStrParams& KeptBoards(TestResult& r) { return r.ParticleBoardsBendingGost10635.CalcStrParams; }

// Each row lists every test type expected to map to its pair; the pair test asserts that mapping
// for every id listed.
std::vector<PairRow> PairRows()
{
    using U = UserCalcParams;
    return {
        MakePairRow(11, 8, {8, 39, 40, 42, 44, 71, 94}, &U::GetTensionCalcParams, KeptTension),
        MakePairRow(17, 8, {45, 49, 82}, &U::GetPlasticTensionGost11262CalcParams, KeptGost11262),
        MakePairRow(18, 8, {43}, &U::GetMetalsTensionGost11701CalcParams, KeptGost11701),
        MakePairRow(20, 8, {95}, &U::GetMetalsComprGost25_503CalcParams, KeptComprGost25_503),
        MakePairRow(11, 20, {38}, &U::GetTensionCalcParams, KeptCrackedBeam),
        MakePairRow(13, 25, {46, 50}, &U::GetPlasticComprCalcParams, KeptComprGost4651),
        MakePairRow(14, 28, {51}, &U::GetPlasticBendingGost4648CalcParams, KeptBending4648),
        MakePairRow(15, 29, {52}, &U::GetElasticRegionCalcParams, KeptMethod24pr),
        MakePairRow(16, 30, {55, 56, 57, 72, 85, 93}, &U::GetRubberSeparationGost6768CalcParams, KeptSeparation),
        MakePairRow(19, 36, {86, 90}, &U::GetLaminatedWoodBendingGost9625CalcParams, KeptWood),
        MakePairRow(21, 38, {101, 107, 111}, &U::GetPeelResistanceGost32315_1CalcParams, KeptPeel),
        MakePairRow(22, 39, {113}, &U::GetParticleBoardsBendingGost10635CalcParams, KeptBoards),
    };
}

UserTestTypeList OneType(int testTypeId, int modelIndex)
{
    UserTestTypeList list;
    UserTestType3 type;
    type.Name = "Испытание";
    type.TestTypeId = testTypeId;
    type.ModelIndex = modelIndex;
    list.Add(type);
    // The single type is made current, so getters that look up the current type find it.
    list.CurrIndex = 0;
    return list;
}

// The first model index whose parameters hold a block of the row's kind; -1 none.
int ModelIndexWithBlock(const PairRow& row, int testTypeId)
{
    // Model indices 0..199 are tried on fresh parameters; the first one for which the row's getter
    // yields a block wins.
    for (int mi = 0; mi < 200; ++mi) {
        UserTestTypeList list = OneType(testTypeId, mi);
        UserCalcParams params;
        if (row.inDialog(params, list) != nullptr)
            return mi;
    }
    return -1;
}

// Parameters whose block for the list's type holds the page's default settings, as the dialog
// makes them: a block that validates.
UserCalcParams DefaultsOfPage(int paramsKind, int testTypeId, UserTestTypeList& list)
{
    // The form is shown for the list without a seeded Params, then the page's own defaults button
    // fills the block. The EXPECT confirms that this block passes the save validation, so a seeded
    // record starts from values the window accepts.
    TCalcParamsForm form;
    form.InMemory = true;
    form.TestTypeId = testTypeId;
    ShowOffering(form, list);
    form.DefaultSettingsClick(CalcParamsPageOf(paramsKind)->DefaultsButton);
    EXPECT_TRUE(form.btSaveClick()) << testTypeId;
    return form.Params;
}

}  // namespace

TEST(TestResultCalcParams, EveryServedPairEditsItsOwnBlockOfTheResultRecord)
{
    const std::vector<PairRow> rows = PairRows();
    for (const PairRow& row : rows) {
        for (int id : row.testTypes) {
            ASSERT_EQ(TestTypeToCalcParamsKind(id), row.paramsKind) << id;
            ASSERT_EQ(TestTypeToCalcKind(id), row.calcKind) << id;
            // A negative index would mean no model offers this row's block, and the rest of the
            // loop could not seed anything.
            const int modelIndex = ModelIndexWithBlock(row, id);
            ASSERT_GE(modelIndex, 0) << id;
            TFTestResult form;
            ScriptedParamPageDialogs dialogs;
            form.Dialogs = &dialogs;
            form.startConfig.TestTypeId = id;
            form.startConfig.ModelIndex = modelIndex;
            form.startConfig.Name = "Испытание";
            UserTestTypeList one = OneType(id, modelIndex);
            UserCalcParams valid = DefaultsOfPage(row.paramsKind, id, one);
            row.seed(form.testResult, valid, one);
            // 17 differs from any default, so the hook reading 17 proves the window handed over
            // the record's block, not fresh parameters.
            row.kept(form.testResult).Text = "17";
            std::string seen = "-";
            // The hook returns false when the offered parameters hold no block of this row's kind,
            // so a wrong pairing shows up as seen staying "-".
            dialogs.editCalcParamsInMemory = [&row, &seen](UserCalcParams& params, UserTestTypeList& list) {
                IntParam* discard = row.inDialog(params, list);
                if (discard == nullptr)
                    return false;
                seen = discard->Text;
                discard->Text = "4";
                return true;
            };
            form.miCalcParamsClick();
            EXPECT_EQ(seen, "17") << id;
            EXPECT_EQ(row.kept(form.testResult).Text, "4") << id;
            EXPECT_TRUE(row.kept(form.testResult).Valid) << id;
            // The text "4" written in the dialog must come back parsed into Value 4 and marked
            // Valid.
            EXPECT_EQ(row.kept(form.testResult).Value, 4) << id;
            // The other blocks of the record stay as they were.
            for (const PairRow& other : rows)
                if (&other != &row) {
                    // The other rows' blocks were never seeded, so their Text must stay as
                    // constructed, which shows the write-back touched only this row's block.
                    EXPECT_EQ(other.kept(form.testResult).Text, "") << id << " " << other.paramsKind << "/" << other.calcKind;
                }
        }
    }
}

TEST(TestResultCalcParams, ExactlyTheKindsOfTheTableOpenTheDialog)
{
    const std::vector<PairRow> rows = PairRows();
    // Every test type id from 0 to 114 is checked, and a row matches only when both its kinds
    // equal the type's kinds.
    for (int id = 0; id <= 114; ++id) {
        const int kind = TestTypeToCalcParamsKind(id);
        const int calcKind = TestTypeToCalcKind(id);
        const PairRow* row = nullptr;
        for (const PairRow& r : rows)
            if (r.paramsKind == kind && r.calcKind == calcKind)
                row = &r;
        // Every test type of a kind 11 or 13..22 falls into a row; no other one does.
        EXPECT_EQ(row != nullptr, kind == 11 || (kind >= 13 && kind <= 22)) << id;
        TFTestResult form;
        ScriptedParamPageDialogs dialogs;
        form.Dialogs = &dialogs;
        form.startConfig.TestTypeId = id;
        // A matching type gets a model index whose parameters hold its block; every other type
        // uses model index 0.
        form.startConfig.ModelIndex = row != nullptr ? ModelIndexWithBlock(*row, id) : 0;
        int calls = 0;
        // The hook only counts and then cancels, so the record is never changed here.
        dialogs.editCalcParamsInMemory = [&calls](UserCalcParams&, UserTestTypeList&) {
            ++calls;
            return false;
        };
        form.miCalcParamsClick();
        EXPECT_EQ(calls, row != nullptr ? 1 : 0) << "test type " << id << ", kind " << kind << "/" << calcKind;
    }
}
