/*
 * Edits the speed ranges in rangeList, which also holds the current range. Choosing in
 * cbSpeedRange makes that range current. lbSpeedRange only selects the range whose fields fill the
 * edits. Add and change read the edits through ReadRange, report the first error with Focus, and
 * refill both lists through FillRangeNames. A range's own speed series is edited in a nested
 * dialog.
 */
#include "ui/dialogs/Speed_form.h"

#include "foundation/Num_converter.h"
#include "foundation/Trim_blanks.h"

namespace {

// Both factors must lie in this closed range. The error text prints these two limits.
const long double FactorMin = 0.0001L;
const long double FactorMax = 10000;
const char* const NoRangeNameText = "Название диапазона скоростей не задано";

}  // namespace

void TFSpeed::FormShow()
{
    Editor.Show(speedList);
    Focus.clear();
    FillRangeNames(rangeList.GetCurrentIndex());
}

void TFSpeed::FillRangeNames(int select)
{
    rangeList.NamesToStrings(&cbSpeedRange);
    rangeList.NamesToStrings(&lbSpeedRange);
    cbSpeedRangeIndex = rangeList.GetCurrentIndex();
    // An index outside the list, such as -1 from IndexOf, leaves no range selected and clears the
    // edits.
    lbSpeedRangeIndex = select >= 0 && select < lbSpeedRange.Count() ? select : -1;
    ShowSelectedRange();
}

const SpeedRange* TFSpeed::SelectedRange() const
{
    // The range is looked up by the list box text, so the pointer holds only until rangeList
    // changes.
    return lbSpeedRangeIndex >= 0 ? rangeList.Find(lbSpeedRange[lbSpeedRangeIndex]) : nullptr;
}

void TFSpeed::ShowSelectedRange()
{
    const SpeedRange* range = SelectedRange();
    if (!range) {
        edRangeName.clear();
        edMaxSpeed.clear();
        edRangeK.clear();
        edSpeedK.clear();
        cbRangeSpeedList = false;
        return;
    }
    const CNumConverter converter;
    edRangeName = range->Name;
    edMaxSpeed = converter.FloatToTextWith(range->MaxSpeed, 6, 4);
    edRangeK = converter.FloatToTextWith(range->RangeK, 6, 4);
    edSpeedK = converter.FloatToTextWith(range->SpeedK, 6, 4);
    cbRangeSpeedList = range->UseOwnSpeedList;
}

void TFSpeed::cbSpeedRangeChange(int index)
{
    if (index < 0 || index >= cbSpeedRange.Count())
        return;
    // Both lists are filled from the same names, so the chosen row is also selected in the list
    // box.
    rangeList.SetCurrent(cbSpeedRange[index]);
    cbSpeedRangeIndex = index;
    lbSpeedRangeIndex = index;
    ShowSelectedRange();
}

void TFSpeed::lbSpeedRangeClick(int index)
{
    lbSpeedRangeIndex = index >= 0 && index < lbSpeedRange.Count() ? index : -1;
    ShowSelectedRange();
}

void TFSpeed::Refuse(const std::string& text, const char* edit)
{
    ShowErrorBox(BoxOwner, text);
    Focus = edit;
}

bool TFSpeed::ReadFactor(const std::string& text, const char* firstLine, const char* edit, long double& value)
{
    const CNumConverter converter;
    if (converter.TextToFloat(TrimText(text), value) && value >= FactorMin && value <= FactorMax)
        return true;
    // The message is the first line plus the limits, as in "...числом от <min> до <max>.".
    Refuse(std::string(firstLine) + converter.FloatToTextWith(FactorMin, 6, 6) + " до " +
               converter.FloatToTextWith(FactorMax, 6, 6) + ".",
           edit);
    return false;
}

bool TFSpeed::ReadRange(SpeedRange& range)
{
    long double maxSpeed = 0;
    // Zero and negative speeds are refused.
    if (!CNumConverter().TextToFloat(TrimText(edMaxSpeed), maxSpeed) || !(maxSpeed > 0)) {
        Refuse("Максимальная скорость задана неверно.\r\nМаксимальная скорость должна быть задана числом больше 0.",
               "edMaxSpeed");
        return false;
    }
    // The factors are written straight into range, so a failure can leave it partly filled. Both
    // callers pass a local range and drop it in that case.
    if (!ReadFactor(edRangeK,
                    "Множитель для общего ряда скоростей задан неверно.\r\nМножитель должен быть задан числом от ",
                    "edRangeK", range.RangeK) ||
        !ReadFactor(edSpeedK,
                    "Делитель для задания скорости привода задан неверно.\r\nДелитель должен быть задан числом от ",
                    "edSpeedK", range.SpeedK))
        return false;
    // ReadRange does not check the name. The callers refuse an empty name themselves.
    range.Name = TrimText(edRangeName);
    range.UseOwnSpeedList = cbRangeSpeedList;
    range.MaxSpeed = maxSpeed;
    range.MaxSpeedOn = true;
    return true;
}

void TFSpeed::btAddRangeClick()
{
    Focus.clear();
    const std::string name = TrimText(edRangeName);
    if (name.empty()) {
        Refuse(NoRangeNameText, "edRangeName");
        return;
    }
    SpeedRange range;
    if (!ReadRange(range))
        return;
    // A false from Add is reported as a duplicate name.
    if (!rangeList.Add(range)) {
        Refuse("Диапазон скоростей с названием " + QuoteTextDouble(name) + " уже есть в списке.", "edRangeName");
        return;
    }
    FillRangeNames(rangeList.IndexOf(name));
}

void TFSpeed::btChangeRangeClick()
{
    Focus.clear();
    const SpeedRange* selected = SelectedRange();
    if (!selected)
        return;
    // The selected range is copied before Remove, because the pointer into rangeList is not used
    // after the list changes.
    const SpeedRange old = *selected;
    const std::string name = TrimText(edRangeName);
    if (name.empty()) {
        Refuse(NoRangeNameText, "edRangeName");
        return;
    }
    // Keeping the same name is allowed. Renaming onto another range's name is refused.
    if (name != old.Name && rangeList.IndexOf(name) >= 0) {
        Refuse("Диапазон скоростей с названием " + QuoteTextDouble(name) + " уже есть в списке.", "edRangeName");
        return;
    }
    SpeedRange range;
    if (!ReadRange(range))
        return;
    // The edits do not carry the range's own series, so it is taken over from the old range.
    range.SpeedList = old.SpeedList;
    // When the edited range was current, the current name follows the rename.
    const std::string current = rangeList.GetCurrentName() == old.Name ? name : rangeList.GetCurrentName();
    rangeList.Remove(old.Name);
    // If Add fails, the old range is put back, and the selection lookup by the new name then finds
    // nothing.
    if (!rangeList.Add(range))
        rangeList.Add(old);
    rangeList.SetCurrent(current);
    FillRangeNames(rangeList.IndexOf(range.Name));
}

void TFSpeed::btDeleteRangeClick()
{
    Focus.clear();
    const SpeedRange* selected = SelectedRange();
    if (!selected)
        return;
    const std::string name = selected->Name;
    // The current range cannot be deleted, so rangeList always keeps its current range.
    if (name == rangeList.GetCurrentName()) {
        ShowErrorBox(BoxOwner, "Нельзя удалить активный диапазон скоростей.");
        return;
    }
    if (!AskWarningYesNo(BoxOwner, "Вы действительно хотите удалить диапазон скоростей " + QuoteTextDouble(name) + "?"))
        return;
    const int row = lbSpeedRangeIndex;
    rangeList.Remove(name);
    // The selection stays on the same row, or moves to the new last row. For example, deleting row
    // 3 of rows 0..3 selects row 2. An emptied list selects nothing.
    FillRangeNames(row < rangeList.Count() ? row : rangeList.Count() - 1);
}

void TFSpeed::btRangeSpeedListClick(const std::function<bool()>& showRangeSpeedList)
{
    // A non-const lookup is used here because the edited series is written back into the range in
    // place.
    SpeedRange* range = lbSpeedRangeIndex >= 0 ? rangeList.Find(lbSpeedRange[lbSpeedRangeIndex]) : nullptr;
    if (!range)
        return;
    RangeSpeedListForm.rangeName = range->Name;
    RangeSpeedListForm.rangeSpeedText = range->SpeedList;
    // showRangeSpeedList runs the nested dialog. Only OK replaces the range's series text, and any
    // other result leaves it unchanged.
    if (showRangeSpeedList())
        range->SpeedList = RangeSpeedListForm.rangeSpeedText;
}
