#pragma once
#include <QDialog>

#include "ui/dialogs/Speed_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class RangeSpeedListDialog;
class SpeedSeriesGroup;

// "Ряд скоростей электропривода": the active range cbSpeedRange, the general speed series and the
// speed ranges with their fields, "Сохранить" and "Отмена" (also Esc). Shows a form that its
// owner keeps.
class SpeedFormDialog : public QDialog {
public:
    SpeedFormDialog(QWidget* parent, TFSpeed& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TakeRangeEdits();
    // Shows the range names, selections and fields; after a refused input the named edit gets the focus.
    void RefreshRanges();

    TFSpeed& form_;
    SpeedSeriesGroup* gbSpeedList_ = nullptr;
    QComboBox* cbSpeedRange_ = nullptr;
    QListWidget* lbSpeedRange_ = nullptr;
    QLineEdit* edRangeName_ = nullptr;
    QLineEdit* edRangeK_ = nullptr;
    QLineEdit* edSpeedK_ = nullptr;
    QLineEdit* edMaxSpeed_ = nullptr;
    QCheckBox* cbRangeSpeedList_ = nullptr;
    RangeSpeedListDialog* rangeSpeedList_ = nullptr;
};
