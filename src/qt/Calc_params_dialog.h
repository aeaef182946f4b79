#pragma once
#include <QDialog>

#include <memory>

#include "qt/Control_store_binder.h"

class TCalcParamsForm;

// "Параметры расчета": the window of TCalcParamsForm. Its controls carry the names of the form's
// control store and mirror it both ways; "Сохранить" closes with OK only when the logic says so.
// Neither button is a default one: Enter and Esc do nothing.
class CalcParamsDialog : public QDialog {
public:
    CalcParamsDialog(QWidget* parent, TCalcParamsForm& form);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TCalcParamsForm& form_;
    ControlStoreBinder binder_;
};
