/*
 * Tests the deceleration-table dialog, whose grid shows two header rows and then one row per point
 * of decelPoints, sorted by distance. FormShow fills the grid, selects the first point and copies
 * it into edDistance and edSpeed. btAddClick, btChangeClick and btDeleteClick edit the points from
 * those edits and then reselect a row. btSaveClick checks the hold-time and stop-time edits and,
 * when both pass, stores their text and value; refusals show one error box and set Focus to the
 * edit at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Scripted_message_boxes.h"
#include "ui/dialogs/Deceleration_form.h"

namespace {

// Reads one column top to bottom, header rows included, so the point rows start at index 2.
std::vector<std::string> Column(const TextGrid& grid, int col)
{
    std::vector<std::string> texts;
    for (int row = 0; row < grid.RowCount(); ++row)
        texts.push_back(grid.Cell(col, row));
    return texts;
}

}  // namespace

TEST(DecelerationForm, AnEmptyTableShowsOneEmptyRowAndNoChangeOrDelete)
{
    TFDeceleration form;
    form.FormShow();
    // Two header rows plus one blank row; with no point to act on, Change and Delete stay
    // disabled.
    EXPECT_EQ(form.sgDeceleration.RowCount(), 3);
    EXPECT_EQ(Column(form.sgDeceleration, 0), (std::vector<std::string>{"Расстояние", "[мм]", ""}));
    EXPECT_FALSE(form.btChangeEnabled);
    EXPECT_FALSE(form.btDeleteEnabled);
}

TEST(DecelerationForm, TheTimeColumnIsTheStepTimeWithOneDecimal)
{
    // Each row: the step from the previous distance (0 for the first) * 60 / speed, in seconds.
    TFDeceleration form;
    form.decelPoints.Add(1, 600);      // 1 * 60 / 600 = 0,1
    form.decelPoints.Add(1.01L, 60);   // 0,01 * 60 / 60 = 0,01 < 0,05 -> "0,0"
    form.decelPoints.Add(21.01L, 1);   // 20 * 60 / 1 = 1200 > 1000
    form.decelPoints.Add(31.01L, 40);  // 10 * 60 / 40 = 15,0
    form.FormShow();
    EXPECT_EQ(Column(form.sgDeceleration, 2),
              (std::vector<std::string>{"Время", "[с]", "0,1", "0,0", "> 1000", "15,0"}));
    // FormShow selected the first point, so its distance and speed fill the edits.
    EXPECT_TRUE(form.btChangeEnabled);
    EXPECT_EQ(form.edDistance, "1");
    EXPECT_EQ(form.edSpeed, "600");
}

TEST(DecelerationForm, AddChecksTheDistanceThenTheSpeed)
{
    struct Case {
        const char *distance, *speed, *error, *focus;
    };
    // Each case starts from one point at distance 5. Distance is checked before speed, so "0" with
    // the bad speed "x" reports only the distance. A zero or negative value adds a second line to
    // the message. "5.0" parses with a dot and equals the existing 5, so it is refused as a
    // duplicate.
    for (const Case& c : {
             Case{"2,5", "30", nullptr, ""},
             Case{"x", "30", "Значение расстояния задано неверно.", "edDistance"},
             Case{"0", "x", "Значение расстояния задано неверно.\r\nЗначение расстояния должно быть больше 0.",
                  "edDistance"},
             Case{"2", "x", "Значение скорости задано неверно.", "edSpeed"},
             Case{"2", "-1", "Значение скорости задано неверно.\r\nЗначение скорости должно быть больше 0.", "edSpeed"},
             Case{"5.0", "30", "Точка с таким значением расстояния уже существует.", "edDistance"},
         }) {
        SCOPED_TRACE(std::string(c.distance) + " " + c.speed);
        ScriptedMessageBoxes boxes;
        if (c.error)
            boxes.ExpectText("Ошибка", c.error);
        TFDeceleration form;
        form.decelPoints.Add(5, 10);
        form.FormShow();
        form.edDistance = c.distance;
        form.edSpeed = c.speed;
        form.btAddClick();
        EXPECT_EQ(form.Focus, c.focus);
        EXPECT_EQ(form.decelPoints.Count(), c.error ? 1 : 2);
        if (!c.error) {
            EXPECT_EQ(form.Row, 2);  // 2,5 comes before 5
            EXPECT_EQ(form.edDistance, "2,5");
        }
    }
}

TEST(DecelerationForm, ChangeMovesOrRespeedsThePoint)
{
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "Точка с таким значением расстояния уже существует.");
    TFDeceleration form;
    form.decelPoints.Add(5, 10);
    form.decelPoints.Add(10, 20);
    form.FormShow();
    // Row 3 is the second point, (10, 20), because rows 0 and 1 are headers.
    form.sgDecelerationSelectCell(3);
    form.edDistance = "5";
    form.btChangeClick();  // another point has 5
    EXPECT_EQ(form.decelPoints.Count(), 2);
    // Keeping the selected point's own distance is not a duplicate, so only its speed changes.
    form.edDistance = "10";
    form.edSpeed = "25";
    form.btChangeClick();
    DecelerationPoint p;
    ASSERT_TRUE(form.decelPoints.GetAt(1, p));
    EXPECT_EQ(p.Speed, 25);
    // Moving the point to distance 1 re-sorts it ahead of 5, and the selection follows it to row
    // 2.
    form.edDistance = "1";
    form.btChangeClick();
    ASSERT_TRUE(form.decelPoints.GetAt(0, p));
    EXPECT_EQ(p.Distance, 1);
    EXPECT_EQ(form.Row, 2);
    EXPECT_EQ(Column(form.sgDeceleration, 0), (std::vector<std::string>{"Расстояние", "[мм]", "1", "5"}));
}

TEST(DecelerationForm, DeleteOfTheLastRowShowsTheNewLast)
{
    TFDeceleration form;
    form.decelPoints.Add(5, 10);
    form.decelPoints.Add(10, 20);
    form.FormShow();
    // Selects the last point, (10, 20); after it is deleted, the selection moves to the new last
    // row, 2, and the edits show that point.
    form.sgDecelerationSelectCell(3);
    form.btDeleteClick();
    EXPECT_EQ(form.decelPoints.Count(), 1);
    EXPECT_EQ(form.Row, 2);
    EXPECT_EQ(form.edDistance, "5");
}

TEST(DecelerationForm, SaveChecksTheHoldTimeThenTheStopTime)
{
    const char* const holdError = "Время удержания нулевой скорости при остановке траверсы задано неверно.\r\n"
                                  "Время удержания нулевой скорости должно быть задано числом от 0 до 600 (с).";
    const char* const stopError = "Время останова перед изменением направления движения траверсы задано неверно.\r\n"
                                  "Время останова должно быть задано целым числом от 0 до 10000.";
    struct Case {
        const char *hold, *stop, *error, *focus;
    };
    // The hold time accepts a comma decimal and surrounding blanks within 0 to 600 inclusive. The
    // stop time must be a whole number within 0 to 10000 inclusive. The hold time is checked
    // first.
    for (const Case& c : {
             Case{"0", "0", nullptr, ""},
             Case{" 600 ", "10000", nullptr, ""},
             Case{"2,5", "500", nullptr, ""},
             Case{"600,1", "500", holdError, "edNullSpeedTimeForStop"},
             Case{"-1", "500", holdError, "edNullSpeedTimeForStop"},
             Case{"1", "10001", stopError, "edStopTimeCycle"},
             Case{"1", "1,5", stopError, "edStopTimeCycle"},
         }) {
        SCOPED_TRACE(std::string(c.hold) + " " + c.stop);
        ScriptedMessageBoxes boxes;
        if (c.error)
            boxes.ExpectText("Ошибка", c.error);
        TFDeceleration form;
        form.FormShow();
        form.edNullSpeedTimeForStop = c.hold;
        form.edStopTimeCycle = c.stop;
        EXPECT_EQ(form.btSaveClick(), c.error == nullptr);
        EXPECT_EQ(form.Focus, c.focus);
    }
    TFDeceleration form;
    form.FormShow();
    // The stored hold text drops the leading blank, and both texts are also parsed into values.
    form.edNullSpeedTimeForStop = " 2,5";
    form.edStopTimeCycle = "750";
    ASSERT_TRUE(form.btSaveClick());
    EXPECT_EQ(form.holdTimeText, "2,5");
    EXPECT_EQ(form.holdTime, 2.5L);
    EXPECT_EQ(form.stopTimeText, "750");
    EXPECT_EQ(form.stopTime, 750);
}
