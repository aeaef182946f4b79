#pragma once
#include <QDialog>

#include "qt/Control_store_binder.h"
#include "ui/seriesresult/Series_result_chart_config_form.h"

// "Настройка сводной диаграммы": the palette list with its buttons, "Все черные", the curve-name
// switches and the legend's place, bound to the TSeriesResultChartConfigForm logic.
class SeriesResultChartConfigDialog : public QDialog {
public:
    explicit SeriesResultChartConfigDialog(QWidget* parent);

    TSeriesResultChartConfigForm& Form() { return form_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddButton(class QLayout* layout, const char* name, const char* caption,
                   void (TSeriesResultChartConfigForm::*handler)());
    // Colour swatches and button states as the form holds them.
    void ShowControls();

    TSeriesResultChartConfigForm form_;
    ControlStoreBinder binder_{form_.Controls};
};
