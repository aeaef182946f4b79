#pragma once
#include <QDialog>

#include "qt/Control_store_binder.h"
#include "ui/dialogs/Scale_form.h"

// "Установка масштабов диаграммы": four rows of minimum, maximum and "Авто", "Сохранить" and
// "Отмена", bound to the TFScale logic.
class ScaleDialog : public QDialog {
public:
    explicit ScaleDialog(QWidget* parent);

    TFScale& Form() { return form_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFScale form_;
    ControlStoreBinder binder_{form_.Controls};
};
