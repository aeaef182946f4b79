/*
 * Tests how the main form's test-type menu commands and its page read and write treat the type
 * list, the per-type configuration sections and the shown controls. TypeDialogs answers the
 * dialogs from its public fields. AddNewTestType appends a type, ConfigureTestTypes renames an
 * entry in the copy it is given, and EditTestTypeList deletes one from its copy. Every other
 * dialog refuses or does nothing. Each test points f.Dialogs at a TypeDialogs before the menu
 * handler and sets it back to nullptr afterwards, so later code never reaches a destroyed local
 * object.
 */
#include <gtest/gtest.h>

#include "Param_pages_fixture.h"

namespace {
// The menu dialogs: the configuration dialog renames, the list dialog deletes.
struct TypeDialogs : IParamPageDialogs {
    bool ConfirmStart(const StartConfirmationTexts&) override { return true; }
    bool EditCalcParams(const UserCalcParams&, IniFile&, UserTestTypeList&, bool) override { return false; }
    bool EditCalcParamsInMemory(UserCalcParams&, UserTestTypeList&) override { return false; }
    // Appends a type named "Новый" with newTypeId and TestParamsAction 1, then reports success,
    // the chosen source and the index of the appended entry. With the fixture's two types that
    // index is Count() - 1 = 2, which the add tests expect as the new CurrIndex.
    AddNewTestTypeResult AddNewTestType(UserTestTypeList& list, const std::string&, const std::string&) override
    {
        UserTestType3 type = UserType("Новый", newTypeId, 0, 1, 1, 1);
        type.TestParamsAction = 1;
        list.Add(type);
        return {true, source, list.Count() - 1};
    }
    // Renames only the copy and answers true, so the rename becomes visible in the form's list
    // only if the form takes the copy back.
    bool ConfigureTestTypes(const UserTestTypeList&, UserTestTypeList& copy, const std::string&,
                            const std::string&) override
    {
        copy.At(renameIndex)->Name = newName;
        return true;
    }
    // Delete's own result becomes the dialog's answer.
    bool EditTestTypeList(UserTestTypeList& copy) override { return copy.Delete(deleteIndex); }
    bool EditSpeeds(SpeedList&, SpeedRangeList&) override { return false; }
    bool EditDeceleration(Deceleration&, TestConfig::FloatText&, TestConfig::IntText&) override { return false; }
    bool EditTestConfigPresets(TestConfigPresetsList&, const ForceSensorList&, const CZoneList&) override
    {
        return false;
    }
    bool EditStrParams(int, StrParamList&) override { return false; }
    void ShowAbout(bool) override {}
    void ShowAboutDevice(bool, const IdentParams&) override {}
    void RefreshIdentification(bool, const IdentParams&) override {}
    bool EditSensorAveraging(SensorPointAvgParams&, const std::string&, const std::string&) override { return false; }
    bool EditStiffness(ForceSensor&, const TestData&, const StartTestConfig&) override { return false; }
    void ShowSensorChart(AdcSensor&, int) override {}
    void ShowSpeedChar(const SpeedChar&) override {}
    void RefreshSpeedChar(const SpeedChar&) override {}
    bool EnterAccessCode(const std::string&) override { return false; }
    bool EditReportParams(ReportParams&) override { return false; }
    bool EditComPort(IComPortFormOut&, std::string&, int&) override { return false; }
    void ShowSearchProgress(int, int, bool, const std::string&) override {}
    bool EditDiscrInputFunctions(DiscrInputFuncList&, const StringList&, const DiscreteInputStates&) override
    {
        return false;
    }
    void ShowDiscreteInputs(const DiscreteInputStates&) override {}
    bool EditMachineConfig(MachineConfigSetup&) override { return false; }

    // Answers for the scripted dialogs, set by each test before the menu click. source and
    // newTypeId shape the added type, renameIndex and newName drive the rename, and deleteIndex
    // drives the deletion.
    int source = -1;
    int newTypeId = 8;
    int renameIndex = 0;
    std::string newName;
    int deleteIndex = 0;
};
}

TEST_F(ParamPagesTest, RenamingATypeCarriesEveryGroupTheSpringProceduresIncluded)
{
    AnsweringBoxes boxes;
    TFMainKestrovaleMorvane& f = Form();
    // A third type at index 2, with sections for its test params and end conditions plus a spring
    // procedure section. The rename must carry all three sections to the new name.
    UserTestType3 springs = UserType("Пружины", 97, 86, 1, 1, 1);
    springs.TestParamsAction = 1;
    springs.TestEndConditionsParamsAction = 1;
    f.UserTestTypes.Add(springs);
    f.Config.WriteString("TestParams Пружины", "WorkSpeed", "3");
    f.Config.WriteString("TestEndConditionsParams Пружины", "TestEndForce", "500");
    f.Config.WriteInteger("SpringsComprGost16118TestParams Пружины", "SpringComprPreload", 1);
    // The shown type stays at index 0, so the rename touches a type that is not on the page, and
    // CurrIndex must still be 0 afterwards.
    Select(0);
    f.ParamsToControls();

    TypeDialogs dialogs;
    dialogs.renameIndex = 2;
    dialogs.newName = "Пружины сжатия";
    f.Dialogs = &dialogs;
    f.miTestTypeConfigClick();
    f.Dialogs = nullptr;

    EXPECT_EQ(f.UserTestTypes.At(2)->Name, "Пружины сжатия");
    EXPECT_EQ(f.UserTestTypes.CurrIndex, 0);
    EXPECT_EQ(f.Config.ReadString("TestParams Пружины сжатия", "WorkSpeed", ""), "3");
    EXPECT_EQ(f.Config.ReadString("TestEndConditionsParams Пружины сжатия", "TestEndForce", ""), "500");
    EXPECT_EQ(f.Config.ReadInteger("SpringsComprGost16118TestParams Пружины сжатия", "SpringComprPreload", -1), 1);
    // The old name's sections stay.
    EXPECT_TRUE(f.Config.SectionExists("TestParams Пружины"));
    EXPECT_EQ(Controls().Get("cmTest").Items[2], "Пружины сжатия");
    EXPECT_TRUE(boxes.Shown.empty());
}

TEST_F(ParamPagesTest, SavingWithoutACurrentTypeOrFromAnEmptyListIsRefused)
{
    AnsweringBoxes boxes;
    TFMainKestrovaleMorvane& f = Form();
    // Three save attempts are made: no current index, then an empty list by a direct call, then an
    // empty list through the menu item. Exactly the two boxes below are expected, in this order.
    f.UserTestTypes.CurrIndex = -1;
    f.SaveTestTypeParams(true);
    f.UserTestTypes = UserTestTypeList();
    f.SaveTestTypeParams(true);
    f.miSaveTestTypeParamsClick();
    EXPECT_EQ(boxes.Shown,
              (std::vector<std::string>{
                  "Ошибка: Сохранить параметры испытания невозможно.\r\nНе выбран вид испытания.",
                  "Ошибка: Сохранить параметры испытания невозможно.\r\nНе выбран вид испытания (список видов "
                  "испытаний пуст).",
              }));
}

TEST_F(ParamPagesTest, TheMenuItemStoresConstantsOnlyWhenAsked)
{
    TFMainKestrovaleMorvane& f = Form();
    // With TestParamsAction 2 for type 0, switching the shown type away must not store the speed
    // typed on the page; only the menu item writes it.
    f.UserTestTypes.At(0)->TestParamsAction = 2;
    f.ParamsToControls();
    f.Controls.SetText("cmWorkSpeed", "4");
    f.Controls.SetItemIndex("cmTest", 1);
    f.cmTestChange();
    EXPECT_FALSE(f.Config.SectionExists("TestParams Растяжение"));
    // Switching back reloads the page from the configuration, so the speed is typed again before
    // the menu save.
    f.Controls.SetItemIndex("cmTest", 0);
    f.cmTestChange();
    f.Controls.SetText("cmWorkSpeed", "4");
    f.miSaveTestTypeParamsClick();
    EXPECT_EQ(f.Config.ReadString("TestParams Растяжение", "WorkSpeed", ""), "4");
}

TEST_F(ParamPagesTest, DeletingTheShownTypeLoadsTheFirstAndAnotherKeepsThePage)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Config.WriteString("TestParams Растяжение", "WorkSpeed", "6");
    Select(1);
    f.ParamsToControls();
    f.Controls.SetText("cmWorkSpeed", "9");
    TypeDialogs dialogs;
    f.Dialogs = &dialogs;
    // Deletes the shown type at index 1. The page then loads type 0 from its stored section, so it
    // shows 6, and the typed 9 is dropped.
    dialogs.deleteIndex = 1;
    f.miTestTypeListClick();
    EXPECT_EQ(f.UserTestTypes.Count(), 1);
    EXPECT_EQ(f.UserTestTypes.CurrIndex, 0);
    EXPECT_EQ(f.TestConfig.TestType, 8);
    EXPECT_EQ(Controls().Text("cmWorkSpeed"), "6");
    f.Dialogs = nullptr;
}

TEST_F(ParamPagesTest, ANewTypeTakesTheShownPagesValues)
{
    TFMainKestrovaleMorvane& f = Form();
    f.ParamsToControls();
    f.Controls.SetText("cmWorkSpeed", "11");
    TypeDialogs dialogs;
    // Source 0 is the shown type, so the new type takes the unsaved page value 11 rather than
    // anything stored.
    dialogs.source = 0;
    f.Dialogs = &dialogs;
    f.miAddNewTestTypeClick();
    f.Dialogs = nullptr;
    EXPECT_EQ(f.UserTestTypes.CurrIndex, 2);
    EXPECT_EQ(Controls().ItemIndex("cmTest"), 2);
    EXPECT_EQ(f.Config.ReadString("TestParams Новый", "WorkSpeed", ""), "11");
    EXPECT_EQ(Controls().Get("FMainKestrovaleMorvane").Caption, "Машина. Новый");
}

TEST_F(ParamPagesTest, ANewTypeFromAnotherSourceTakesTheSourcesStoredValues)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Config.WriteString("TestParams Изгиб", "WorkSpeed", "7");
    f.ParamsToControls();
    f.Controls.SetText("cmWorkSpeed", "11");
    TypeDialogs dialogs;
    // Source 1 is another type. The new type takes that type's stored 7, while the page's typed 11
    // is saved for the type that was shown.
    dialogs.source = 1;
    f.Dialogs = &dialogs;
    f.miAddNewTestTypeClick();
    f.Dialogs = nullptr;
    EXPECT_EQ(f.UserTestTypes.CurrIndex, 2);
    EXPECT_EQ(Controls().Text("cmWorkSpeed"), "7");
    EXPECT_EQ(f.Config.ReadString("TestParams Новый", "WorkSpeed", ""), "7");
    // The type shown before kept what was typed for it.
    EXPECT_EQ(f.Config.ReadString("TestParams Растяжение", "WorkSpeed", ""), "11");
}

namespace {
// Chart view lists: the first is for a type with id 38, the second for the fixture's types while
// StrainMeasMode is 0.
const StringList CrackedBeamViews{"P(f)", "σ(f)", "KQ(f)", "P(t)", "f(t)"};
const StringList ViewsWithoutStrain{"P(L)", "P(t)", "L(t)"};
}

// A user type of another calc kind offers that kind's views at once, with the chart on the first
// of them; deleting it gives the remaining type's views back.
TEST_F(ParamPagesTest, ACrackedBeamTypeOffersItsViewsAsSoonAsItIsAddedAndLosesThemWhenDeleted)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Strain.StrainMeasMode = 0;
    // ChartView 4 shows as "L(t)", the last entry of the strainless list.
    f.TestConfig.ChartView = 4;
    f.ParamsToControls();
    EXPECT_EQ(view.Controls["cbView"].Items, ViewsWithoutStrain);
    EXPECT_EQ(view.Text("cbView"), "L(t)");
    TypeDialogs dialogs;
    dialogs.newTypeId = 38;
    f.Dialogs = &dialogs;
    f.miAddNewTestTypeClick();
    EXPECT_EQ(f.TestConfig.TestType, 38);
    EXPECT_EQ(view.Controls["cbView"].Items, CrackedBeamViews);
    // The added type does not offer the old view, so the chart moves to its first view "P(f)",
    // stored as 10.
    EXPECT_EQ(f.TestConfig.ChartView, 10);
    EXPECT_EQ(view.Text("cbView"), "P(f)");
    EXPECT_EQ(f.GetSelectedChartView(), 10);
    dialogs.deleteIndex = 2;
    f.miTestTypeListClick();
    f.Dialogs = nullptr;
    EXPECT_EQ(f.TestConfig.TestType, 8);
    EXPECT_EQ(view.Controls["cbView"].Items, ViewsWithoutStrain);
    // After the deletion the strainless list returns and the chart falls back to its first entry,
    // stored as 0.
    EXPECT_EQ(f.TestConfig.ChartView, 0);
    EXPECT_EQ(f.GetSelectedChartView(), 0);
}

// The page read and write keep the view and the preset: a stored view the type does not offer
// becomes its first view (after loading settings too), and the hidden preset box gives back the
// stored choice.
TEST_F(ParamPagesTest, ThePagesShowAndReadBackTheViewAndThePreset)
{
    TFMainKestrovaleMorvane& f = Form();
    f.Strain.StrainMeasMode = 0;
    f.UserTestTypes.Add(UserType("Трещина", 38, 0, 1, 1, 1));
    Select(2);
    // Type 38 does not offer view 3, so the page must replace it with the first cracked-beam view,
    // 10.
    f.TestConfig.ChartView = 3;
    for (const char* name : {"Растяжение 10 кН", "Сжатие"}) {
        TestConfigPresets preset;
        preset.Name = name;
        f.Presets.Insert(preset, false);
    }
    // Presets 1 selects the second inserted preset. The box is hidden, yet its choice must still
    // read back unchanged.
    f.Presets.Presets = 1;
    f.ParamsToControls();
    EXPECT_EQ(view.Controls["cbView"].Items, CrackedBeamViews);
    EXPECT_EQ(f.TestConfig.ChartView, 10);
    EXPECT_EQ(view.Text("cbView"), "P(f)");
    // "KQ(f)" is third in the list after "P(f)" = 10, and it reads back as 12.
    view.SetText("cbView", "KQ(f)");
    f.ControlsToParams();
    EXPECT_EQ(f.TestConfig.ChartView, 12);
    EXPECT_EQ(f.Presets.Presets, 1);
    // A text the list does not hold is not taken.
    view.SetText("cbView", "P(L)");
    f.ControlsToParams();
    EXPECT_EQ(f.TestConfig.ChartView, 12);
    // Item 0 of the preset box reads back as Presets -1.
    f.Controls.SetItemIndex("cbTestConfigPresets", 0);
    f.ControlsToParams();
    EXPECT_EQ(f.Presets.Presets, -1);
}
