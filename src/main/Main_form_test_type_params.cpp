/*
 * Moves the per-test-type parameters between the page controls and the form's parameter objects,
 * and writes and reads them in Config under the current type. It also runs the menu commands that
 * add, configure or edit the list of test types. Each menu command first reads the page and saves
 * it unforced under the type selected in cmTest, so page edits are kept before a dialog changes
 * the list. Changed lists are built on a copy, and UserTestTypes is replaced only after the dialog
 * is confirmed.
 */
#include <string>

#include "foundation/Trim_blanks.h"
#include "main/Main_form.h"

namespace {
const char* const ParamsReadFailedText = "При чтении параметров испытания из файла конфигурации произошла ошибка";
const char* const ParamsSaveFailedText = "При сохранении параметров испытания в файле конфигурации произошла ошибка";
}

// Trimmed texts and the checkbox go into TestConfig, and the Read helpers take the remaining
// groups from the page. TestTypeParamsToPage is its inverse.
void TFMainKestrovaleMorvane::PageToTestTypeParams()
{
    TestConfig.WorkSpeed.Text = TrimText(Controls.Text("cmWorkSpeed"));
    TestConfig.GrDist.Text = TrimText(Controls.Text("edGrDist"));
    TestConfig.Reversor = Controls.Checked("cbReversor");
    ReadPrelimParams();
    ReadReturnParams();
    ReadSpecimenParams();
    ReadTestEndConditions();
}

void TFMainKestrovaleMorvane::TestTypeParamsToPage()
{
    Controls.SelectItemOrText("cmWorkSpeed", TestConfig.WorkSpeed.Text);
    Controls.SetText("edGrDist", TestConfig.GrDist.Text);
    Controls.SetChecked("cbReversor", TestConfig.Reversor);
    ShowPrelimParams();
    ShowReturnParams();
    ShowSpecimenParams();
    ShowTestEndConditions();
}

// An empty list returns silently. A missing current type or an empty name stops with a message
// before anything is written. force goes to every per-type saver; the Options and common sections
// are saved without it.
void TFMainKestrovaleMorvane::SaveTestTypeParams(bool force)
{
    if (UserTestTypes.Count() == 0)
        return;
    const UserTestType3* type = UserTestTypes.Current();
    if (!type) {
        ShowErrorBox(BoxOwner, "Сохранить параметры испытания невозможно.\r\nНе выбран вид испытания.");
        return;
    }
    if (type->Name.empty()) {
        ShowErrorBox(BoxOwner, "Сохранить параметры испытания невозможно.\r\nИмя вида испытания не задано.");
        return;
    }
    try {
        UserTestTypes.Save(Config);
        TestConfig.SaveTestParams(&Config, "Options");
        TestConfig.SaveReturnParams(&Config, "Options");
        TestConfig.SaveTypeParams(&Config, UserTestTypes, force);
        SpecimenParams.SaveCommon(&Config);
        SpecimenParams.SaveForCurrentType(&Config, &UserTestTypes, force);
        UserCalcParams.Save(&Config, &UserTestTypes, force);
        EndConditions.Save(&Config);
        EndConditions.SaveForUserTestType(&Config, UserTestTypes, force);
        CreepParams.SaveForUserTestType(&Config, UserTestTypes, force);
        SpringsComprParams.SaveForUserTestType(&Config, UserTestTypes, force);
        SpringsTensionParams.SaveForUserTestType(&Config, UserTestTypes, force);
        // The savers above fill Config. A false UpdateFile is reported with the same text as an
        // exception from any of them.
        if (!Config.UpdateFile())
            ShowErrorBox(BoxOwner, ParamsSaveFailedText);
    } catch (...) {
        ShowErrorBox(BoxOwner, ParamsSaveFailedText);
    }
}

// Only the current type's per-type groups are read. An exception stops at the failing group, so
// the groups before it already hold the new values.
void TFMainKestrovaleMorvane::LoadTestTypeParams()
{
    try {
        TestConfig.ApplyTypeParams(&Config, UserTestTypes);
        SpecimenParams.LoadForCurrentType(&Config, &UserTestTypes);
        UserCalcParams.Load(&Config, &UserTestTypes);
        EndConditions.LoadForUserTestType(&Config, UserTestTypes);
        CreepParams.LoadForUserTestType(&Config, UserTestTypes);
        SpringsComprParams.LoadForUserTestType(&Config, UserTestTypes);
        SpringsTensionParams.LoadForUserTestType(&Config, UserTestTypes);
    } catch (...) {
        ShowErrorBox(BoxOwner, ParamsReadFailedText);
    }
}

// Copies every per-type section from a type's old name to its new one, pairing the two lists by
// index. With old A, B and new A, C, only index 1 is copied: it is read under B and written forced
// under C. Both CurrIndex values follow the pair being copied and are set back to current on
// success and on failure. A false result means a message was already shown.
bool TFMainKestrovaleMorvane::CopyRenamedTestTypeParams(UserTestTypeList& oldList, UserTestTypeList& newList)
{
    const int current = oldList.CurrIndex;
    bool reading = true;
    try {
        for (int i = 0; i < oldList.Count(); ++i) {
            const UserTestType3* before = oldList.At(i);
            const UserTestType3* after = newList.At(i);
            // Equal names, or an entry missing on either side, need no copy.
            if (!before || !after || before->Name == after->Name)
                continue;
            oldList.CurrIndex = i;
            newList.CurrIndex = i;
            ::TestConfig testConfig = TestConfig;
            ::SpecimenParams specimen;
            ::UserCalcParams calc;
            TestEndConditionsStrParams endConditions;
            CreepTestStrParams creep;
            // The spring procedures are kept per type too: they follow the new name as well.
            SpringsComprGost16118TestStrParams springsCompr;
            SpringsTensionGost16118TestStrParams springsTension;
            // reading chooses the message in the catch, so a read failure and a write failure are
            // told apart.
            reading = true;
            testConfig.ApplyTypeParams(&Config, oldList);
            specimen.LoadForCurrentType(&Config, &oldList);
            calc.Load(&Config, &oldList);
            endConditions.LoadForUserTestType(&Config, oldList);
            creep.LoadForUserTestType(&Config, oldList);
            springsCompr.LoadForUserTestType(&Config, oldList);
            springsTension.LoadForUserTestType(&Config, oldList);
            reading = false;
            testConfig.SaveTypeParams(&Config, newList, true);
            specimen.SaveForCurrentType(&Config, &newList, true);
            calc.Save(&Config, &newList, true);
            endConditions.SaveForUserTestType(&Config, newList, true);
            creep.SaveForUserTestType(&Config, newList, true);
            springsCompr.SaveForUserTestType(&Config, newList, true);
            springsTension.SaveForUserTestType(&Config, newList, true);
        }
        oldList.CurrIndex = current;
        newList.CurrIndex = current;
        reading = false;
        newList.Save(Config);
        if (!Config.UpdateFile())
            throw 0;
    } catch (...) {
        oldList.CurrIndex = current;
        newList.CurrIndex = current;
        ShowErrorBox(BoxOwner, reading ? ParamsReadFailedText : ParamsSaveFailedText);
        return false;
    }
    return true;
}

// Equal when both lists have the same count and, at each index, both entries are null or both
// carry the same name. [A, B] and [B, A] differ.
bool TFMainKestrovaleMorvane::SameTestTypeNames(const UserTestTypeList& a, const UserTestTypeList& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        const UserTestType3* x = a.At(i);
        const UserTestType3* y = b.At(i);
        if ((x == nullptr) != (y == nullptr) || (x && x->Name != y->Name))
            return false;
    }
    return true;
}

void TFMainKestrovaleMorvane::SelectTestTypeIndex(int index)
{
    UserTestTypes.CurrIndex = index;
    TestConfig.TestType = UserTestTypes.CurrentTestTypeId();
}

void TFMainKestrovaleMorvane::RefreshTestTypeDisplay()
{
    UpdateCaption();
    FillChartViewList();
    SelectChartView();
    UpdateReadoutCaptions();
}

void TFMainKestrovaleMorvane::miSaveTestTypeParamsClick()
{
    PageToTestTypeParams();
    if (UserTestTypes.Count() > 0)
        SaveTestTypeParams(true);
    else
        ShowErrorBox(BoxOwner,
                     "Сохранить параметры испытания невозможно.\r\nНе выбран вид испытания (список видов испытаний пуст).");
}

// The dialog returns a SourceIndex to copy from and a NewIndex for the added type. A source other
// than the previous type is loaded and shown first. The forced save at the end then writes those
// values under the new type, or the previous type's values when there is no source.
void TFMainKestrovaleMorvane::miAddNewTestTypeClick()
{
    PageToTestTypeParams();
    SaveTestTypeParams(false);
    const int previous = Controls.ItemIndex("cmTest");
    SelectTestTypeIndex(previous);
    if (!Dialogs)
        return;
    const AddNewTestTypeResult result =
        Dialogs->AddNewTestType(UserTestTypes, ProgramFolder, TestConfig.TemplateSubDir);
    if (!result.Ok)
        return;
    StringList names;
    UserTestTypes.FillNames(&names);
    Controls.SetItems("cmTest", names);
    if (result.SourceIndex >= 0 && result.SourceIndex != previous) {
        SelectTestTypeIndex(result.SourceIndex);
        LoadTestTypeParams();
        TestTypeParamsToPage();
    }
    if (result.NewIndex >= 0) {
        SelectTestTypeIndex(result.NewIndex);
        if (result.SourceIndex < 0)
            TestTypeParamsToPage();
    }
    Controls.SetItemIndex("cmTest", UserTestTypes.CurrIndex);
    RefreshTestTypeDisplay();
    if (result.NewIndex >= 0)
        SaveTestTypeParams(true);
}

void TFMainKestrovaleMorvane::miTestTypeConfigClick()
{
    PageToTestTypeParams();
    SaveTestTypeParams(false);
    const int previous = Controls.ItemIndex("cmTest");
    SelectTestTypeIndex(previous);
    if (!Dialogs)
        return;
    UserTestTypeList copy = UserTestTypes;
    copy.CurrIndex = previous;
    if (!Dialogs->ConfigureTestTypes(UserTestTypes, copy, ProgramFolder, TestConfig.TemplateSubDir))
        return;
    if (!CopyRenamedTestTypeParams(UserTestTypes, copy)) {
        SelectTestTypeIndex(previous);
        return;
    }
    // Names are compared before the list is replaced. cmTest is refilled only when they differ,
    // and the previous index stays selected either way.
    const bool same = SameTestTypeNames(UserTestTypes, copy);
    UserTestTypes = copy;
    SelectTestTypeIndex(previous);
    if (!same) {
        StringList names;
        UserTestTypes.FillNames(&names);
        Controls.SetItems("cmTest", names);
        Controls.SetItemIndex("cmTest", previous);
    }
    RefreshTestTypeDisplay();
}

// The shown type is kept by name. With A, B, C shown at B, deleting A finds B at index 1 and
// nothing is reloaded. If the name is gone, index 0 is taken (an empty list keeps the negative
// index), and that type's parameters are loaded onto the page.
void TFMainKestrovaleMorvane::miTestTypeListClick()
{
    PageToTestTypeParams();
    SaveTestTypeParams(false);
    SelectTestTypeIndex(Controls.ItemIndex("cmTest"));
    if (!Dialogs)
        return;
    UserTestTypeList copy = UserTestTypes;
    if (!Dialogs->EditTestTypeList(copy) || SameTestTypeNames(UserTestTypes, copy))
        return;
    const std::string shown = Controls.Text("cmTest");
    UserTestTypes = copy;
    int index = UserTestTypes.IndexOfName(shown);
    const bool found = index >= 0;
    if (!found && UserTestTypes.Count() > 0)
        index = 0;
    SelectTestTypeIndex(index);
    StringList names;
    UserTestTypes.FillNames(&names);
    Controls.SetItems("cmTest", names);
    Controls.SetItemIndex("cmTest", index);
    if (found)
        return;
    RefreshTestTypeDisplay();
    LoadTestTypeParams();
    TestTypeParamsToPage();
}
