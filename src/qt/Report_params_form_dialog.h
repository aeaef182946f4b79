#pragma once
#include <QDialog>

#include "ui/dialogs/Report_params_form.h"

class QLineEdit;

// "Параметры для протоколов": edMachName, edCompany, "Сохранить" (OK) and "Отмена" (Esc).
class ReportParamsFormDialog : public QDialog {
public:
    ReportParamsFormDialog(QWidget* parent, const ReportParams& params);

    TReportParamsForm& Form() { return form_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btSaveClick();

    TReportParamsForm form_;
    QLineEdit* edMachName_ = nullptr;
    QLineEdit* edCompany_ = nullptr;
};
