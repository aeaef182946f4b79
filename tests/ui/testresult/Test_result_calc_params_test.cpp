#include <gtest/gtest.h>

#include <functional>

#include "foundation/Const.h"
#include "foundation/Ini_file.h"
#include "foundation/User_test_type_list.h"
#include "results/calc_params/User_calc_params.h"
#include "support/Scripted_message_boxes.h"
#include "support/Scripted_param_page_dialogs.h"
#include "ui/dialogs/Calc_params_form.h"
#include "ui/testresult/Test_result_form.h"
#include "ui/testresult/Test_result_view.h"

namespace {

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
    std::vector<std::string> typed;  // one text per press of "Сохранить"
    std::string edit;
    std::string defaults;  // the page's defaults button, pressed before typing
    std::string shownText;
    int calls = 0;
    UserTestTypeList offered;

    bool Run(UserCalcParams& params, UserTestTypeList& list)
    {
        ++calls;
        offered = list;
        TCalcParamsForm form;
        form.Params = params;
        form.InMemory = true;
        form.UserTestTypes = &list;
        StringList names;
        list.FillNames(&names);
        form.SetUserTestTypeItems(names);
        form.FormShow();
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

    CalcWindow(int testTypeId, const std::string& typeName)
    {
        form.Dialogs = &dialogs;
        form.startConfig.TestTypeId = testTypeId;
        form.startConfig.ModelIndex = ModelIndexOf(testTypeId);
        form.startConfig.Name = typeName;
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
        kept.Text = "1,5";
        kept.Valid = true;
        kept.Value = 1.5f;
        w.script.edit = std::string("ed") + s.page + "SkoToMax";
        w.script.defaults = std::string("bt") + s.page + "DefaultSettings";
        w.script.typed = {"2"};
        w.form.miCalcParamsClick();
        ASSERT_EQ(w.script.calls, 1) << s.testTypeId;
        EXPECT_EQ(w.script.shownText, "1,5") << s.testTypeId;
        EXPECT_EQ(kept.Text, "2") << s.testTypeId;
        EXPECT_TRUE(kept.Valid) << s.testTypeId;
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
        ScriptedMessageBoxes boxes;
        boxes.ExpectTextContaining("Ошибка", "Допустимое СКО задано неверно.");
        w.form.miCalcParamsClick();
    }
    EXPECT_EQ(kept.SkoToMax.Text, "1,5");
}

TEST(TestResultCalcParams, ABlockThatComesBackInvalidIsNotTakenOver)
{
    CalcWindow w(8, "Мой вид");
    TensionCalcStrParams& kept = w.form.testResult.Tension.TensionParams;
    w.script.edit = "edTensionSkoToMax";
    w.script.defaults = "btTensionDefaultSettings";
    w.script.typed = {"1,5"};
    w.form.miCalcParamsClick();
    ASSERT_EQ(kept.SkoToMax.Text, "1,5");
    // A dialog that lets a bad value through.
    w.dialogs.editCalcParamsInMemory = [](UserCalcParams& params, UserTestTypeList& list) {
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
        w.form.RefreshAll();
        view.redraws = 0;
        w.script.edit = "edTensionSkoToMax";
        w.script.defaults = "btTensionDefaultSettings";
    w.script.defaults = "btTensionDefaultSettings";
        w.script.typed = ok ? std::vector<std::string>{"1"} : std::vector<std::string>{};
        ScriptedMessageBoxes none;
        w.form.miCalcParamsClick();
        EXPECT_EQ(view.redraws, ok ? 1 : 0);
    }
}
