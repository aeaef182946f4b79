#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>

#include "foundation/Control_state_store.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLayout;
class QLineEdit;
class QTabWidget;
class QWidget;
struct SpecimenDimSheet;

// Builds the named controls of a window's pages and mirrors each in its entry of the logic's
// control-state store: what the operator does goes into the store (and to the control's
// handler), what the store holds is shown by Apply. The window stays the store's listener and
// passes the store's news on.
class ControlPageBuilder {
public:
    // How the window runs a handler of the logic (it reports what the handler throws).
    using Runner = std::function<void(const std::function<void()>&)>;

    // comboRows: how many items a drop-down list shows at once; 0 keeps Qt's own.
    ControlPageBuilder(ControlStateStore& store, Runner run, int comboRows = 0);
    ControlPageBuilder(const ControlPageBuilder&) = delete;
    ControlPageBuilder& operator=(const ControlPageBuilder&) = delete;

    // A page control that tells the store which page the operator brought to the front.
    QTabWidget* Pages(const char* name);
    // A named edit that writes what the operator types into the store; a read-only one looks it.
    QLineEdit* NewEdit(const char* name, bool readOnly = false);
    // A named combo that writes the operator's choice into the store, then runs the handler.
    // Items fill the store's list when the store has none yet, keeping its text.
    QComboBox* NewCombo(const char* name, bool editable, const QStringList& items = {},
                        std::function<void()> handler = nullptr);
    QCheckBox* NewCheck(const char* name, const QString& caption, std::function<void()> handler = nullptr);
    // A field with its unit label to the right; a named unit label is the logic's to caption.
    QWidget* WithUnit(QWidget* field, const QString& unit, const char* unitName = nullptr);
    // Form rows: the caption's label is the logic's to caption when it has a name.
    QLineEdit* Edit(const char* name, QFormLayout* form, const QString& caption, const char* label = nullptr,
                    const QString& unit = QString(), const char* unitName = nullptr);
    QLineEdit* ReadOnlyEdit(const char* name, QFormLayout* form, const QString& caption, const char* label = nullptr);
    QComboBox* Combo(const char* name, QFormLayout* form, const QString& caption, bool editable,
                     const QStringList& items = {}, std::function<void()> handler = nullptr,
                     const char* label = nullptr, const QString& unit = QString());
    // A check box row; with a field, the box is the field's label.
    QCheckBox* Check(const char* name, QFormLayout* form, const QString& caption,
                     std::function<void()> handler = nullptr, QWidget* field = nullptr);
    // Form rows of the specimen and test description fields, in the order named; both windows
    // caption and build each field alike.
    void DescriptionRows(QFormLayout* form, std::initializer_list<const char*> names);
    // The specimen dimension sheets of the sheet table, each a page of a page control without
    // tabs: its choice row (built by choiceRow), its dimension rows, the choice's extra edits and,
    // with notes, the choice's note.
    using ChoiceRow = std::function<void(const SpecimenDimSheet& sheet, QFormLayout* form)>;
    QTabWidget* DimSheets(const char* name, const ChoiceRow& choiceRow, bool notes);
    // The widget is shown from the store's entry of its object name.
    void Register(QWidget* widget);

    // The registered widget of that name, or null.
    QWidget* Find(const std::string& name) const;
    // True while a widget is written from the store: its signals are then the logic's own.
    bool Applying() const { return applying_; }
    // Shows the store's entry in the widget of that name; false when no widget has it.
    bool Apply(const std::string& control);
    // Shows every registered widget the store has an entry for.
    void ApplyAll();
    // Brings the store's active page of a page control to the front.
    void ShowActivePage(const std::string& pageControl);
    void Focus(const std::string& control);

private:
    ControlStateStore& store_;
    Runner run_;
    int comboRows_;
    std::map<std::string, QWidget*> widgets_;
    bool applying_ = false;
};

// A caption keeps its line breaks; "\r" alone breaks a label's line too.
QString PageCaption(const char* text);
// A named group box around a layout.
QGroupBox* PageGroup(const char* name, const QString& caption, QLayout* layout);
