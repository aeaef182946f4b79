#pragma once
#include <functional>
#include <string>

#include "drive/Speed_list.h"
#include "drive/Speed_range_list.h"
#include "foundation/Msg_box.h"
#include "foundation/String_list.h"
#include "ui/dialogs/Range_speed_list_form.h"
#include "ui/dialogs/Speed_series_editor.h"

// "Ряд скоростей электропривода": the general speed series, the named speed ranges and the
// active range, edited on copies that the owner takes back after OK.
class TFSpeed {
public:
    void FormShow();
    // The general series.
    void lbSpeedClick(int row) { Editor.lbSpeedClick(row); }
    void btAddClick() { Editor.btAddClick(speedList); }
    void btChangeClick() { Editor.btChangeClick(speedList); }
    void btDeleteClick() { Editor.btDeleteClick(speedList); }
    // The operator chose a range in the drop-down: it becomes the active one.
    void cbSpeedRangeChange(int index);
    void lbSpeedRangeClick(int index);
    void btAddRangeClick();
    void btChangeRangeClick();
    void btDeleteRangeClick();
    // "Ряд скоростей...": showRangeSpeedList shows RangeSpeedListForm modally, true for OK.
    void btRangeSpeedListClick(const std::function<bool()>& showRangeSpeedList);

    SpeedList speedList;
    SpeedRangeList rangeList;

    SpeedSeriesEditor Editor;
    StringList cbSpeedRange;
    int cbSpeedRangeIndex = -1;
    StringList lbSpeedRange;
    int lbSpeedRangeIndex = -1;
    std::string edRangeName;
    std::string edRangeK;
    std::string edSpeedK;
    std::string edMaxSpeed;
    bool cbRangeSpeedList = false;
    // The control that gets the focus after a refused input; empty when none.
    std::string Focus;
    TFRangeSpeedList RangeSpeedListForm;
    MsgBoxOwner BoxOwner;

private:
    // The range the edits describe, checked; false after the error box.
    bool ReadRange(SpeedRange& range);
    bool ReadFactor(const std::string& text, const char* firstLine, const char* edit, long double& value);
    void Refuse(const std::string& text, const char* edit);
    // Both name lists anew, the active range in the drop-down, the named one in the list box.
    void FillRangeNames(int select);
    // The selected range's fields into the edits.
    void ShowSelectedRange();
    const SpeedRange* SelectedRange() const;
};
