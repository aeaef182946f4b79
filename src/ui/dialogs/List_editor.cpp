/*
 * Keeps Rows, Selected and Edit in step through each edit: every change ends in Select, which also
 * copies the selected text into Edit. The Outcome tells the dialog whether the list changed,
 * nothing was done, or a message refused the edit.
 */
#include "ui/dialogs/List_editor.h"

#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"

namespace {

// Compares with == only, so texts differing in case or inner spacing count as different.
int IndexOfExact(const StringList& rows, const std::string& text)
{
    for (int i = 0; i < rows.Count(); ++i)
        if (rows[i] == text)
            return i;
    return -1;
}

}  // namespace

void ListEditor::Select(int row)
{
    Selected = row >= 0 && row < Rows.Count() ? row : -1;
    Edit = Selected >= 0 ? Rows[Selected] : std::string();
}

void ListEditor::Duplicate(int row, const std::string& text)
{
    ShowErrorBox(BoxOwner, Texts.DuplicateFirst + QuoteTextDouble(text) + " уже существует.");
    Selected = row;
}

ListEditor::Outcome ListEditor::Add()
{
    const std::string text = TrimText(Edit);
    // Duplicates are checked before the limit, so a repeated text selects its existing row even
    // when the list is full.
    if (const int row = IndexOfExact(Rows, text); row >= 0) {
        Duplicate(row, text);
        return Outcome::Refused;
    }
    if (MaxCount > 0 && Rows.Count() >= MaxCount) {
        ShowFull(BoxOwner, MaxCount);
        return Outcome::Refused;
    }
    Rows.Add(text);
    Select(Rows.Count() - 1);
    return Outcome::Changed;
}

ListEditor::Outcome ListEditor::Change()
{
    if (Selected < 0 || Selected >= Rows.Count())
        return Outcome::Nothing;
    const std::string text = TrimText(Edit);
    const int row = IndexOfExact(Rows, text);
    // A text equal to the selected row, also after trimming its outer blanks, is no change.
    if (row == Selected)
        return Outcome::Nothing;
    if (row >= 0) {
        Duplicate(row, text);
        return Outcome::Refused;
    }
    Rows[Selected] = text;
    Select(Selected);
    return Outcome::Changed;
}

ListEditor::Outcome ListEditor::Delete()
{
    if (Rows.Count() == 0)
        return Outcome::Nothing;
    const std::string shown = Selected >= 0 && Selected < Rows.Count() ? Rows[Selected] : std::string();
    // Selected is checked again after the question; with none selected the question names an empty
    // text.
    if (!AskDelete(BoxOwner, Texts.DeleteOneFirst, shown) || Selected < 0 || Selected >= Rows.Count())
        return Outcome::Nothing;
    Rows.Delete(Selected);
    // Deleting index 1 of three selects index 1, the former index 2; deleting index 2 selects the
    // new last, index 1; deleting the only row gives -1.
    Select(RowAfterDelete(Selected, Rows.Count()));
    return Outcome::Changed;
}

ListEditor::Outcome ListEditor::DeleteAll()
{
    if (Rows.Count() == 0 || !AskWarningYesNo(BoxOwner, Texts.DeleteAll))
        return Outcome::Nothing;
    Rows.Clear();
    Select(-1);
    return Outcome::Changed;
}

bool ListEditor::AskDelete(const MsgBoxOwner& owner, const std::string& first, const std::string& text)
{
    return AskWarningYesNo(owner, first + QuoteTextDouble(text) + "?");
}

int ListEditor::RowAfterDelete(int deleted, int count)
{
    return deleted < count ? deleted : count - 1;
}

void ListEditor::ShowFull(const MsgBoxOwner& owner, int maxCount)
{
    ShowErrorBox(owner, "Количество значений в списке не может превышать " + std::to_string(maxCount) + ".");
}
