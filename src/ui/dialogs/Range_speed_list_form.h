#pragma once
#include <string>

#include "drive/Speed_list.h"
#include "ui/dialogs/Speed_series_editor.h"

// "Ряд скоростей для диапазона": the own speed series of one range, as ";"-separated text in
// and out.
class TFRangeSpeedList {
public:
    // Opening: the series from rangeSpeedText, sorted, duplicates dropped.
    void FormShow();
    void lbSpeedClick(int row) { Editor.lbSpeedClick(row); }
    void btAddClick() { Editor.btAddClick(speedList); }
    void btChangeClick() { Editor.btChangeClick(speedList); }
    void btDeleteClick() { Editor.btDeleteClick(speedList); }
    // Writes the series back into rangeSpeedText; the dialog closes with OK.
    void btSaveClick() { rangeSpeedText = speedList.ToText(); }

    std::string rangeName;
    std::string rangeSpeedText;
    SpeedList speedList;
    SpeedSeriesEditor Editor;
};
