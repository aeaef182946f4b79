/*
 * Edits the deceleration points in a three-column grid under two header rows, with Row as the
 * selected grid row and the distance and speed edits following it, and reads the two stop times on
 * saving. Each add, change or delete validates the edits, updates decelPoints, refills the grid
 * from it and reselects the row of the affected distance. Points are found by their distance,
 * which must be unique. A refusal shows an error box and names the edit to focus in Focus, which
 * every handler clears first.
 */
#include "ui/dialogs/Deceleration_form.h"

#include "drive/Stop_time_cycle_str.h"
#include "foundation/Num_converter.h"
#include "foundation/String_list.h"
#include "foundation/Trim_blanks.h"

namespace {

const int HeaderRows = 2;
const char* const DuplicateDistanceText = "Точка с таким значением расстояния уже существует.";
const char* const PointNotFoundText = "Не найдена точка, которая должна быть изменена.";

}  // namespace

TFDeceleration::TFDeceleration() { sgDeceleration.FixedRows = HeaderRows; }

void TFDeceleration::FormShow()
{
    Focus.clear();
    FillDecelerationGrid();
    ShowSelectedPoint(Row);
    edNullSpeedTimeForStop = holdTimeText;
    edStopTimeCycle = stopTimeText;
}

void TFDeceleration::FillDecelerationGrid()
{
    const int count = decelPoints.Count();
    // An empty list still gets one blank row below the headers: 0 points give 3 rows, 4 points
    // give 6.
    sgDeceleration.SetRowCount(count == 0 ? HeaderRows + 1 : count + HeaderRows);
    StringList columns[3];
    decelPoints.DistancesToColumn(columns[0]);
    decelPoints.SpeedsToColumn(columns[1]);
    decelPoints.TimesToColumn(columns[2]);
    // Each column's strings go in from grid row 0, so they cover the header rows as well as the
    // point rows.
    for (int col = 0; col < 3; ++col) {
        sgDeceleration.ClearColumn(col);
        for (int row = 0; row < columns[col].Count(); ++row)
            sgDeceleration.SetCell(col, row, columns[col][row]);
    }
    // A shrunken grid keeps its current row on the last line.
    if (Row >= sgDeceleration.RowCount())
        Row = sgDeceleration.RowCount() - 1;
    // Row ends in 2..RowCount-1; with 5 rows and Row 7 it becomes 4.
    if (Row < HeaderRows)
        Row = HeaderRows;
    btChangeEnabled = count > 0;
    btDeleteEnabled = count > 0;
}

void TFDeceleration::ShowSelectedPoint(int row)
{
    // With no points the one blank row has nothing to show, so the edits keep their texts.
    if (decelPoints.Count() == 0 || row < HeaderRows)
        return;
    edDistance = sgDeceleration.Cell(0, row);
    edSpeed = sgDeceleration.Cell(1, row);
}

void TFDeceleration::sgDecelerationSelectCell(int row)
{
    if (row < HeaderRows || row >= sgDeceleration.RowCount())
        return;
    Row = row;
    ShowSelectedPoint(row);
}

void TFDeceleration::Refuse(const std::string& text, const char* edit)
{
    ShowErrorBox(msgOwner, text);
    Focus = edit;
}

bool TFDeceleration::ReadDistance(long double& distance)
{
    if (!CNumConverter().TextToFloat(TrimText(edDistance), distance)) {
        Refuse("Значение расстояния задано неверно.", "edDistance");
        return false;
    }
    // Written as !(x > 0) so that NaN is refused along with zero and negatives; the speed below
    // follows the same rules.
    if (!(distance > 0)) {
        Refuse("Значение расстояния задано неверно.\r\nЗначение расстояния должно быть больше 0.", "edDistance");
        return false;
    }
    return true;
}

bool TFDeceleration::ReadSpeed(long double& speed)
{
    if (!CNumConverter().TextToFloat(TrimText(edSpeed), speed)) {
        Refuse("Значение скорости задано неверно.", "edSpeed");
        return false;
    }
    if (!(speed > 0)) {
        Refuse("Значение скорости задано неверно.\r\nЗначение скорости должно быть больше 0.", "edSpeed");
        return false;
    }
    return true;
}

void TFDeceleration::SelectPoint(long double distance)
{
    // The refill comes first so Row is clamped to the new row count; a distance not found leaves
    // Row where the clamp put it.
    FillDecelerationGrid();
    const int index = decelPoints.IndexOf(distance);
    if (index >= 0)
        Row = index + HeaderRows;
    ShowSelectedPoint(Row);
}

void TFDeceleration::btAddClick()
{
    Focus.clear();
    long double distance = 0;
    long double speed = 0;
    // Distance is read before speed, so only the first bad edit is reported and focused.
    if (!ReadDistance(distance) || !ReadSpeed(speed))
        return;
    if (decelPoints.IndexOf(distance) >= 0 || !decelPoints.Add(distance, speed)) {
        Refuse(DuplicateDistanceText, "edDistance");
        return;
    }
    SelectPoint(distance);
}

void TFDeceleration::btChangeClick()
{
    Focus.clear();
    if (decelPoints.Count() == 0)
        return;
    long double distance = 0;
    long double speed = 0;
    if (!ReadDistance(distance) || !ReadSpeed(speed))
        return;
    DecelerationPoint point;
    // Row - HeaderRows is the point index: grid row 3 is point 1.
    if (!decelPoints.GetAt(Row - HeaderRows, point)) {
        ShowErrorBox(msgOwner, PointNotFoundText);
        return;
    }
    // A new distance must be free, and then the old point is replaced; the same distance only
    // takes the new speed.
    if (distance != point.Distance) {
        if (decelPoints.IndexOf(distance) >= 0) {
            ShowErrorBox(msgOwner, DuplicateDistanceText);
            return;
        }
        decelPoints.Remove(point.Distance);
        decelPoints.Add(distance, speed);
    } else if (!decelPoints.SetSpeed(distance, speed)) {
        ShowErrorBox(msgOwner, PointNotFoundText);
        return;
    }
    SelectPoint(distance);
}

void TFDeceleration::btDeleteClick()
{
    Focus.clear();
    if (Row < HeaderRows)
        return;
    // The refill then clamps Row if the last row went.
    decelPoints.RemoveAt(Row - HeaderRows);
    FillDecelerationGrid();
    ShowSelectedPoint(Row);
}

bool TFDeceleration::ReadHoldTime()
{
    // The trimmed text is stored before the check, so a refused text still comes back in the edit
    // on the next show.
    holdTimeText = TrimText(edNullSpeedTimeForStop);
    long double value = 0;
    // Accepts 0 to 600 s inclusive; on refusal holdTime keeps its value.
    if (!CNumConverter().TextToFloat(holdTimeText, value) || value < 0 || value > 600) {
        Refuse("Время удержания нулевой скорости при остановке траверсы задано неверно.\r\n"
               "Время удержания нулевой скорости должно быть задано числом от 0 до 600 (с).",
               "edNullSpeedTimeForStop");
        return false;
    }
    holdTime = value;
    return true;
}

bool TFDeceleration::ReadStopTime()
{
    const StopTimeCycleStr typed(TrimText(edStopTimeCycle));
    if (!typed.IsValid()) {
        Refuse(StopTimeCycleStr::ErrorText(), "edStopTimeCycle");
        return false;
    }
    stopTimeText = typed.Text;
    stopTime = typed.Value;
    return true;
}

bool TFDeceleration::btSaveClick()
{
    Focus.clear();
    // The && stops at a refused hold time, so the stop time is checked only after the hold time is
    // valid.
    return ReadHoldTime() && ReadStopTime();
}
