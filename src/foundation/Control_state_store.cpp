/*
 * Stores each control's state in a map keyed by name, creating an entry on first write, and tells
 * the listener after each change made by the logic. The *FromView calls write the same fields
 * without telling anyone, so a window echoing the operator's input does not set itself off again.
 * Combo operations reuse ComboBoxState by moving the control's fields into a temporary and back.
 */
#include "foundation/Control_state_store.h"

#include <utility>

#include "foundation/Combo_box_state.h"

namespace {

// Runs a combo box operation on a control's state; the items are lent, not copied.
template <class Edit>
void EditCombo(ControlState& state, Edit edit)
{
    // Moving avoids copying the item list; the state's fields stay moved-from until they are
    // restored below, so edit must work only on combo.
    ComboBoxState combo{std::move(state.Items), state.ItemIndex, std::move(state.Text)};
    edit(combo);
    state.Items = std::move(combo.Items);
    state.ItemIndex = combo.ItemIndex;
    state.Text = std::move(combo.Text);
}

}  // namespace

const ControlState& ControlStateStore::Get(const std::string& control) const
{
    // A shared default is returned for unknown names, so reading never inserts into the map and
    // Get can stay const.
    static const ControlState none;
    const auto it = controls_.find(control);
    return it == controls_.end() ? none : it->second;
}

void ControlStateStore::Changed(const std::string& control)
{
    if (listener_)
        listener_->ControlChanged(control);
}

void ControlStateStore::SetText(const std::string& control, const std::string& text)
{
    // operator[] creates a default entry for a new name, so writing to any name succeeds.
    controls_[control].Text = text;
    Changed(control);
}

void ControlStateStore::SetItems(const std::string& control, const StringList& items)
{
    ControlState& state = controls_[control];
    state.Items = items;
    // The old index could point past the new list or at a different item, so the selection is
    // cleared; Text keeps its value.
    state.ItemIndex = -1;
    Changed(control);
}

void ControlStateStore::SetItemIndex(const std::string& control, int index)
{
    EditCombo(controls_[control], [&](ComboBoxState& combo) { combo.SetItemIndex(index); });
    Changed(control);
}

void ControlStateStore::SelectItemOrText(const std::string& control, const std::string& text)
{
    EditCombo(controls_[control], [&](ComboBoxState& combo) { SelectComboItemOrText(combo, text); });
    Changed(control);
}

void ControlStateStore::SetChecked(const std::string& control, bool checked)
{
    controls_[control].Checked = checked;
    Changed(control);
}

void ControlStateStore::SetVisible(const std::string& control, bool visible)
{
    controls_[control].Visible = visible;
    Changed(control);
}

void ControlStateStore::SetEnabled(const std::string& control, bool enabled)
{
    controls_[control].Enabled = enabled;
    Changed(control);
}

void ControlStateStore::SetReadOnly(const std::string& control, bool readOnly)
{
    controls_[control].ReadOnly = readOnly;
    Changed(control);
}

void ControlStateStore::SetCaption(const std::string& control, const std::string& caption)
{
    controls_[control].Caption = caption;
    Changed(control);
}

void ControlStateStore::SetLeft(const std::string& control, int left)
{
    controls_[control].Left = left;
    Changed(control);
}

std::string ControlStateStore::ActivePage(const std::string& pageControl) const
{
    const auto it = pages_.find(pageControl);
    return it == pages_.end() ? std::string() : it->second;
}

void ControlStateStore::SetActivePage(const std::string& pageControl, const std::string& page)
{
    pages_[pageControl] = page;
    // Page and focus changes have their own listener calls, not ControlChanged.
    if (listener_)
        listener_->ActivePageChanged(pageControl);
}

void ControlStateStore::SetFocus(const std::string& control)
{
    focused_ = control;
    if (listener_)
        listener_->FocusChanged(control);
}

void ControlStateStore::SetTextFromView(const std::string& control, const std::string& text)
{
    controls_[control].Text = text;
}

void ControlStateStore::SetItemIndexFromView(const std::string& control, int index, const std::string& text)
{
    ControlState& state = controls_[control];
    // Index and text come from the window together and are stored as given, without checking them
    // against the items.
    state.ItemIndex = index;
    state.Text = text;
}

void ControlStateStore::SetCheckedFromView(const std::string& control, bool checked)
{
    controls_[control].Checked = checked;
}

void ControlStateStore::SetActivePageFromView(const std::string& pageControl, const std::string& page)
{
    pages_[pageControl] = page;
}
