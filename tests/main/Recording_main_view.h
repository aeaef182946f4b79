/*
 * A widgetless IMainView for tests that records, per control name, the last text, enabled, checked
 * and visible state and item list it was given. It also keeps the active page of each page
 * control, the diagnostic lines, the focused control and a count of chart redraws. Tests read
 * these back directly or through Text, Enabled and Checked.
 */
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main/Main_view.h"

// The main window as the logic sees it, without widgets: every control the logic names is kept
// by name with what it was last given.
class RecordingMainView : public IMainView {
public:
    // The defaults match a fresh control: enabled, visible and unchecked, with empty text and no
    // items.
    struct Control {
        std::string Text;
        bool Enabled = true;
        bool Checked = false;
        bool Visible = true;
        StringList Items;
    };

    void SetText(const std::string& control, const std::string& text) override
    {
        if (OnSetText)
            OnSetText(control, text);
        // OnSetText runs first, so if it throws, the stored text keeps its old value.
        Controls[control].Text = text;
    }
    std::string GetText(const std::string& control) const override
    {
        // Using find rather than operator[] keeps this const lookup from adding entries; an
        // unknown control reads as empty.
        const auto it = Controls.find(control);
        return it == Controls.end() ? std::string() : it->second.Text;
    }
    void SetEnabled(const std::string& control, bool enabled) override { Controls[control].Enabled = enabled; }
    void SetChecked(const std::string& control, bool checked) override { Controls[control].Checked = checked; }
    void SetVisible(const std::string& control, bool visible) override { Controls[control].Visible = visible; }
    void SetItems(const std::string& control, const StringList& items) override { Controls[control].Items = items; }
    void SetFocus(const std::string& control) override { Focused = control; }
    std::string GetActivePage(const std::string& pageControl) const override
    {
        const auto it = Pages.find(pageControl);
        return it == Pages.end() ? std::string() : it->second;
    }
    void SetActivePage(const std::string& pageControl, const std::string& page) override { Pages[pageControl] = page; }
    void AddDiagLine(const std::string& text) override { DiagLines.push_back(text); }
    bool IsActive() const override { return Active; }
    void RedrawChart() override { ++Redraws; }

    // These helpers use operator[], so asking about a control that was never set creates it with
    // the defaults above.
    const std::string& Text(const std::string& control) { return Controls[control].Text; }
    bool Enabled(const std::string& control) { return Controls[control].Enabled; }
    bool Checked(const std::string& control) { return Controls[control].Checked; }

    std::map<std::string, Control> Controls;
    std::map<std::string, std::string> Pages;
    std::vector<std::string> DiagLines;
    std::string Focused;
    // IsActive returns this flag; a test sets it to false to act as if the window were inactive.
    bool Active = true;
    int Redraws = 0;
    // Called before a text is set; a test makes the view fail with it.
    std::function<void(const std::string& control, const std::string& text)> OnSetText;
};
