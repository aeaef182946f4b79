#pragma once
#include <QDialog>

#include "ui/dialogs/Range_speed_list_form.h"

class QLineEdit;
class SpeedSeriesGroup;

// "Ряд скоростей для диапазона": the range's name read-only, its own speed series, "Сохранить"
// and "Отмена" (also Esc). Shows a form that its owner keeps.
class RangeSpeedListDialog : public QDialog {
public:
    RangeSpeedListDialog(QWidget* parent, TFRangeSpeedList& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TFRangeSpeedList& form_;
    QLineEdit* edRangeName_ = nullptr;
    SpeedSeriesGroup* gbSpeedList_ = nullptr;
};
