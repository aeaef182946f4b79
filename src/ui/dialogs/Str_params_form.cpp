/*
 * Runs one dialog for eleven kinds of remembered text list, taking captions and confirmation texts
 * from a table indexed by ListKind. FormShow copies List into a ListEditor's rows and hands the
 * editor the kind's texts, the message box owner and the load limit. Each button handler copies
 * the edit's text into the editor, runs one editor operation and redraws the controls through
 * ShowEditor. Edits stay in the editor's rows until btSaveClick rebuilds List from them.
 */
#include "ui/dialogs/Str_params_form.h"

namespace {

// Per kind: the window caption, the group box, the label, the grid column header, and the texts
// the editor uses for a duplicate, for deleting one entry and for deleting all.
struct KindTexts {
    const char* Caption;
    const char* Group;
    const char* Label;
    const char* Column;
    const char* Duplicate;
    const char* DeleteOne;
    const char* DeleteAll;
};

// Kinds 1..11, then the generic texts of any other kind.
const KindTexts Kinds[12] = {
    {"Параметры образца. Наименование продукции", "Наименования продукции", "Наименование продукции:",
     "Наименование продукции", "Заданное наименование продукции ",
     "Вы действительно хотите удалить наименование продукции ",
     "Вы действительно хотите удалить все наименования продукции?"},
    {"Параметры образца. Материал", "Материалы", "Материал:", "Материал", "Заданный материал ",
     "Вы действительно хотите удалить материал ", "Вы действительно хотите удалить все материалы?"},
    {"Описание. Оператор", "Операторы", "Оператор:", "Оператор", "Заданный оператор ",
     "Вы действительно хотите удалить оператора ", "Вы действительно хотите удалить всех операторов?"},
    {"Описание. Примечание", "Примечания", "Примечание:", "Примечание", "Заданное примечание ",
     "Вы действительно хотите удалить примечание ", "Вы действительно хотите удалить все примечания?"},
    {"Параметры образца. Марка материала", "Марки материала", "Марка материала:", "Марка материала",
     "Заданная марка материала ", "Вы действительно хотите удалить марку материала ",
     "Вы действительно хотите удалить все марки материала?"},
    {"Описание. Описание среды", "Описания среды", "Описание среды:", "Описание среды", "Заданное описание среды ",
     "Вы действительно хотите удалить описание среды ", "Вы действительно хотите удалить все описания среды?"},
    {"Описание. Заказчик", "Заказчики", "Заказчик:", "Заказчик", "Заданный заказчик ",
     "Вы действительно хотите удалить заказчика ", "Вы действительно хотите удалить всех заказчиков?"},
    {"Параметры образца. Тип образца", "Типы образцов", "Тип образца:", "Тип образца", "Заданный тип образца ",
     "Вы действительно хотите удалить тип образца ", "Вы действительно хотите удалить все типы образцов?"},
    {"Описание. Название испытания", "Названия испытаний", "Название испытания:", "Название испытания",
     "Заданное название испытания ", "Вы действительно хотите удалить название испытания ",
     "Вы действительно хотите удалить все названия испытаний?"},
    {"Описание. Нормативный документ", "Нормативные документы", "Нормативный документ:", "Нормативный документ",
     "Заданный нормативный документ ", "Вы действительно хотите удалить нормативный документ ",
     "Вы действительно хотите удалить все нормативные документы?"},
    {"Описание. Заключение", "Заключения", "Заключение:", "Заключение", "Заданное заключение ",
     "Вы действительно хотите удалить заключение ", "Вы действительно хотите удалить все заключения?"},
    {"Параметры", "Параметры", "Параметр:", "Параметр", "Заданный параметр ", "Вы действительно хотите удалить параметр ",
     "Вы действительно хотите удалить все параметры?"},
};

}  // namespace

void TStrParamsForm::FormShow()
{
    // Kind 1 uses entry 0 and kind 11 uses entry 10. Kind 0, negative kinds and kinds 12 and above
    // use the generic entry 11.
    const KindTexts& k = Kinds[ListKind >= 1 && ListKind <= 11 ? ListKind - 1 : 11];
    Controls.SetCaption("StrParamsForm", k.Caption);
    Controls.SetCaption("gbParams", k.Group);
    Controls.SetCaption("lblParamsName", k.Label);
    Controls.SetCaption("sgParams", k.Column);
    editor_.Texts = {k.Duplicate, k.DeleteOne, k.DeleteAll};
    editor_.BoxOwner = BoxOwner;
    editor_.MaxCount = StrParamList::MaxLoadCount;
    editor_.Rows.Clear();
    List.CopyToStrings(&editor_.Rows, true);
    // The first text is selected when there is any; with no text nothing is selected.
    editor_.Select(editor_.Rows.Count() > 0 ? 0 : -1);
    ShowEditor();
}

void TStrParamsForm::ShowEditor()
{
    Controls.SetItems("sgParams", editor_.Rows);
    Controls.SetItemIndex("sgParams", editor_.Selected);
    Controls.SetText("edParam", editor_.Edit);
    // Change and both delete buttons are disabled on an empty list; Add stays enabled.
    const bool any = editor_.Rows.Count() > 0;
    Controls.SetEnabled("btChange", any);
    Controls.SetEnabled("btDelete", any);
    Controls.SetEnabled("btDeleteAll", any);
}

void TStrParamsForm::Apply(ListEditor::Outcome outcome)
{
    ShowEditor();
    // Focus returns to the edit only after a refused operation.
    if (outcome == ListEditor::Outcome::Refused)
        Controls.SetFocus("edParam");
}

void TStrParamsForm::sgParamsSelectCell(int row)
{
    editor_.Select(row);
    // Only the edit is refreshed, because the grid already shows the clicked row.
    Controls.SetText("edParam", editor_.Edit);
}

void TStrParamsForm::btAddClick()
{
    // The editor's Edit is refreshed from the control before each operation, because typing
    // changes only the control.
    editor_.Edit = Controls.Text("edParam");
    Apply(editor_.Add());
}

void TStrParamsForm::btChangeClick()
{
    editor_.Edit = Controls.Text("edParam");
    Apply(editor_.Change());
}

void TStrParamsForm::btDeleteClick() { Apply(editor_.Delete()); }

void TStrParamsForm::btDeleteAllClick() { Apply(editor_.DeleteAll()); }

void TStrParamsForm::btSaveClick()
{
    // The current index is read before Clear so it can be restored.
    const int current = List.CurrIndex;
    List.Clear();
    for (const std::string& text : editor_.Rows)
        List.Append(text);
    // The old current index is kept while it still fits the new count. For example, index 4 after
    // the list shrank to 3 texts becomes -1.
    List.CurrIndex = current >= 0 && current < List.Count() ? current : -1;
}
