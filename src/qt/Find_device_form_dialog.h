#pragma once
#include <QDialog>

#include "ui/dialogs/Find_device_form.h"

class QLabel;
class QProgressBar;
class QPushButton;

// "Поиск устройства": the status lblStatus, the progress pbFind, "Сохранить" (OK once a unit
// answered) and "Отмена" (also Esc). Shows a form that its owner keeps.
class FindDeviceFormDialog : public QDialog {
public:
    FindDeviceFormDialog(QWidget* parent, TFindDeviceForm& form);

    // Shows the form's members.
    void Refresh();

private:
    TFindDeviceForm& form_;
    QLabel* lblStatus_ = nullptr;
    QProgressBar* pbFind_ = nullptr;
    QPushButton* btSave_ = nullptr;
};
