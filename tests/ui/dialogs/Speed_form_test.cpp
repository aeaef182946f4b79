/*
 * Checks three speed dialogs. SpeedSeriesEditor shows a SpeedList in lbSpeed. It parses a typed
 * speed, rounds it to 6 significant digits, writes it with a decimal comma and keeps the list
 * ascending without duplicates. TFRangeSpeedList uses that editor for one range's own series, kept
 * as text joined by ';'. TFSpeed edits the list of speed ranges: the active range, factor bounds,
 * renaming, deleting, and the own series, taken only on OK.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Range_speed_list_form.h"
#include "ui/dialogs/Speed_form.h"

namespace {

// Error text for a speed that is zero, negative or not a number.
const char* const BadSpeed = "Значение скорости задано неверно.\r\nСкорость должна быть задана числом больше 0.";

std::vector<std::string> Rows(const StringList& list) { return list.Items(); }

SpeedList Series(std::initializer_list<const char*> texts)
{
    SpeedList list;
    for (const char* t : texts)
        list.AddText(t);
    return list;
}

// By default a range has both factors 1, maximum speed 500 and the maximum speed limit on.
SpeedRange Range(const std::string& name, long double rangeK = 1, long double speedK = 1, long double maxSpeed = 500)
{
    SpeedRange r;
    r.Name = name;
    r.RangeK = rangeK;
    r.SpeedK = speedK;
    r.MaxSpeed = maxSpeed;
    r.MaxSpeedOn = true;
    return r;
}

}  // namespace

TEST(SpeedSeriesEditor, AddParsesAndRoundsToTheListsForm)
{
    struct Case {
        const char* typed;
        const char* error;  // none: accepted
        std::vector<std::string> rows;
        const char* edit;
    };
    // "12,5" and " 12.5 " find the listed 12,5, so the rows stay as they are. 3.1415926 rounds to
    // 3,14159 and is inserted between 1 and 12,5. A refused entry stays in the edit as typed, and
    // edSpeed is focused.
    for (const Case& c : {
             Case{"12,5", nullptr, {"1", "12,5", "100"}, "12,5"},
             Case{" 12.5 ", nullptr, {"1", "12,5", "100"}, "12,5"},
             // 6 significant digits: 12.50000001 is 12,5 already listed.
             Case{"12.50000001", nullptr, {"1", "12,5", "100"}, "12,5"},
             Case{"3.1415926", nullptr, {"1", "3,14159", "12,5", "100"}, "3,14159"},
             Case{"0", BadSpeed, {"1", "12,5", "100"}, "0"},
             Case{"-5", BadSpeed, {"1", "12,5", "100"}, "-5"},
             Case{"abc", BadSpeed, {"1", "12,5", "100"}, "abc"},
             Case{"", "Значение скорости не задано", {"1", "12,5", "100"}, ""},
         }) {
        SCOPED_TRACE(c.typed);
        ScriptedMessageBoxes boxes;
        if (c.error)
            boxes.ExpectText("Ошибка", c.error);
        SpeedList list = Series({"1", "12,5", "100"});
        SpeedSeriesEditor editor;
        editor.Show(list);
        editor.edSpeed = c.typed;
        editor.btAddClick(list);
        EXPECT_EQ(Rows(editor.lbSpeed), c.rows);
        EXPECT_EQ(editor.edSpeed, c.edit);
        EXPECT_EQ(editor.Focus, c.error ? "edSpeed" : "");
        if (!c.error) {
            // Selected points at the added or found line, whose text matches the rewritten edit.
            EXPECT_EQ(editor.lbSpeed[editor.Selected], c.edit);
        }
    }
}

TEST(SpeedSeriesEditor, ChangeAddsTheNewValueFirst)
{
    struct Case {
        int selected;
        const char* typed;
        const char* error;
        std::vector<std::string> rows;
        const char* edit;
    };
    // The new value is added before the selected one is removed. So 15 replaces 10, but 20 is
    // refused as already listed and 10 stays. "10,0" is the selected line itself. With no
    // selection (-1), change is refused.
    for (const Case& c : {
             Case{0, "15", nullptr, {"15", "20", "50"}, "15"},
             Case{0, "20", "Значение скорости \"20\" уже есть в списке.", {"10", "20", "50"}, "20"},
             Case{0, "10,0", nullptr, {"10", "20", "50"}, "10"},  // the same line: only the edit
             Case{0, "0", BadSpeed, {"10", "20", "50"}, "0"},    // refused: 10 stays
             Case{-1, "30", "Значение скорости в списке не выбрано", {"10", "20", "50"}, "30"},
         }) {
        SCOPED_TRACE(c.typed);
        ScriptedMessageBoxes boxes;
        if (c.error)
            boxes.ExpectText("Ошибка", c.error);
        SpeedList list = Series({"10", "20", "50"});
        SpeedSeriesEditor editor;
        editor.Show(list);
        editor.lbSpeedClick(c.selected);
        editor.edSpeed = c.typed;
        editor.btChangeClick(list);
        EXPECT_EQ(Rows(editor.lbSpeed), c.rows);
        EXPECT_EQ(editor.edSpeed, c.edit);
    }
}

TEST(SpeedSeriesEditor, DeleteKeepsThePositionOrTakesTheNewLast)
{
    struct Case {
        std::vector<const char*> series;
        int selected;
        int after;
    };
    // Deleting the last of five (index 4) selects the new last line, 3. Deleting index 1 keeps
    // index 1. The only line leaves -1, and with nothing selected nothing is deleted.
    for (const Case& c : {Case{{"1", "2", "3", "4", "5"}, 4, 3}, Case{{"1", "2", "3", "4", "5"}, 1, 1},
                          Case{{"7"}, 0, -1}, Case{{"1", "2"}, -1, -1}}) {
        SpeedList list;
        for (const char* t : c.series)
            list.AddText(t);
        SpeedSeriesEditor editor;
        editor.Show(list);
        editor.lbSpeedClick(c.selected);
        editor.btDeleteClick(list);
        EXPECT_EQ(editor.Selected, c.after);
        EXPECT_EQ(editor.lbSpeed.Count(), list.Count());
    }
}

TEST(RangeSpeedListForm, OwnSeriesIsSortedWithoutDuplicates)
{
    TFRangeSpeedList form;
    // The duplicate 5 is dropped and the rest sorted. Save writes the series back joined by ';'.
    form.rangeSpeedText = "5;1;5;2";
    form.FormShow();
    EXPECT_EQ(Rows(form.Editor.lbSpeed), (std::vector<std::string>{"1", "2", "5"}));
    form.btSaveClick();
    EXPECT_EQ(form.rangeSpeedText, "1;2;5");
}

TEST(SpeedForm, ShowSelectsTheActiveRangeAndItsFields)
{
    TFSpeed form;
    // "А" is listed before "Б" although added after it, so the active "Б" is index 1 in both
    // lists. Its factors show with a decimal comma.
    form.rangeList.Add(Range("Б", 2.5, 0.5, 250));
    form.rangeList.Add(Range("А"));
    form.rangeList.SetCurrent("Б");
    form.FormShow();
    EXPECT_EQ(Rows(form.cbSpeedRange), (std::vector<std::string>{"А", "Б"}));
    EXPECT_EQ(form.cbSpeedRangeIndex, 1);
    EXPECT_EQ(form.lbSpeedRangeIndex, 1);
    EXPECT_EQ(form.edRangeName, "Б");
    EXPECT_EQ(form.edRangeK, "2,5");
    EXPECT_EQ(form.edSpeedK, "0,5");
    EXPECT_EQ(form.edMaxSpeed, "250");
    // Choosing combo index 0 makes "А" the active range and loads its fields.
    form.cbSpeedRangeChange(0);
    EXPECT_EQ(form.rangeList.GetCurrentName(), "А");
    EXPECT_EQ(form.edRangeName, "А");
}

TEST(SpeedForm, RangeFactorsAreCheckedWithinBounds)
{
    const std::string rangeKError =
        "Множитель для общего ряда скоростей задан неверно.\r\nМножитель должен быть задан числом от 0,0001 до 10000.";
    const std::string speedKError =
        "Делитель для задания скорости привода задан неверно.\r\nДелитель должен быть задан числом от 0,0001 до 10000.";
    struct Case {
        const char *name, *maxSpeed, *rangeK, *speedK;
        std::string error;
        const char* focus;
    };
    // The factor bounds 0,0001 and 10000 are inclusive, and a decimal point parses too. 0,00009
    // and 10000,1 fall outside them. A blank name, a maximum speed of 0 and the existing name "А"
    // are also refused.
    for (const Case& c : {
             Case{"Н", "100", "0,0001", "10000", "", ""},
             Case{"Н", "100", "10000", "0.0001", "", ""},
             Case{"Н", "100", "0,00009", "1", rangeKError, "edRangeK"},
             Case{"Н", "100", "1", "10000,1", speedKError, "edSpeedK"},
             Case{"  ", "100", "1", "1", "Название диапазона скоростей не задано", "edRangeName"},
             Case{"Н", "0", "1", "1",
                  "Максимальная скорость задана неверно.\r\nМаксимальная скорость должна быть задана числом больше 0.",
                  "edMaxSpeed"},
             Case{"А", "100", "1", "1", "Диапазон скоростей с названием \"А\" уже есть в списке.", "edRangeName"},
         }) {
        SCOPED_TRACE(std::string(c.rangeK) + " " + c.speedK);
        ScriptedMessageBoxes boxes;
        if (!c.error.empty())
            boxes.ExpectText("Ошибка", c.error);
        TFSpeed form;
        form.rangeList.Add(Range("А"));
        form.FormShow();
        form.edRangeName = c.name;
        form.edMaxSpeed = c.maxSpeed;
        form.edRangeK = c.rangeK;
        form.edSpeedK = c.speedK;
        form.btAddRangeClick();
        EXPECT_EQ(form.Focus, c.focus);
        EXPECT_EQ(form.rangeList.Count(), c.error.empty() ? 2 : 1);
        if (c.error.empty()) {
            // An accepted range is selected in lbSpeedRange, and its name stays in the edit.
            EXPECT_EQ(form.edRangeName, "Н");
            EXPECT_EQ(form.lbSpeedRange[form.lbSpeedRangeIndex], "Н");
        }
    }
}

TEST(SpeedForm, RenamingTheActiveRangeKeepsItActiveAndItsOwnSeries)
{
    TFSpeed form;
    SpeedRange active = Range("А");
    active.SpeedList = "1;2";
    form.rangeList.Add(active);
    form.rangeList.Add(Range("Б"));
    form.rangeList.SetCurrent("А");
    form.FormShow();
    // FormShow selected the active "А" in lbSpeedRange, so the change renames it.
    form.edRangeName = "В";
    form.btChangeRangeClick();
    EXPECT_EQ(form.rangeList.GetCurrentName(), "В");
    ASSERT_NE(form.rangeList.Find("В"), nullptr);
    EXPECT_EQ(form.rangeList.Find("В")->SpeedList, "1;2");
    EXPECT_EQ(form.rangeList.Find("А"), nullptr);
    // "В" now sorts after "Б", so both lists select index 1. The range stays active and keeps its
    // own series "1;2".
    EXPECT_EQ(Rows(form.lbSpeedRange), (std::vector<std::string>{"Б", "В"}));
    EXPECT_EQ(form.lbSpeedRangeIndex, 1);
    EXPECT_EQ(form.cbSpeedRangeIndex, 1);
}

TEST(SpeedForm, TheActiveRangeCannotBeDeleted)
{
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Нельзя удалить активный диапазон скоростей.")
        .ExpectText("Внимание", "Вы действительно хотите удалить диапазон скоростей \"Б\"?", IDYES);
    TFSpeed form;
    form.rangeList.Add(Range("А"));
    form.rangeList.Add(Range("Б"));
    form.rangeList.SetCurrent("А");
    form.FormShow();
    // The active range is selected after FormShow, so delete is refused without a question.
    form.btDeleteRangeClick();
    EXPECT_EQ(form.rangeList.Count(), 2);
    form.lbSpeedRangeClick(1);
    form.btDeleteRangeClick();
    EXPECT_EQ(Rows(form.lbSpeedRange), std::vector<std::string>{"А"});
    EXPECT_EQ(form.lbSpeedRangeIndex, 0);  // past the end: the new last line
}

TEST(SpeedForm, OwnSeriesDialogReplacesTheRangesSeriesOnOk)
{
    TFSpeed form;
    SpeedRange r = Range("А");
    r.SpeedList = "5;1;5;2";
    form.rangeList.Add(r);
    form.FormShow();
    form.lbSpeedRangeClick(0);
    // The function passed to btRangeSpeedListClick gives the dialog's outcome. With false, the
    // series saved inside RangeSpeedListForm is not copied to the range.
    form.btRangeSpeedListClick([&] {
        form.RangeSpeedListForm.FormShow();
        EXPECT_EQ(form.RangeSpeedListForm.rangeName, "А");
        form.RangeSpeedListForm.btSaveClick();
        return false;
    });
    EXPECT_EQ(form.rangeList.Find("А")->SpeedList, "5;1;5;2");
    form.btRangeSpeedListClick([&] {
        form.RangeSpeedListForm.FormShow();
        form.RangeSpeedListForm.btSaveClick();
        return true;
    });
    // On true the sorted series without duplicates replaces the range's text.
    EXPECT_EQ(form.rangeList.Find("А")->SpeedList, "1;2;5");
}
