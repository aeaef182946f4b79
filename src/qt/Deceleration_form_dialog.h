#pragma once
#include <QDialog>

#include "ui/dialogs/Deceleration_form.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

// "Замедление": the grid sgDeceleration with its point edits and buttons, the cycle stop time and
// the zero-speed hold time, "Сохранить" and "Отмена" (also Esc). Shows a form that its owner keeps.
class DecelerationFormDialog : public QDialog {
public:
    DecelerationFormDialog(QWidget* parent, TFDeceleration& form);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void TakeEdits();
    void Refresh();

    TFDeceleration& form_;
    QTableWidget* sgDeceleration_ = nullptr;
    QLineEdit* edDistance_ = nullptr;
    QLineEdit* edSpeed_ = nullptr;
    QPushButton* btChange_ = nullptr;
    QPushButton* btDelete_ = nullptr;
    QLineEdit* edStopTimeCycle_ = nullptr;
    QLineEdit* edNullSpeedTimeForStop_ = nullptr;
    // Set while Refresh rebuilds the grid.
    bool refreshing_ = false;
};
