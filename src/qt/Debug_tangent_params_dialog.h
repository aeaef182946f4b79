#pragma once
#include <QDialog>

#include "ui/dialogs/Debug_tangent_params_form.h"

class QLineEdit;

// "Отладка. Параметры для определения касательной": the two RMS settings, "Сохранить" and
// "Отмена" (also Esc). Shows a form that its owner keeps.
class DebugTangentParamsDialog : public QDialog {
public:
    DebugTangentParamsDialog(QWidget* parent, TDebugTangentParamsForm& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDebugTangentParamsForm& form_;
    QLineEdit* edSkoToMax_ = nullptr;
    QLineEdit* edSkoInterval_ = nullptr;
};
