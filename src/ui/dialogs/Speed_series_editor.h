#pragma once
#include <string>

#include "foundation/Msg_box.h"
#include "foundation/String_list.h"

class SpeedList;

// The speed series editor of the speed dialogs: the series as list texts in ascending order, the
// selected line, the speed edit and "Добавить", "Изменить", "Удалить". Typed values are rounded as
// the list shows them, so "12,5" and "12.5" are one speed.
class SpeedSeriesEditor {
public:
    // Opening: the list box shows the series, the edit is emptied, no line is selected.
    void Show(const SpeedList& list);
    // A click in the list box: the line's text goes into the edit. Delete selects without it.
    void lbSpeedClick(int row);
    void btAddClick(SpeedList& list);
    void btChangeClick(SpeedList& list);
    void btDeleteClick(SpeedList& list);

    StringList lbSpeed;
    int Selected = -1;
    std::string edSpeed;
    // The control that gets the focus after a refused input; empty when none.
    std::string Focus;
    MsgBoxOwner BoxOwner;

private:
    // Adds the typed value; false after the error box.
    bool AddTyped(SpeedList& list, const std::string& text);
    void Refill(const SpeedList& list, int select);
    void Refuse(const std::string& text);
};
