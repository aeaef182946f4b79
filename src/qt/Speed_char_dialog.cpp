/*
 * Shows a speed characteristic as one chart series, drawn from the (code, speed) pairs that the
 * form keeps in Series1. ShowSpeedChar and SetSpeedChar hand the characteristic to the form and
 * then Replot rebuilds the series from the form. Toggling "Показать точки" also goes through the
 * form (cbShowPointClick) before replotting, so the chart always shows the form's state.
 */
#include "qt/Speed_char_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "measure/Chart.h"
#include "qt/Chart_widget.h"

SpeedCharDialog::SpeedCharDialog(QWidget* parent, TFSpeedChar& form)
    : QDialog(parent), form_(form), chart_(std::make_unique<Chart>())
{
    setObjectName("FSpeedChar");
    setWindowTitle(QStringLiteral("Регулировочная характеристика электропривода"));
    setMinimumSize(400, 320);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    chart_->BottomAxis.Title = TFSpeedChar::CodeAxisTitle;
    chart_->LeftAxis.Title = TFSpeedChar::SpeedAxisTitle;
    chart_->AddSeries();
    auto* layout = new QVBoxLayout(this);
    // The widget draws chart_ by reference; chart_ is made in the initializer list, so it exists
    // before the widget does.
    chartWidget_ = new ChartWidget(*chart_);
    chartWidget_->setObjectName("Chart1");
    layout->addWidget(chartWidget_, 1);
    auto* bottom = new QHBoxLayout;
    auto* showPoint = new QCheckBox(QStringLiteral("Показать точки"));
    showPoint->setObjectName("cbShowPoint");
    showPoint->setChecked(form_.ShowPoints);
    auto* close = new QPushButton(QStringLiteral("Закрыть"));
    close->setObjectName("btClose");
    close->setAutoDefault(false);
    bottom->addWidget(showPoint);
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    QObject::connect(showPoint, &QCheckBox::toggled, this, [this](bool on) {
        form_.cbShowPointClick(on);
        Replot();
    });
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

SpeedCharDialog::~SpeedCharDialog() = default;

int SpeedCharDialog::ShowSpeedChar(const SpeedChar& speedChar)
{
    SetSpeedChar(speedChar);
    // exec blocks until the dialog closes and returns Accepted or Rejected; "Закрыть" and Esc give
    // Rejected.
    return exec();
}

void SpeedCharDialog::SetSpeedChar(const SpeedChar& speedChar)
{
    form_.SetSpeedChar(speedChar);
    Replot();
}

void SpeedCharDialog::Replot()
{
    ChartSeries& series = chart_->Series(0);
    // The series is emptied first, so a replot adds no duplicate points; an empty Series1 leaves a
    // blank chart.
    series.Clear();
    for (const auto& [code, speed] : form_.Series1)
        series.AddXY(code, speed);
    series.ShowPoints = form_.ShowPoints;
    // The chart was changed directly rather than through the widget, so the widget has to be asked
    // to repaint.
    chartWidget_->update();
}
