#pragma once
#include <memory>

#include <QDialog>

#include "ui/dialogs/Stiffness_form.h"

class Chart;
class ChartWidget;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Жесткость испытательной установки": the stored tension and compression curves on their pages
// and, on "Расчет", the test's points with the fitted curve and the fit settings. Shows a form
// that its owner keeps.
class StiffnessDialog : public QDialog {
public:
    StiffnessDialog(QWidget* parent, TFStiffness& form);
    ~StiffnessDialog() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Finish(TFStiffness::Result result);
    void RefreshFit();
    QWidget* CurvePage(int index, Chart& chart, bool tension);

    TFStiffness& form_;
    std::unique_ptr<Chart> tensChart_;
    std::unique_ptr<Chart> compressChart_;
    std::unique_ptr<Chart> chart1_;
    QSpinBox* udDegree_ = nullptr;
    QSpinBox* udLeft_ = nullptr;
    QSpinBox* udRight_ = nullptr;
    QLineEdit* edSKO_ = nullptr;
    QLineEdit* edMaxError_ = nullptr;
    QLineEdit* edTest_ = nullptr;
    QPushButton* btSave_ = nullptr;
    QPushButton* btDelTens_ = nullptr;
    QPushButton* btDelCompress_ = nullptr;
    std::vector<QLineEdit*> sensorFields_;
};
