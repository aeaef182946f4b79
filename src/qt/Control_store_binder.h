#pragma once
#include <QStringList>

#include <functional>
#include <map>
#include <string>

#include "foundation/Control_state_store.h"

class QComboBox;
class QTabWidget;
class QWidget;

// Mirrors a form's control store in its widgets both ways: what the logic sets shows at once,
// what the operator does goes into the store (and to the handler given for the control).
// Widgets are found by the names they are bound under: line edits, combo boxes (editable ones
// keep their text), check boxes, list widgets, grids (tab-separated cells), labels and group boxes (their
// captions) and page controls.
class ControlStoreBinder : private IControlStateListener {
public:
    explicit ControlStoreBinder(ControlStateStore& store);
    ~ControlStoreBinder() override;
    ControlStoreBinder(const ControlStoreBinder&) = delete;
    ControlStoreBinder& operator=(const ControlStoreBinder&) = delete;

    // The widget takes the name; changed runs after the operator changed it (a combo box: chose
    // an item; a check box: clicked; a list: moved the selection).
    void Bind(QWidget* widget, const std::string& name, std::function<void()> changed = {});
    // A page control whose active page is the page widget of the store's page name.
    void BindPages(QTabWidget* pages, const std::string& name);
    // Shows the whole store.
    void ApplyAll();

private:
    void ControlChanged(const std::string& control) override;
    void ActivePageChanged(const std::string& pageControl) override;
    void FocusChanged(const std::string& control) override;

    ControlStateStore& store_;
    std::map<std::string, QWidget*> widgets_;
    std::map<std::string, QTabWidget*> pages_;
    bool applying_ = false;
};

// A combo box shows items (refilled only when they differ, so that an open list stays as it is)
// with the item at index selected.
void ShowComboItems(QComboBox& combo, const QStringList& items, int index);
