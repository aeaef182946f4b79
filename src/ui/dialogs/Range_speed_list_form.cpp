/*
 * Rebuilds speedList from the range's text at every opening.
 */
#include "ui/dialogs/Range_speed_list_form.h"

void TFRangeSpeedList::FormShow()
{
    speedList.Clear();
    speedList.FromText(rangeSpeedText);
    Editor.Show(speedList);
}
