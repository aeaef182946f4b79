#pragma once
#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "foundation/Control_state_store.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QTabWidget;
class TFMainKestrovaleMorvane;

// The parameter pages (tsProp): the test page, the procedure tabs, the specimen page with the
// dimension sheets built from their table, the description and the end conditions. Every control
// carries the name the logic gives it and mirrors its entry of the logic's control-state store
// both ways; the choice lists and the type and scheme lists call the logic's handlers.
class ParamPagesWidget : public QWidget, public IControlStateListener {
public:
    // run: how the window runs a handler of the logic (it reports what the handler throws).
    // The pages listen to the logic's store from here on; the owner removes the listener before
    // the logic goes.
    ParamPagesWidget(TFMainKestrovaleMorvane& logic, std::function<void(const std::function<void()>&)> run);

    // Shows the whole store (after the logic filled it without a listener).
    void ShowAll();

    void ControlChanged(const std::string& control) override;
    void ActivePageChanged(const std::string& pageControl) override;
    void FocusChanged(const std::string& control) override;

private:
    QWidget* BuildTestPage();
    QWidget* BuildSpecimenPage();
    QWidget* BuildDescrPage();
    QWidget* BuildEndConditionsPage();
    QWidget* BuildDimSheets();
    // The shock-absorber and spring sheets, by the sheet's name.
    void BuildProcedureSheet(QWidget* sheet);
    void BuildComprGost17053_1Sheet(QWidget* sheet);
    void BuildCreepComprGost17053_1Sheet(QWidget* sheet);
    void BuildSpringsSheet(QWidget* sheet, bool compression);
    // A named combo that writes the operator's choice into the store, then runs the handler.
    QComboBox* NewCombo(const char* name, bool editable, const QStringList& items, std::function<void()> handler);
    // A named edit that writes what the operator types into the store.
    QLineEdit* NewEdit(const char* name);
    // A field with its unit label to the right; a named unit label is the logic's to caption.
    QWidget* WithUnit(QWidget* field, const QString& unit, const char* unitName = nullptr);
    QWidget* Edit(const char* name, QFormLayout* form, const QString& caption, const char* label = nullptr,
                  const QString& unit = QString(), const char* unitName = nullptr);
    QWidget* Combo(const char* name, QFormLayout* form, const QString& caption, bool editable, const QStringList& items,
                   std::function<void()> handler = nullptr, const char* label = nullptr,
                   const QString& unit = QString());
    // A check box row; with a field, the box is the field's label.
    QWidget* Check(const char* name, QFormLayout* form, const QString& caption, std::function<void()> handler = nullptr,
                   QWidget* field = nullptr);
    QTabWidget* Pages(const char* name);
    void Register(QWidget* widget);
    void Apply(const std::string& control);

    TFMainKestrovaleMorvane& logic_;
    ControlStateStore& store_;
    std::function<void(const std::function<void()>&)> run_;
    std::map<std::string, QWidget*> widgets_;
    // Set while the pages write a widget from the store: the widget's signals are the logic's own.
    bool applying_ = false;
};
