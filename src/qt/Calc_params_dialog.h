#pragma once
#include <QDialog>

#include <map>
#include <string>

#include "foundation/Control_state_store.h"

class TCalcParamsForm;
class QTabWidget;

// "Параметры расчета": the window of TCalcParamsForm. Its controls carry the names of the form's
// control store and mirror it both ways; "Сохранить" closes with OK only when the logic says so.
// Neither button is a default one: Enter and Esc do nothing.
class CalcParamsDialog : public QDialog, private IControlStateListener {
public:
    CalcParamsDialog(QWidget* parent, TCalcParamsForm& form);
    ~CalcParamsDialog() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ControlChanged(const std::string& control) override;
    void ActivePageChanged(const std::string& pageControl) override;
    void FocusChanged(const std::string& control) override;
    void Apply(const std::string& control);
    void Bind(QWidget* widget, const std::string& name);

    TCalcParamsForm& form_;
    QTabWidget* pages_ = nullptr;
    std::map<std::string, QWidget*> widgets_;
};
