#pragma once
#include <map>
#include <string>

#include "foundation/String_list.h"

// What one control of a form shows, without a window.
struct ControlState {
    std::string Text;
    StringList Items;
    int ItemIndex = -1;  // -1: no item selected
    bool Checked = false;
    bool Visible = true;
    bool Enabled = true;
    bool ReadOnly = false;
    std::string Caption;
    int Left = -1;  // -1: where the layout puts it
};

// Told of every change the logic makes to the store, so that a window can show it.
class IControlStateListener {
public:
    virtual ~IControlStateListener() = default;
    virtual void ControlChanged(const std::string& control) = 0;
    virtual void ActivePageChanged(const std::string& pageControl) = 0;
    virtual void FocusChanged(const std::string& control) = 0;
};

// The state of a form's controls keyed by control name, the active page of each page control and
// the focused control. The logic reads and writes it; a window mirrors it both ways (it writes
// what the operator typed with the *FromView calls, which tell no listener). A control never
// written reads as a default ControlState.
class ControlStateStore {
public:
    const ControlState& Get(const std::string& control) const;
    bool Has(const std::string& control) const { return controls_.count(control) != 0; }

    std::string Text(const std::string& control) const { return Get(control).Text; }
    int ItemIndex(const std::string& control) const { return Get(control).ItemIndex; }
    bool Checked(const std::string& control) const { return Get(control).Checked; }
    bool Visible(const std::string& control) const { return Get(control).Visible; }
    bool Enabled(const std::string& control) const { return Get(control).Enabled; }

    void SetText(const std::string& control, const std::string& text);
    // Replaces the items; the selection is cleared, an edit text stays.
    void SetItems(const std::string& control, const StringList& items);
    // Selects an item (an index outside the items: none); the text follows the selection.
    void SetItemIndex(const std::string& control, int index);
    // Selects the item equal to the text (letter case ignored) when it is not selected yet;
    // otherwise the text goes into the edit field.
    void SelectItemOrText(const std::string& control, const std::string& text);
    void SetChecked(const std::string& control, bool checked);
    void SetVisible(const std::string& control, bool visible);
    void SetEnabled(const std::string& control, bool enabled);
    void SetReadOnly(const std::string& control, bool readOnly);
    void SetCaption(const std::string& control, const std::string& caption);
    void SetLeft(const std::string& control, int left);

    std::string ActivePage(const std::string& pageControl) const;
    void SetActivePage(const std::string& pageControl, const std::string& page);
    const std::string& Focused() const { return focused_; }
    void SetFocus(const std::string& control);

    // The window's side: what the operator did, told to no listener.
    void SetTextFromView(const std::string& control, const std::string& text);
    void SetItemIndexFromView(const std::string& control, int index, const std::string& text);
    void SetCheckedFromView(const std::string& control, bool checked);
    void SetActivePageFromView(const std::string& pageControl, const std::string& page);

    // One listener at a time; nullptr removes it.
    void SetListener(IControlStateListener* listener) { listener_ = listener; }

private:
    void Changed(const std::string& control);

    std::map<std::string, ControlState> controls_;
    std::map<std::string, std::string> pages_;
    std::string focused_;
    IControlStateListener* listener_ = nullptr;
};
