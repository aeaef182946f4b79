#pragma once
#include <string>

#include "drive/Deceleration.h"
#include "foundation/Msg_box.h"
#include "foundation/Text_grid.h"

// "Замедление": the deceleration points of returns and positioning, the stop before the crosshead
// reverses and the zero-speed hold time. The owner fills the data members before each show and
// takes them back after OK.
class TFDeceleration {
public:
    TFDeceleration();

    void FormShow();
    void btAddClick();
    void btChangeClick();
    void btDeleteClick();
    // Selecting a cell of the grid: its row's point into the edits.
    void sgDecelerationSelectCell(int row);
    // True (close with OK) when both times are valid.
    bool btSaveClick();

    MsgBoxOwner msgOwner;
    Deceleration decelPoints;
    std::string holdTimeText;
    long double holdTime = 1;  // s
    std::string stopTimeText;
    int stopTime = 1000;  // ms

    // Two header rows, then a row per point; one empty row when there is none.
    TextGrid sgDeceleration{3, 3};
    int Row = 2;
    std::string edDistance;
    std::string edSpeed;
    bool btChangeEnabled = false;
    bool btDeleteEnabled = false;
    std::string edStopTimeCycle;
    std::string edNullSpeedTimeForStop;
    // The control that gets the focus after a refused input; empty when none.
    std::string Focus;

private:
    void FillDecelerationGrid();
    void ShowSelectedPoint(int row);
    bool ReadDistance(long double& distance);
    bool ReadSpeed(long double& speed);
    bool ReadHoldTime();
    bool ReadStopTime();
    void SelectPoint(long double distance);
    void Refuse(const std::string& text, const char* edit);
};
