/*
 * Checks the work shift dialog. Its grid sgShift has a header row and one row per shift, sorted by
 * start time. Name, begin and end edits feed the Add and Change buttons. Times are written back as
 * ЧЧ:ММ, and a shift's duration wraps past midnight. A bad field shows an error, gets the focus
 * and leaves the list unchanged. Row is the selected grid row, counted from 1 below the header.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Shift_form.h"

namespace {

// One grid row as name|start|end|duration.
std::vector<std::string> ShiftRows(const TShiftForm& form)
{
    // Row 0 is the header, so reading starts at row 1.
    std::vector<std::string> rows;
    for (int row = 1; row < form.sgShift.RowCount(); ++row)
        rows.push_back(form.sgShift.Cell(0, row) + "|" + form.sgShift.Cell(1, row) + "|" +
                       form.sgShift.Cell(2, row) + "|" + form.sgShift.Cell(3, row));
    return rows;
}

void TypeShift(TShiftForm& form, const std::string& name, const std::string& begin, const std::string& end)
{
    form.edName = name;
    form.edBegin = begin;
    form.edEnd = end;
}

void Add(TShiftForm& form, const std::string& name, const std::string& begin, const std::string& end)
{
    TypeShift(form, name, begin, end);
    // No answers are scripted, so only valid shifts are added through this helper.
    ScriptedMessageBoxes none;
    form.btAddClick();
}

}  // namespace

TEST(ShiftForm, AnEmptyListShowsTheHeaderAndOneBlankRow)
{
    TShiftForm form;
    form.Shifts.GroupByShift = true;
    form.FormShow();
    EXPECT_EQ(form.sgShift.Cell(0, 0), "Смена");
    EXPECT_EQ(form.sgShift.Cell(1, 0), "Начало");
    EXPECT_EQ(form.sgShift.Cell(2, 0), "Окончание");
    EXPECT_EQ(form.sgShift.Cell(3, 0), "Продолжит-ть");
    // An empty list still shows one blank row, and Change and Delete are disabled.
    EXPECT_EQ(ShiftRows(form), std::vector<std::string>{"|||"});
    EXPECT_FALSE(form.btChangeEnabled);
    EXPECT_FALSE(form.btDeleteEnabled);
    EXPECT_TRUE(form.cbGroupByShift);
}

TEST(ShiftForm, ShiftsSortByStartAndANightShiftLastsAcrossMidnight)
{
    TShiftForm form;
    form.FormShow();
    // " 8:0 " is trimmed and padded to 08:00, and "7:5" becomes 07:05. 22:00 to 06:00 lasts 08:00
    // across midnight, and 08:00 to 08:00 lasts 00:00.
    Add(form, "Ночная", "22:00", "06:00");
    Add(form, "Дневная", " 8:0 ", "20:00");
    // Equal starts keep their order: the new one goes after the old.
    Add(form, "Дневная 2", "08:00", "08:00");
    Add(form, "Ранняя", "7:5", "8:00");
    EXPECT_EQ(ShiftRows(form), (std::vector<std::string>{"Ранняя|07:05|08:00|00:55", "Дневная|08:00|20:00|12:00",
                                                    "Дневная 2|08:00|08:00|00:00", "Ночная|22:00|06:00|08:00"}));
    // The new row is selected and its texts fill the fields.
    EXPECT_EQ(form.Row, 1);
    EXPECT_EQ(form.edBegin, "07:05");
    EXPECT_TRUE(form.btChangeEnabled);
    // A second shift of the same name is accepted.
    Add(form, "Ночная", "23:00", "23:30");
    EXPECT_EQ(form.Shifts.Count(), 5);
    // 23:00 sorts after 22:00, so the fifth shift is selected at row 5.
    EXPECT_EQ(form.Row, 5);
}

TEST(ShiftForm, ABadFieldIsNamedAndFocusedAndTheListStays)
{
    // The message lists the characters a shift name may not contain.
    std::string badName = "Название смены задано неверно.";
    badName += "\r\n";
    badName += "Название смены не должно начинаться с точки и содержать символы:";
    badName += "\r\n";
    badName += '\\';
    badName += "/:*?";
    badName += '"';
    badName += "<>|";
    const std::string badBegin =
        "Начало смены задано неверно.\r\nНачало смены должно быть задано в формате ЧЧ:ММ.";
    const std::string badEnd =
        "Окончание смены задано неверно.\r\nОкончание смены должно быть задано в формате ЧЧ:ММ.";
    struct Case {
        const char* name;
        const char* begin;
        const char* end;
        std::string message;
        const char* focus;
    };
    // The name is checked first: blank, starting with a dot, or holding a listed character. So
    // "Смена?" with empty times still fails on the name. A begin or end time needs digits on both
    // sides of a colon, hours 0–23 and minutes 0–59.
    const Case cases[] = {
        {"   ", "08:00", "09:00", "Название смены не задано.", "edName"},
        {"А/Б", "08:00", "09:00", badName, "edName"},
        {".Смена", "08:00", "09:00", badName, "edName"},
        {"Смена \"1\"", "08:00", "09:00", badName, "edName"},
        {"Смена?", "", "", badName, "edName"},
        {"Смена", "24:00", "09:00", badBegin, "edBegin"},
        {"Смена", "12:60", "09:00", badBegin, "edBegin"},
        {"Смена", "1200", "09:00", badBegin, "edBegin"},
        {"Смена", ":12", "09:00", badBegin, "edBegin"},
        {"Смена", "12:", "09:00", badBegin, "edBegin"},
        {"Смена", "08:00", "", badEnd, "edEnd"},
        {"Смена", "08:00", "9:x", badEnd, "edEnd"},
    };
    for (const Case& c : cases) {
        TShiftForm form;
        form.FormShow();
        // One valid shift is added first, so a count of 1 shows that the bad entry added nothing.
        Add(form, "Первая", "06:00", "07:00");
        TypeShift(form, c.name, c.begin, c.end);
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", c.message);
        form.btAddClick();
        EXPECT_EQ(form.Focus, c.focus) << c.name << " " << c.begin;
        EXPECT_EQ(form.Shifts.Count(), 1);
        // The typed texts stay in their fields.
        EXPECT_EQ(form.edBegin, c.begin);
    }
}

TEST(ShiftForm, AChangeOfStartMovesTheShift)
{
    TShiftForm form;
    form.FormShow();
    Add(form, "А", "06:00", "14:00");
    Add(form, "Б", "14:00", "22:00");
    // This selects grid row 1, shift "А".
    form.sgShiftSelectCell(1);
    TypeShift(form, "А", "23:00", "06:00");
    {
        ScriptedMessageBoxes none;
        form.btChangeClick();
    }
    // The new start 23:00 moves "А" after "Б", with 23:00 to 06:00 lasting 07:00. The selection
    // follows it to row 2.
    EXPECT_EQ(ShiftRows(form), (std::vector<std::string>{"Б|14:00|22:00|08:00", "А|23:00|06:00|07:00"}));
    EXPECT_EQ(form.Row, 2);
    EXPECT_EQ(form.edName, "А");
    // A refused change leaves the list as it was.
    TypeShift(form, "А", "25:00", "06:00");
    ScriptedMessageBoxes boxes;
    // Only the caption is checked here.
    boxes.Expect("Ошибка");
    form.btChangeClick();
    // At is counted from 0, so index 1 is "А", still at 23:00.
    EXPECT_EQ(form.Shifts.At(1)->BeginText, "23:00");
}

TEST(ShiftForm, DeleteAsksAndKeepsTheRowPosition)
{
    TShiftForm form;
    form.FormShow();
    Add(form, "А", "06:00", "14:00");
    Add(form, "Б", "14:00", "22:00");
    form.sgShiftSelectCell(1);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", "Вы действительно хотите удалить рабочую смену \"А\"?", IDNO);
        form.btDeleteClick();
    }
    EXPECT_EQ(form.Shifts.Count(), 2);
    // Each time, row 1 is deleted and the next shift moves up into it. After the last one the
    // blank row remains and Row stays 1.
    for (const char* gone : {"А", "Б"}) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Внимание", std::string("Вы действительно хотите удалить рабочую смену \"") + gone + "\"?",
                         IDYES);
        form.btDeleteClick();
        EXPECT_EQ(form.Row, 1);
    }
    EXPECT_EQ(ShiftRows(form), std::vector<std::string>{"|||"});
    EXPECT_EQ(form.edName, "");
    EXPECT_FALSE(form.btDeleteEnabled);
    // Nothing to delete: no question.
    ScriptedMessageBoxes none;
    form.btDeleteClick();
    form.btChangeClick();
}

TEST(ShiftForm, SaveTakesTheGroupingSwitch)
{
    TShiftForm form;
    form.FormShow();
    form.cbGroupByShift = true;
    // Save copies the checkbox into Shifts.GroupByShift.
    form.btSaveClick();
    EXPECT_TRUE(form.Shifts.GroupByShift);
}
