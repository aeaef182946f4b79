#pragma once
#include <QWidget>

#include "qt/Test_chart_points_model.h"
#include "ui/testresult/Test_chart_points_form.h"

class QLabel;
class QPushButton;
class QTableView;

// "Список точек диаграммы", the non-modal window beside the result window: the three groups of
// toggle buttons, the point grid and the derived values of the selected point.
class TestChartPointsWindow : public QWidget {
public:
    TestChartPointsWindow(QWidget* parent, ITestChartPointsOwner* owner);

    TFTestChartPoints& Form() { return form_; }
    // After the owner filled the form's members.
    void Refresh();
    // Selects the point's row in the grid; the same row again tells the owner again.
    void SelectPoint(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* AddToggle(const char* name, const char* caption, void (TFTestChartPoints::*handler)());
    // Buttons, labels and groups as the form's controls hold them.
    void ShowControls();

    TFTestChartPoints form_;
    TestChartPointsModel model_{form_};
    QTableView* dgPoints_ = nullptr;
};
