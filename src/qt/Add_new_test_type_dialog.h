#pragma once
#include <QDialog>

#include "qt/Control_store_binder.h"

class TAddNewTestTypeForm;

// "Добавить новый вид испытания": the window of TAddNewTestTypeForm.
class AddNewTestTypeDialog : public QDialog {
public:
    AddNewTestTypeDialog(QWidget* parent, TAddNewTestTypeForm& form);

private:
    TAddNewTestTypeForm& form_;
    ControlStoreBinder binder_;
};
