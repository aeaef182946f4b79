#pragma once
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/String_list.h"

// The list-editor pattern of the settings dialogs: rows of texts with one selected, an edit text
// that follows the selection, and "Добавить", "Изменить", "Удалить...", "Удалить все...". Texts
// are trimmed at both ends before they are compared or stored and compare exactly; the dialog
// supplies the words of its messages.
class ListEditor {
public:
    struct Messages {
        std::string DuplicateFirst;  // followed by the text in double quotes and " уже существует."
        std::string DeleteOneFirst;  // followed by the text in double quotes and "?"
        std::string DeleteAll;       // the whole question
    };
    enum class Outcome { Nothing, Changed, Refused };

    // Selects a row (outside the rows: none) and copies its text into Edit.
    void Select(int row);
    // Appends Edit unless the list holds it (then that row is selected) or is full.
    Outcome Add();
    // Replaces the selected row's text by Edit unless another row holds it.
    Outcome Change();
    // Asks, then removes the selected row; the same position stays selected, or the new last.
    Outcome Delete();
    // Asks, then empties the list.
    Outcome DeleteAll();

    // The deletion question of every list dialog: the words, the text in double quotes, "?".
    static bool AskDelete(const MsgBoxOwner& owner, const std::string& first, const std::string& text);
    // The row selected after row `deleted` left a list now `count` long: the same position, or the
    // new last; -1 when the list is empty.
    static int RowAfterDelete(int deleted, int count);
    // The refusal when a list already holds maxCount entries.
    static void ShowFull(const MsgBoxOwner& owner, int maxCount);

    StringList Rows;
    int Selected = -1;
    std::string Edit;
    // The most rows the list takes; 0 for no limit.
    int MaxCount = 0;
    Messages Texts;
    MsgBoxOwner BoxOwner;

private:
    void Duplicate(int row, const std::string& text);
};
