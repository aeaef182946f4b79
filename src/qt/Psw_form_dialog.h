#pragma once
#include <QDialog>

#include "ui/dialogs/Psw_form.h"

class QLineEdit;

// "Ввод пароля": the code field edPsw, "Ввод" (also Enter in the field) and "Отмена" (also Esc).
class PswFormDialog : public QDialog {
public:
    PswFormDialog(QWidget* parent, const std::string& accessCode);

    TPswForm& Form() { return form_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btEnterClick();

    TPswForm form_;
    QLineEdit* edPsw_ = nullptr;
};
