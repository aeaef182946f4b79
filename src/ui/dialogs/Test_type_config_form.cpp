/*
 * Edits the per-type settings of a list of user test types: parameter actions, the report template
 * file names and a data file suffix, plus renaming. The cbTestType combo selects List's current
 * entry, and the controls hold the edits for that entry. StoreEntry writes them back before the
 * selection moves, so cbTestTypeChange stores first and then changes CurrIndex. Each file combo
 * offers the stored value and one derived from the type. A rename is checked against the other
 * current names, ignoring letter case, and position by position against InitialList.
 */
#include "ui/dialogs/Test_type_config_form.h"

#include "foundation/Const.h"
#include "foundation/Text_case.h"
#include "foundation/Trim_blanks.h"
#include "ui/dialogs/Test_type_form_fields.h"

namespace {

// The name is taken by value so SanitizeFileName can change it in place.
std::string Sanitized(std::string name)
{
    SanitizeFileName(name);
    return name;
}

// The default file name of a template: prefix, name and ".rtf"; empty without a name.
std::string DefaultTemplate(const std::string& prefix, const std::string& name)
{
    // For example, the series prefix with the name "X" gives "Серия. X.rtf", passed through
    // SanitizeFileName.
    return name.empty() ? std::string() : Sanitized(prefix + name + ".rtf");
}

}  // namespace

TTestTypeConfigForm::TTestTypeConfigForm() { FillParamsActionItems(Controls); }

void TTestTypeConfigForm::FormShow()
{
    StringList names;
    List.FillNames(&names);
    Controls.SetItems("cbTestType", names);
    Controls.SetItemIndex("cbTestType", List.CurrIndex);
    ShowEntry();
}

void TTestTypeConfigForm::FillFileCombos(const UserTestType3* type, bool keepTexts)
{
    const std::string name = type ? type->Name : std::string();
    const struct {
        const char* combo;
        std::string stored;
        std::string byName;
    } combos[] = {
        {"cbTemplateFileName", type ? type->TemplateFileName : "", DefaultTemplate("", name)},
        {"cbSeriesTemplateFileName", type ? type->SeriesTemplateFileName : "", DefaultTemplate("Серия. ", name)},
        {"cbDatFileNameSuffix", type ? type->DatFileNameSuffix : "",
         type ? TestTypeDatFileNameSuffix(type->TestTypeId) : ""},
    };
    for (const auto& c : combos) {
        // The current text is read before the items are replaced, so that a rename can put back
        // what the operator typed.
        const std::string text = Controls.Text(c.combo);
        Controls.SetItems(c.combo, {c.stored, c.byName});
        // Showing an entry puts the stored value into each combo, while a rename keeps the typed
        // texts.
        Controls.SetText(c.combo, keepTexts ? text : c.stored);
    }
}

void TTestTypeConfigForm::ShowEntry()
{
    // Without a current entry every field is emptied.
    const UserTestType3* type = List.Current();
    Controls.SetText("edNewName", type ? type->Name : "");
    Controls.SetText("edBaseTestType", type ? StandardTestTypeName(type->TestTypeId, type->ModelIndex) : "");
    ShowParamsActions(Controls, type);
    FillFileCombos(type, false);
}

void TTestTypeConfigForm::StoreEntry()
{
    UserTestType3* type = List.Current();
    if (!type)
        return;
    // The file names are trimmed before they are stored.
    ReadParamsActions(Controls, *type);
    type->TemplateFileName = TrimText(Controls.Text("cbTemplateFileName"));
    type->SeriesTemplateFileName = TrimText(Controls.Text("cbSeriesTemplateFileName"));
    type->DatFileNameSuffix = TrimText(Controls.Text("cbDatFileNameSuffix"));
}

void TTestTypeConfigForm::cbTestTypeChange()
{
    StoreEntry();
    // The edits are stored before CurrIndex moves; in the other order they would go into the newly
    // selected entry.
    List.CurrIndex = Controls.ItemIndex("cbTestType");
    ShowEntry();
}

void TTestTypeConfigForm::btRenameClick()
{
    // The combo's own selection is checked first, and then List's current entry.
    if (Controls.ItemIndex("cbTestType") < 0) {
        ShowErrorBox(BoxOwner, "Вид испытания не выбран");
        return;
    }
    UserTestType3* type = List.Current();
    if (!type) {
        ShowErrorBox(BoxOwner, "Переименовать вид испытания невозможно.\r\nВид испытания не определен.");
        return;
    }
    const std::string name = TrimText(Controls.Text("edNewName"));
    // An unchanged name, after trimming, needs no check.
    if (name == type->Name)
        return;
    if (name.empty()) {
        Controls.SetFocus("edNewName");
        ShowErrorBox(BoxOwner, "Новое имя вида испытания не задано");
        return;
    }
    // Names that differ only in letter case would share their configuration sections. The type's
    // own name in another case is a rename of its spelling.
    const int own = List.CurrIndex;
    for (int i = 0; i < List.Count(); ++i)
        if (i != own && List.At(i) && SameText(List.At(i)->Name, name)) {
            Controls.SetFocus("edNewName");
            ShowErrorBox(BoxOwner, "Заданное новое имя вида испытания уже есть в списке");
            return;
        }
    // Without InitialList the former names cannot be checked, so the rename is refused.
    if (!InitialList) {
        ShowErrorBox(BoxOwner, "Проверить допустимость положения нового имени в списке невозможно.\r\n"
                               "Не инициализированы необходимые данные.");
        return;
    }
    const std::string old = type->Name;
    // The new name is set so the check below sees it; it is put back if the check fails.
    type->Name = name;
    // No position may take the former name of another: the owner carries each position's stored
    // parameters from its former name to its new one. The renamed entry is held to the letter-case
    // rule as well.
    bool taken = false;
    for (int i = 0; i < List.Count(); ++i)
        for (int j = 0; j < InitialList->Count(); ++j) {
            const UserTestType3* now = List.At(i);
            const UserTestType3* before = InitialList->At(j);
            // Suppose InitialList has "A" at 0 and "B" at 1. Renaming entry 0 to "B" matches
            // before[1] and is refused, and so is renaming it to "b" through SameText. Entry 0 may
            // return to "A", because i equals j there.
            if (i != j && now && before &&
                (now->Name == before->Name || (i == own && SameText(now->Name, before->Name))))
                taken = true;
        }
    if (taken) {
        type->Name = old;
        Controls.SetFocus("edNewName");
        ShowErrorBox(BoxOwner, "Заданное новое имя уже есть в исходном списке у другого вида испытания");
        return;
    }
    StringList names;
    List.FillNames(&names);
    Controls.SetItems("cbTestType", names);
    // The combo is refilled with the new name and the same entry reselected. The name-derived file
    // choices follow the new name while the typed texts stay.
    Controls.SetItemIndex("cbTestType", own);
    Controls.SetText("edNewName", name);
    FillFileCombos(type, true);
}

void TTestTypeConfigForm::ActionComboChange() { ParamsActionChange(Controls); }

void TTestTypeConfigForm::cbAllParamsActionChange() { AllParamsActionChange(Controls); }

void TTestTypeConfigForm::btSelectTemplateFileNameClick()
{
    Controls.SetText("cbTemplateFileName",
                     ChooseTemplate(BoxOwner, ProgramDir, TemplateSubDir, Controls.Text("cbTemplateFileName"), false));
}

void TTestTypeConfigForm::btSelectSeriesTemplateFileNameClick()
{
    Controls.SetText("cbSeriesTemplateFileName",
                     ChooseTemplate(BoxOwner, ProgramDir, TemplateSubDir, Controls.Text("cbSeriesTemplateFileName"),
                                    true));
}

void TTestTypeConfigForm::btTemplateDirClick() { OpenTemplateFolder(BoxOwner, ProgramDir, TemplateSubDir); }
