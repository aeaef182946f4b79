/*
 * Shows a sensor's calibration table as a chart. The owner's TAdcSensorChartForm computes the
 * points, and a local Chart object draws them through a ChartWidget. ShowSensorChart lets the form
 * accept the sensor, syncs the point toggle, then calls Replot. Replot applies the sensor's axis
 * ranges, has the form rebuild its three point lists, copies them into the chart's three series
 * and repaints. The scale button edits a copy of the sensor's scale in a nested modal dialog and
 * writes it back into the sensor only when that dialog is saved.
 */
#include "qt/Adc_sensor_chart_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "measure/Adc_sensor.h"
#include "measure/Chart.h"
#include "qt/Chart_widget.h"
#include "qt/Dialog_controls.h"

namespace {

// One colour shared by series 1 and 2; series 0 keeps the chart's default colour.
const uint32_t AdcChartBlue = 0x00FF0000;

// Clearing first makes each Replot replace the points rather than append to them.
void FillAdcSeries(ChartSeries& series, const TAdcSensorChartForm::Points& points)
{
    series.Clear();
    for (const auto& [x, y] : points)
        series.AddXY(x, y);
}

// "Установка масштабов диаграммы" over the scale form.
bool EditScale(QWidget* parent, TFScaleAdcSensor& form)
{
    // Modal and local: the dialog and the lambdas that capture it by reference live only for this
    // call.
    QDialog dialog(parent);
    dialog.setObjectName("FScaleAdcSensor");
    dialog.setWindowTitle(QStringLiteral("Установка масштабов диаграммы"));
    // Message boxes raised by the form while saving get this dialog as their parent.
    form.BoxOwner = MsgBoxOwner(&dialog);
    // FormShow runs before the edits are created, because their initial texts are read from the
    // form's strings.
    form.FormShow();
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Минимум")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Максимум")), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Авто")), 0, 3);
    auto edit = [&](const char* name, const std::string& text, int row, int col) {
        auto* e = new QLineEdit(QString::fromStdString(text));
        e->setObjectName(name);
        grid->addWidget(e, row, col);
        return e;
    };
    auto* lblValue = new QLabel(QString::fromStdString(form.lblValue));
    lblValue->setObjectName("lblValue");
    grid->addWidget(lblValue, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Код:")), 2, 0);
    QLineEdit* valueMin = edit("edValueMin", form.edValueMin, 1, 1);
    QLineEdit* valueMax = edit("edValueMax", form.edValueMax, 1, 2);
    QLineEdit* codeMin = edit("edCodeMin", form.edCodeMin, 2, 1);
    QLineEdit* codeMax = edit("edCodeMax", form.edCodeMax, 2, 2);
    auto* cbValue = new QCheckBox;
    cbValue->setObjectName("cbValue");
    cbValue->setChecked(form.cbValue);
    auto* cbCode = new QCheckBox;
    cbCode->setObjectName("cbCode");
    cbCode->setChecked(form.cbCode);
    grid->addWidget(cbValue, 1, 3);
    grid->addWidget(cbCode, 2, 3);
    // Reads the form's flags after its click handler changed them: a checked "Авто" disables that
    // row's min/max edits.
    const auto enable = [&] {
        valueMin->setEnabled(!form.cbValue);
        valueMax->setEnabled(!form.cbValue);
        codeMin->setEnabled(!form.cbCode);
        codeMax->setEnabled(!form.cbCode);
    };
    enable();
    QObject::connect(cbValue, &QCheckBox::clicked, &dialog, [&](bool on) {
        form.cbValueClick(on);
        enable();
    });
    QObject::connect(cbCode, &QCheckBox::clicked, &dialog, [&](bool on) {
        form.cbCodeClick(on);
        enable();
    });
    auto* box = new QGroupBox(QStringLiteral("Интервалы отображения по осям диаграммы"));
    box->setObjectName("GroupBox1");
    box->setLayout(grid);
    layout->addWidget(box);
    auto* buttons = new QHBoxLayout;
    QPushButton* save = AddSaveCancel(dialog, *buttons);
    layout->addLayout(buttons);
    // The edits are copied into the form before btSaveClick validates them. On failure the dialog
    // stays open and focus moves to the control the form named in Focus.
    QObject::connect(save, &QPushButton::clicked, &dialog, [&] {
        form.edValueMin = valueMin->text().toStdString();
        form.edValueMax = valueMax->text().toStdString();
        form.edCodeMin = codeMin->text().toStdString();
        form.edCodeMax = codeMax->text().toStdString();
        if (form.btSaveClick())
            dialog.accept();
        else
            FocusNamedControl(dialog, form.Focus);
    });
    // True only when save succeeded, because every other exit rejects.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

AdcSensorChartDialog::AdcSensorChartDialog(QWidget* parent, TAdcSensorChartForm& form)
    : QDialog(parent), form_(form), chart_(std::make_unique<Chart>())
{
    setObjectName("AdcSensorChartForm");
    setWindowTitle(QStringLiteral("Тарировочная характеристика датчика"));
    setMinimumSize(400, 320);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    chart_->BottomAxis.Title = "Код";
    // Five free pixels at both ends of each axis keep the end points off the frame.
    for (ChartAxis* axis : {&chart_->BottomAxis, &chart_->LeftAxis}) {
        // Offsets are set before series exist and apply to both axes.
        axis->MinimumOffset = 5;
        axis->MaximumOffset = 5;
    }
    // Series 0 holds the table points, with size 2 and visibility switched by the checkbox. Series
    // 1 and 2 are drawn in the shared colour.
    chart_->AddSeries().PointSize = 2;
    chart_->AddSeries().Color = AdcChartBlue;
    chart_->AddSeries().Color = AdcChartBlue;
    auto* layout = new QVBoxLayout(this);
    chartWidget_ = new ChartWidget(*chart_);
    chartWidget_->setObjectName("Chart1");
    layout->addWidget(chartWidget_, 1);
    auto* bottom = new QHBoxLayout;
    auto* points = new QCheckBox(QStringLiteral("Показать точки"));
    points->setObjectName("cbShowPoint");
    // The form records the choice first, then the chart's series 0 follows it and the widget
    // repaints.
    QObject::connect(points, &QCheckBox::clicked, this, [this](bool checked) {
        form_.cbShowPointClick(checked);
        chart_->Series(0).ShowPoints = checked;
        chartWidget_->update();
    });
    bottom->addWidget(points);
    auto* scale = new QPushButton(QStringLiteral("Масштаб…"));
    scale->setObjectName("bbScale");
    scale->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Закрыть"));
    close->setObjectName("btClose");
    close->setAutoDefault(false);
    bottom->addStretch(1);
    bottom->addWidget(scale);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    QObject::connect(scale, &QPushButton::clicked, this, [this] {
        // Without a sensor there is no scale to edit, so the button does nothing.
        if (!form_.sensor)
            return;
        // The scale form is seeded from the sensor each time, so a cancelled edit leaves nothing
        // behind.
        scaleForm_.sensorKind = form_.sensorKind;
        scaleForm_.scale = form_.sensor->Scale;
        if (!EditScale(this, scaleForm_))
            return;
        // Written into the sensor at once on save, then replotted with the new ranges.
        form_.sensor->Scale = scaleForm_.scale;
        Replot();
    });
    QObject::connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

AdcSensorChartDialog::~AdcSensorChartDialog() = default;

int AdcSensorChartDialog::ShowSensorChart(AdcSensor* sensor, int kind)
{
    // When the form refuses the sensor, the dialog is not shown and the caller gets Rejected.
    if (!form_.ShowSensorChart(sensor, kind))
        return QDialog::Rejected;
    // Both the checkbox and series 0 follow the form's stored choice before the first plot.
    findChild<QCheckBox*>("cbShowPoint")->setChecked(form_.cbShowPoint);
    chart_->Series(0).ShowPoints = form_.cbShowPoint;
    Replot();
    return exec();
}

void AdcSensorChartDialog::ApplyChartScale()
{
    // Requires form_.sensor to be set; both callers ensure it. A nonzero Auto flag lets the axis
    // scale itself; zero fixes it to the stored min/max values.
    const SensorScale& scale = form_.sensor->Scale;
    chart_->LeftAxis.Automatic = scale.ValueAuto != 0;
    if (scale.ValueAuto == 0)
        chart_->LeftAxis.SetMinMax(static_cast<double>(scale.ValueMin.Value), static_cast<double>(scale.ValueMax.Value));
    chart_->BottomAxis.Automatic = scale.CodeAuto != 0;
    if (scale.CodeAuto == 0)
        chart_->BottomAxis.SetMinMax(static_cast<double>(scale.CodeMin.Value), static_cast<double>(scale.CodeMax.Value));
}

void AdcSensorChartDialog::Replot()
{
    ApplyChartScale();
    // PlotCalibration must run before the copies, since it refills Series1..Series3.
    form_.PlotCalibration();
    FillAdcSeries(chart_->Series(0), form_.Series1);
    FillAdcSeries(chart_->Series(1), form_.Series2);
    FillAdcSeries(chart_->Series(2), form_.Series3);
    // The value axis title comes from the form, so it can change with the sensor.
    chart_->LeftAxis.Title = form_.ValueAxisTitle();
    chartWidget_->update();
}
