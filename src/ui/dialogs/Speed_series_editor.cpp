/*
 * Keeps the list box, the selected row and the speed edit in step with a SpeedList that the caller
 * passes to each handler. Every change is made in the list first. The list box is then rebuilt
 * from list.ToStrings, and the row is found again by the list's own index for the text. A refused
 * input shows an error box and sets Focus to the edit. Each button handler clears Focus first, so
 * Focus reflects only the latest refusal.
 */
#include "ui/dialogs/Speed_series_editor.h"

#include "drive/Speed_list.h"
#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"

namespace {

const char* const NoSpeedText = "Значение скорости не задано";
const char* const BadSpeedText = "Значение скорости задано неверно.\r\nСкорость должна быть задана числом больше 0.";

}  // namespace

void SpeedSeriesEditor::Show(const SpeedList& list)
{
    Refill(list, -1);
    edSpeed.clear();
    Focus.clear();
}

void SpeedSeriesEditor::Refill(const SpeedList& list, int select)
{
    lbSpeed.Clear();
    list.ToStrings(lbSpeed);
    // An out-of-range select, such as -1 when IndexOfText finds nothing, leaves no row selected.
    Selected = select >= 0 && select < lbSpeed.Count() ? select : -1;
}

void SpeedSeriesEditor::lbSpeedClick(int row)
{
    Selected = row >= 0 && row < lbSpeed.Count() ? row : -1;
    if (Selected >= 0)
        edSpeed = lbSpeed[Selected];
}

void SpeedSeriesEditor::Refuse(const std::string& text)
{
    ShowErrorBox(BoxOwner, text);
    Focus = "edSpeed";
}

bool SpeedSeriesEditor::AddTyped(SpeedList& list, const std::string& text)
{
    long double value = 0;
    // The text must parse and be strictly above zero, so "0" or "-3" is refused. A negative result
    // from AddText is refused the same way.
    if (!CNumConverter().TextToFloat(text, value) || !(value > 0) || list.AddText(text) < 0) {
        Refuse(BadSpeedText);
        return false;
    }
    return true;
}

void SpeedSeriesEditor::btAddClick(SpeedList& list)
{
    Focus.clear();
    const std::string text = TrimText(edSpeed);
    if (text.empty()) {
        Refuse(NoSpeedText);
        return;
    }
    if (!AddTyped(list, text))
        return;
    // The list decides where the new value sits, so its row is looked up by text. The click then
    // puts the list's own rendering of the value back into the edit.
    Refill(list, list.IndexOfText(text));
    lbSpeedClick(Selected);
}

void SpeedSeriesEditor::btChangeClick(SpeedList& list)
{
    Focus.clear();
    if (Selected < 0) {
        ShowErrorBox(BoxOwner, "Значение скорости в списке не выбрано");
        return;
    }
    const std::string text = TrimText(edSpeed);
    if (text.empty()) {
        Refuse(NoSpeedText);
        return;
    }
    const int i = list.IndexOfText(text);
    // When the typed text is found at the selected row, nothing changes except that the edit shows
    // the list's text for it.
    if (i == Selected) {
        edSpeed = lbSpeed[Selected];
        return;
    }
    if (i >= 0) {
        Refuse("Значение скорости " + QuoteTextDouble(list.TextAt(i)) + " уже есть в списке.");
        return;
    }
    // The new value goes in first, so a refused one leaves the old value in place.
    if (!AddTyped(list, text))
        return;
    // The old value is removed by the text the list box shows for it.
    list.RemoveText(lbSpeed[Selected]);
    Refill(list, list.IndexOfText(text));
    lbSpeedClick(Selected);
}

void SpeedSeriesEditor::btDeleteClick(SpeedList& list)
{
    Focus.clear();
    // Unless exactly one entry was removed, the list box is left as it was.
    if (Selected < 0 || list.RemoveText(lbSpeed[Selected]) != 1)
        return;
    const int row = Selected;
    // The same row stays selected, or the last row when the deleted line was last. With 3 speeds
    // and row 2 deleted, the count becomes 2 and row 1 is selected; an empty list gives -1. The
    // edit keeps its text.
    Refill(list, row < list.Count() ? row : list.Count() - 1);
}
