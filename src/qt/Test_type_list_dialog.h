#pragma once
#include <QDialog>

#include "qt/Control_store_binder.h"

class TTestTypeListForm;

// "Список видов испытаний": the window of TTestTypeListForm.
class TestTypeListDialog : public QDialog {
public:
    TestTypeListDialog(QWidget* parent, TTestTypeListForm& form);

private:
    TTestTypeListForm& form_;
    ControlStoreBinder binder_;
};
