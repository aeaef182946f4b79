/*
 * Tests the string-parameter list dialog, whose ListKind picks the caption, the column title and
 * the wording of its messages. The form edits the rows shown in sgParams, and btSaveClick writes
 * them back to List and corrects List's current index. Typed text is trimmed before any check.
 * Duplicates are compared with letter case counting, and the list is capped at 100 entries. Add,
 * change and delete keep the selected row and the edParam text in step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Str_params_form.h"

namespace {

// Reads the grid's rows as the form shows them. These can differ from List until btSaveClick runs.
std::vector<std::string> ParamRows(const TStrParamsForm& form) { return form.Controls.Get("sgParams").Items.Items(); }

// Sets edParam through the view path, the way a typed edit arrives.
void TypeParamText(TStrParamsForm& form, const std::string& text) { form.Controls.SetTextFromView("edParam", text); }

}  // namespace

TEST(StrParamsForm, EveryKindHasItsWords)
{
    struct Case {
        int kind;
        const char* caption;
        const char* column;
        const char* duplicate;
    };
    const Case cases[] = {
        {1, "Параметры образца. Наименование продукции", "Наименование продукции", "Заданное наименование продукции "},
        {2, "Параметры образца. Материал", "Материал", "Заданный материал "},
        {3, "Описание. Оператор", "Оператор", "Заданный оператор "},
        {4, "Описание. Примечание", "Примечание", "Заданное примечание "},
        {5, "Параметры образца. Марка материала", "Марка материала", "Заданная марка материала "},
        {6, "Описание. Описание среды", "Описание среды", "Заданное описание среды "},
        {7, "Описание. Заказчик", "Заказчик", "Заданный заказчик "},
        {8, "Параметры образца. Тип образца", "Тип образца", "Заданный тип образца "},
        {9, "Описание. Название испытания", "Название испытания", "Заданное название испытания "},
        {10, "Описание. Нормативный документ", "Нормативный документ", "Заданный нормативный документ "},
        {11, "Описание. Заключение", "Заключение", "Заданное заключение "},
        {0, "Параметры", "Параметр", "Заданный параметр "},
        {12, "Параметры", "Параметр", "Заданный параметр "},
    };
    // Each kind gets a fresh form. Kinds 0 and 12 lie outside 1..11 and fall back to the generic
    // caption, column and wording.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TStrParamsForm form;
        form.ListKind = c.kind;
        form.List.Append("Сталь");
        form.FormShow();
        EXPECT_EQ(form.Controls.Get("StrParamsForm").Caption, c.caption);
        EXPECT_EQ(form.Controls.Get("sgParams").Caption, c.column);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", std::string(c.duplicate) + "\"Сталь\" уже существует.");
        // Trimming turns "  Сталь " into the existing entry, so the duplicate box names it without
        // spaces and focus goes back to edParam.
        TypeParamText(form, "  Сталь ");
        form.btAddClick();
        EXPECT_EQ(form.Controls.Focused(), "edParam");
    }
}

TEST(StrParamsForm, AddChangeAndDeleteFollowTheListRules)
{
    TStrParamsForm form;
    form.ListKind = 2;
    form.List.Append("Сталь");
    form.List.Append("Медь");
    form.List.CurrIndex = 1;
    form.FormShow();
    // FormShow fills the edit from the first row even though the owner's CurrIndex is 1.
    EXPECT_EQ(form.Controls.Text("edParam"), "Сталь");

    // A blank entry trims to "" and is added and selected at index 2. A second "" is then a
    // duplicate.
    TypeParamText(form, " ");
    form.btAddClick();  // one empty entry is a valid entry
    EXPECT_EQ(ParamRows(form), (std::vector<std::string>{"Сталь", "Медь", ""}));
    EXPECT_EQ(form.Controls.ItemIndex("sgParams"), 2);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Заданный материал \"\" уже существует.");
        form.btAddClick();
    }
    TypeParamText(form, "сталь");  // letter case counts
    form.btAddClick();
    EXPECT_EQ(ParamRows(form).size(), 4u);

    // Row 1 is "Медь". Changing it to its own text is accepted silently.
    form.sgParamsSelectCell(1);
    TypeParamText(form, "Медь");
    form.btChangeClick();  // its own text: nothing
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Заданный материал \"Сталь\" уже существует.");
        TypeParamText(form, "Сталь");
        // Changing it to another row's text is refused, and the row that already holds that text
        // becomes selected (index 0).
        form.btChangeClick();
    }
    EXPECT_EQ(form.Controls.ItemIndex("sgParams"), 0);
    form.sgParamsSelectCell(1);
    TypeParamText(form, " Латунь ");
    form.btChangeClick();
    EXPECT_EQ(ParamRows(form), (std::vector<std::string>{"Сталь", "Латунь", "", "сталь"}));

    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Вы действительно хотите удалить материал \"сталь\"?", IDYES);
        form.sgParamsSelectCell(3);
        // Deleting the last row selects the new last row. Deleting row 0 keeps position 0 and
        // refills the edit from the row that moves into it.
        form.btDeleteClick();
    }
    EXPECT_EQ(form.Controls.ItemIndex("sgParams"), 2);  // the new last row
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Вы действительно хотите удалить материал \"Сталь\"?", IDYES);
        form.sgParamsSelectCell(0);
        form.btDeleteClick();
    }
    EXPECT_EQ(form.Controls.ItemIndex("sgParams"), 0);  // the same position
    EXPECT_EQ(form.Controls.Text("edParam"), "Латунь");

    // The owner's current index past the end of the edited list becomes none.
    form.btSaveClick();
    EXPECT_EQ(form.List.Count(), 2);
    // After the save List holds "Латунь" and "", so CurrIndex 1 is still in range.
    EXPECT_EQ(form.List.CurrIndex, 1);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Вы действительно хотите удалить все материалы?", IDYES);
        // Delete all empties the grid, clears the edit and disables Change. The next save finds
        // CurrIndex 1 past an empty list and sets it to -1.
        form.btDeleteAllClick();
    }
    EXPECT_FALSE(form.Controls.Enabled("btChange"));
    EXPECT_EQ(form.Controls.Text("edParam"), "");
    form.btSaveClick();
    EXPECT_EQ(form.List.CurrIndex, -1);
}

TEST(StrParamsForm, TheHundredAndFirstEntryIsRefused)
{
    TStrParamsForm form;
    form.ListKind = 3;
    // Fills the list exactly to the cap of 100, so the next add is refused and the grid keeps 100
    // rows.
    for (int i = 0; i < 100; ++i)
        form.List.Append(std::to_string(i));
    form.FormShow();
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Количество значений в списке не может превышать 100.");
    TypeParamText(form, "новый");
    form.btAddClick();
    EXPECT_EQ(ParamRows(form).size(), 100u);
}
