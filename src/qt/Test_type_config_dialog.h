#pragma once
#include <QDialog>

#include "qt/Control_store_binder.h"

class TTestTypeConfigForm;

// "Настройка видов испытаний": the window of TTestTypeConfigForm.
class TestTypeConfigDialog : public QDialog {
public:
    TestTypeConfigDialog(QWidget* parent, TTestTypeConfigForm& form);

private:
    TTestTypeConfigForm& form_;
    ControlStoreBinder binder_;
};
