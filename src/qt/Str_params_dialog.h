#pragma once
#include <QDialog>

#include "qt/Control_store_binder.h"

class TStrParamsForm;

// The remembered text list window of TStrParamsForm; its captions follow the list's kind.
class StrParamsDialog : public QDialog {
public:
    StrParamsDialog(QWidget* parent, TStrParamsForm& form);

private:
    TStrParamsForm& form_;
    ControlStoreBinder binder_;
};
