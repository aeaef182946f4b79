/*
 * Runs the dialog that adds a user test type. The source comes from the owner's list or from a
 * standard list the form builds once. The new type copies the source's test type id and model
 * index under a name, template files and data suffix the user enters. FormShow resets the results
 * and shows the chosen list, which cascades into the source's base name and parameter actions.
 * FillFileCombos offers default file names, and btAddClick validates, appends the type to
 * OwnerList and records ParamsSourceIndex and NewIndex for the caller.
 */
#include "ui/dialogs/Add_new_test_type_form.h"

#include "foundation/Const.h"
#include "foundation/Text_case.h"
#include "foundation/Trim_blanks.h"
#include "ui/dialogs/Test_type_form_fields.h"

namespace {

// An empty name gives an empty text, not a bare ".rtf". Otherwise prefix, name and ".rtf" are
// joined and passed through SanitizeFileName; for example, "Серия. " with "Bend" is "Серия.
// Bend.rtf" before sanitizing.
std::string NewTypeDefaultTemplate(const std::string& prefix, const std::string& name)
{
    if (name.empty())
        return std::string();
    std::string file = prefix + name + ".rtf";
    SanitizeFileName(file);
    return file;
}

}  // namespace

TAddNewTestTypeForm::TAddNewTestTypeForm() { FillParamsActionItems(Controls); }

UserTestTypeList* TAddNewTestTypeForm::SourceList()
{
    // OwnerList may be null, so callers of this and of Source check for it.
    return Controls.Checked("cbStdTestTypeList") ? &StdList : OwnerList;
}

const UserTestType3* TAddNewTestTypeForm::Source()
{
    UserTestTypeList* list = SourceList();
    return list ? list->At(Controls.ItemIndex("cbSrcTestType")) : nullptr;
}

void TAddNewTestTypeForm::FormShow()
{
    // The standard list is built on the first showing and kept for later ones.
    if (!StdListBuilt) {
        StdList.BuildBuiltInTypes();
        StdList.AddDefaultTypes();
        StdList.CurrIndex = StdList.Count() > 0 ? 0 : -1;
        StdListBuilt = true;
    }
    // Reset on each showing, so a dialog closed without adding leaves -1 in both.
    ParamsSourceIndex = -1;
    NewIndex = -1;
    ShowSource();
    Controls.SetText("edNewTestType", "");
    for (const char* combo : {"cbTemplateFileName", "cbSeriesTemplateFileName", "cbDatFileNameSuffix"})
        Controls.SetText(combo, "");
}

void TAddNewTestTypeForm::ShowSource()
{
    UserTestTypeList* list = SourceList();
    StringList names;
    if (list)
        list->FillNames(&names);
    Controls.SetItems("cbSrcTestType", names);
    Controls.SetItemIndex("cbSrcTestType", list ? list->CurrIndex : -1);
    // Refreshes the base type name and the parameter actions for the source now selected.
    cbSrcTestTypeChange();
}

void TAddNewTestTypeForm::cbStdTestTypeListClick() { ShowSource(); }

void TAddNewTestTypeForm::cbSrcTestTypeChange()
{
    const UserTestType3* source = Source();
    Controls.SetText("edBaseTestType", source ? StandardTestTypeName(source->TestTypeId, source->ModelIndex) : "");
    ShowParamsActions(Controls, source);
}

void TAddNewTestTypeForm::btCopyNameClick() { Controls.SetText("edNewTestType", Controls.Text("cbSrcTestType")); }

void TAddNewTestTypeForm::FillFileCombos()
{
    const UserTestType3* source = Source();
    const std::string name = TrimText(Controls.Text("edNewTestType"));
    const std::string sourceName = source ? source->Name : std::string();
    // The second item prefers what the source already stores and falls back to a default made from
    // the source's name.
    const auto second = [&](const std::string& stored, const std::string& prefix) {
        return !stored.empty() ? stored : NewTypeDefaultTemplate(prefix, sourceName);
    };
    const struct {
        const char* combo;
        std::string first;
        std::string second;
    } combos[] = {
        {"cbTemplateFileName", NewTypeDefaultTemplate("", name), second(source ? source->TemplateFileName : "", "")},
        {"cbSeriesTemplateFileName", NewTypeDefaultTemplate("Серия. ", name),
         second(source ? source->SeriesTemplateFileName : "", "Серия. ")},
        {"cbDatFileNameSuffix", source ? TestTypeDatFileNameSuffix(source->TestTypeId) : "",
         source ? source->DatFileNameSuffix : ""},
    };
    for (const auto& c : combos) {
        // The text in the edit is kept across rebuilding the items, so opening a list does not
        // change what the user chose.
        const std::string text = Controls.Text(c.combo);
        Controls.SetItems(c.combo, {c.first, c.second});
        Controls.SetText(c.combo, text);
    }
}

bool TAddNewTestTypeForm::btAddClick()
{
    UserTestTypeList* list = SourceList();
    if (!OwnerList || !list) {
        ShowErrorBox(BoxOwner, "Добавить новый вид испытания невозможно.\r\nНе инициализированы необходимые данные.");
        return false;
    }
    const int sourceIndex = Controls.ItemIndex("cbSrcTestType");
    if (sourceIndex < 0) {
        ShowErrorBox(BoxOwner, "Исходный вид испытания не выбран");
        return false;
    }
    const std::string name = TrimText(Controls.Text("edNewTestType"));
    if (name.empty()) {
        Controls.SetFocus("edNewTestType");
        ShowErrorBox(BoxOwner, "Имя нового вида испытания не задано");
        return false;
    }
    // The INI sections of a type ignore letter case: such a name would share another type's.
    if (OwnerList->IsNameTaken(name)) {
        Controls.SetFocus("edNewTestType");
        ShowErrorBox(BoxOwner, "Заданное имя нового вида испытания уже есть в списке");
        return false;
    }
    const UserTestType3* source = list->At(sourceIndex);
    if (!source) {
        ShowErrorBox(BoxOwner, "Добавить новый вид испытания невозможно.\r\nИсходный вид испытания не определен.");
        return false;
    }
    // A source with either field at -1 has no defined test type to copy.
    if (source->TestTypeId == -1 || source->ModelIndex == -1) {
        ShowErrorBox(BoxOwner, "Ошибка при добавлении нового вида испытания в список.\r\nВид испытания не определен.");
        return false;
    }
    UserTestType3 type;
    type.TestTypeId = source->TestTypeId;
    type.ModelIndex = source->ModelIndex;
    type.Name = name;
    type.TemplateFileName = TrimText(Controls.Text("cbTemplateFileName"));
    type.SeriesTemplateFileName = TrimText(Controls.Text("cbSeriesTemplateFileName"));
    type.DatFileNameSuffix = TrimText(Controls.Text("cbDatFileNameSuffix"));
    ReadParamsActions(Controls, type);
    // With the owner's list as source, its index is used as it stands. From the standard list, the
    // first owner type with the same id, model index and name is searched for, and -1 means none
    // matches.
    if (list == OwnerList) {
        ParamsSourceIndex = sourceIndex;
    } else {
        ParamsSourceIndex = -1;
        for (int i = 0; i < OwnerList->Count() && ParamsSourceIndex < 0; ++i) {
            const UserTestType3* own = OwnerList->At(i);
            if (own->TestTypeId == source->TestTypeId && own->ModelIndex == source->ModelIndex &&
                own->Name == source->Name)
                ParamsSourceIndex = i;
        }
    }
    OwnerList->Add(type);
    // NewIndex is looked up by name after Add, so it holds wherever Add placed the type.
    NewIndex = OwnerList->IndexOfName(name);
    return true;
}

void TAddNewTestTypeForm::ActionComboChange() { ParamsActionChange(Controls); }

void TAddNewTestTypeForm::cbAllParamsActionChange() { AllParamsActionChange(Controls); }

void TAddNewTestTypeForm::btSelectTemplateFileNameClick()
{
    Controls.SetText("cbTemplateFileName",
                     ChooseTemplate(BoxOwner, ProgramDir, TemplateSubDir, Controls.Text("cbTemplateFileName"), false));
}

void TAddNewTestTypeForm::btSelectSeriesTemplateFileNameClick()
{
    Controls.SetText("cbSeriesTemplateFileName",
                     ChooseTemplate(BoxOwner, ProgramDir, TemplateSubDir, Controls.Text("cbSeriesTemplateFileName"),
                                    true));
}

void TAddNewTestTypeForm::btTemplateDirClick() { OpenTemplateFolder(BoxOwner, ProgramDir, TemplateSubDir); }
