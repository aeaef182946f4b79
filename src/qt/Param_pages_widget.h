#pragma once
#include <QWidget>

#include <functional>
#include <string>

#include "foundation/Control_state_store.h"
#include "qt/Control_page_builder.h"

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
    // An edit of whole numbers that takes digits only, with an up-down beside it that steps the
    // number by one within the bounds; a step reaches the store as typed text does.
    QWidget* UpDownEdit(const char* name, const char* upDownName, int minimum, int maximum);

    TFMainKestrovaleMorvane& logic_;
    ControlStateStore& store_;
    std::function<void(const std::function<void()>&)> run_;
    ControlPageBuilder controls_;
};
