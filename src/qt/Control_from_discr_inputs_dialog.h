#pragma once
#include <array>

#include <QDialog>

#include "ui/dialogs/Control_from_discr_inputs_form.h"

class QComboBox;
class QLabel;

// "Управление от дискретных входов": per input 4..8 the function and parameter lists for its
// switching on and off and the lamps shDiNon and shDiNoff; "Сохранить" and "Отмена" (also Esc).
// Shows a form that its owner keeps.
class ControlFromDiscrInputsDialog : public QDialog {
public:
    ControlFromDiscrInputsDialog(QWidget* parent, TControlFromDiscrInputsForm& form);

    // Repaints the lamps from the form's input states.
    void RefreshLamps();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowParam(int i);

    TControlFromDiscrInputsForm& form_;
    std::array<QComboBox*, TControlFromDiscrInputsForm::FuncCount> func_{};
    std::array<QComboBox*, TControlFromDiscrInputsForm::FuncCount> param_{};
    std::array<QLabel*, TControlFromDiscrInputsForm::FuncCount> lamps_{};
};
