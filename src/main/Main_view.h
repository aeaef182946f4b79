#pragma once
#include <string>

#include "foundation/String_list.h"

// What the main window's logic asks of its window. Controls are named as the window names them
// (pnForce, cmSpeed, sbUp ...); a view that has no control of a name ignores the call and answers
// an empty text.
class IMainView {
public:
    virtual ~IMainView() = default;

    virtual void SetText(const std::string& control, const std::string& text) = 0;
    virtual std::string GetText(const std::string& control) const = 0;
    virtual void SetEnabled(const std::string& control, bool enabled) = 0;
    // Pressed for a speed button, ticked for a check box or a menu item.
    virtual void SetChecked(const std::string& control, bool checked) = 0;
    virtual void SetVisible(const std::string& control, bool visible) = 0;
    // Replaces the items of a list or combo box; the text of an editable combo box stays.
    virtual void SetItems(const std::string& control, const StringList& items) = 0;
    virtual void SetFocus(const std::string& control) = 0;
    // The page shown by a page control, and showing one.
    virtual std::string GetActivePage(const std::string& pageControl) const = 0;
    virtual void SetActivePage(const std::string& pageControl, const std::string& page) = 0;
    // Appends a line to the diagnostics list lbDiag and scrolls it into view.
    virtual void AddDiagLine(const std::string& text) = 0;
    // The window has the keyboard focus (is the active window of the program).
    virtual bool IsActive() const = 0;
    // The chart model changed: draw it again.
    virtual void RedrawChart() = 0;
};
