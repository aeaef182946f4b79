/*
 * Shows a form's stiffness data on three tab pages: the stored tension and compression curves,
 * each with a delete button, and a "Расчет" page with the test's points, the fitted curve and
 * three spin boxes for the fit. showEvent calls the form's FormShow and copies everything from the
 * form into the widgets. A spin change writes its value into the form's UpDown, calls
 * FitStiffnessCurve, and RefreshFit redraws only the fit results. Save and the delete buttons pass
 * the form's Result to Finish, which closes the dialog or leaves it open.
 */
#include "qt/Stiffness_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "measure/Chart.h"
#include "qt/Chart_widget.h"

namespace {

const uint32_t Blue = 0x00FF0000;
const uint32_t Black = 0x00000000;

// All three charts get the same axis titles.
void SetAxes(Chart& chart)
{
    chart.BottomAxis.Title = "Усилие, Н";
    chart.LeftAxis.Title = "Перемещение, мм";
}

// Points are narrowed from long double to double for the series; emptying the series first makes a
// refill replace the old points.
void Fill(ChartSeries& series, const std::vector<std::pair<long double, long double>>& points)
{
    series.Clear();
    for (const auto& [x, y] : points)
        series.AddXY(static_cast<double>(x), static_cast<double>(y));
}

QLineEdit* ReadOnly(const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

StiffnessDialog::StiffnessDialog(QWidget* parent, TFStiffness& form)
    : QDialog(parent),
      form_(form),
      tensChart_(std::make_unique<Chart>()),
      compressChart_(std::make_unique<Chart>()),
      chart1_(std::make_unique<Chart>())
{
    setObjectName("FStiffness");
    setWindowTitle(QStringLiteral("Жесткость испытательной установки"));
    setMinimumSize(652, 542);
    form_.BoxOwner = MsgBoxOwner(this);
    auto* layout = new QVBoxLayout(this);
    auto* pages = new QTabWidget;
    pages->setObjectName("PageControl1");
    // The tension page is built first, then compression, then "Расчет". That order puts each
    // sensor name edit at an even index of sensorFields_ and its nominal power edit at the next
    // odd index, and showEvent relies on this.
    pages->addTab(CurvePage(1, *tensChart_, true), QStringLiteral("Растяжение"));
    pages->addTab(CurvePage(2, *compressChart_, false), QStringLiteral("Сжатие"));

    auto* calc = new QWidget;
    calc->setObjectName("TabSheet3");
    auto* row = new QHBoxLayout(calc);
    auto* panel = new QVBoxLayout;
    auto* sensor = new QGroupBox(QStringLiteral("Датчик"));
    sensor->setObjectName("gbSensor3");
    auto* sensorFields = new QFormLayout(sensor);
    sensorFields_.push_back(ReadOnly("edSensorName3"));
    sensorFields_.push_back(ReadOnly("edSensorNomPower3"));
    // size() - 2 is the name edit just pushed; back() is the power edit.
    sensorFields->addRow(QStringLiteral("Имя:"), sensorFields_[sensorFields_.size() - 2]);
    sensorFields->addRow(QStringLiteral("P ном., H:"), sensorFields_.back());
    panel->addWidget(sensor);
    auto* config = new QGroupBox(QStringLiteral("Настройка"));
    config->setObjectName("gbConfig");
    auto* fields = new QFormLayout(config);
    // The lambda keeps a reference to the form's UpDown, so the form must outlive the dialog.
    auto spin = [&](const char* name, const char* caption, TFStiffness::UpDown& upDown) {
        auto* box = new QSpinBox;
        box->setObjectName(name);
        // Arrows refit at once, typed text on Enter; an int range reaches every point.
        box->setKeyboardTracking(false);
        fields->addRow(QString::fromUtf8(caption), box);
        QObject::connect(box, &QSpinBox::valueChanged, this, [this, &upDown](int value) {
            // Position and Text are both updated, e.g. a value of 3 gives Position 3 and Text "3";
            // the form then refits and the page shows the new deviations and fit curve.
            upDown.Position = value;
            upDown.Text = std::to_string(value);
            form_.FitStiffnessCurve();
            RefreshFit();
        });
        return box;
    };
    udDegree_ = spin("udDegree", "Степень полинома:", form_.udDegree);
    udLeft_ = spin("udLeft", "Левая граница:", form_.udLeft);
    udRight_ = spin("udRight", "Правая граница:", form_.udRight);
    edSKO_ = ReadOnly("edSKO");
    edMaxError_ = ReadOnly("edMaxError");
    edTest_ = ReadOnly("edTest");
    fields->addRow(QStringLiteral("Среднеквадратич.\nотклонение, мм:"), edSKO_);
    fields->addRow(QStringLiteral("Максимальное\nотклонение, мм:"), edMaxError_);
    fields->addRow(QStringLiteral("Вид испытания:"), edTest_);
    panel->addWidget(config);
    btSave_ = new QPushButton(QStringLiteral("Сохранить"));
    btSave_->setObjectName("btSave");
    btSave_->setAutoDefault(false);
    auto* cancel3 = new QPushButton(QStringLiteral("Отмена"));
    cancel3->setObjectName("btCancel3");
    cancel3->setAutoDefault(false);
    panel->addWidget(btSave_);
    panel->addWidget(cancel3);
    panel->addStretch(1);
    row->addLayout(panel);
    SetAxes(*chart1_);
    // Series 0 takes Black and holds the test's points; series 1 takes Blue and holds the fitted
    // curve. showEvent and RefreshFit fill them by these indices.
    chart1_->AddSeries().Color = Black;
    chart1_->AddSeries().Color = Blue;
    auto* chart1 = new ChartWidget(*chart1_);
    chart1->setObjectName("Chart1");
    row->addWidget(chart1, 1);
    pages->addTab(calc, QStringLiteral("Расчет"));
    layout->addWidget(pages);

    // Finish closes only for Ok or Cancel, so any other save result leaves the dialog open.
    QObject::connect(btSave_, &QPushButton::clicked, this, [this] { Finish(form_.btSaveClick()); });
    QObject::connect(cancel3, &QPushButton::clicked, this, &QDialog::reject);
}

StiffnessDialog::~StiffnessDialog() = default;

// Builds one stored-curve page: index (1 or 2) numbers its widget names, and tension picks the
// delete button member and the form handler it uses.
QWidget* StiffnessDialog::CurvePage(int index, Chart& chart, bool tension)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet%1").arg(index));
    auto* row = new QHBoxLayout(page);
    auto* panel = new QVBoxLayout;
    auto* sensor = new QGroupBox(QStringLiteral("Датчик"));
    sensor->setObjectName(QStringLiteral("gbSensor%1").arg(index));
    auto* fields = new QFormLayout(sensor);
    sensorFields_.push_back(ReadOnly(QStringLiteral("edSensorName%1").arg(index)));
    sensorFields_.push_back(ReadOnly(QStringLiteral("edSensorNomPower%1").arg(index)));
    fields->addRow(QStringLiteral("Имя:"), sensorFields_[sensorFields_.size() - 2]);
    fields->addRow(QStringLiteral("P ном., H:"), sensorFields_.back());
    panel->addWidget(sensor);
    auto* del = new QPushButton(QStringLiteral("Удалить"));
    del->setObjectName(tension ? "btDelTensStiffness" : "btDelCompressStiffness");
    del->setAutoDefault(false);
    (tension ? btDelTens_ : btDelCompress_) = del;
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName(index == 1 ? "btCancel" : "btCancel2");
    cancel->setAutoDefault(false);
    panel->addWidget(del);
    panel->addWidget(cancel);
    panel->addStretch(1);
    row->addLayout(panel);
    SetAxes(chart);
    chart.AddSeries().Color = Blue;
    auto* widget = new ChartWidget(chart);
    widget->setObjectName(tension ? "TensChart" : "CompressChart");
    row->addWidget(widget, 1);
    QObject::connect(del, &QPushButton::clicked, this, [this, tension] {
        Finish(tension ? form_.btDelTensStiffnessClick() : form_.btDelCompressStiffnessClick());
    });
    QObject::connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    return page;
}

void StiffnessDialog::showEvent(QShowEvent* event)
{
    form_.FormShow();
    // Even indices are name edits and odd ones power edits, e.g. index 4 is edSensorName3 and
    // index 5 is edSensorNomPower3; all three pages show the same sensor.
    for (std::size_t i = 0; i < sensorFields_.size(); ++i)
        sensorFields_[i]->setText(QString::fromStdString(i % 2 == 0 ? form_.edSensorName : form_.edSensorNomPower));
    const struct {
        QSpinBox* box;
        const TFStiffness::UpDown& upDown;
    } spins[] = {{udDegree_, form_.udDegree}, {udLeft_, form_.udLeft}, {udRight_, form_.udRight}};
    for (const auto& s : spins) {
        // Blocks valueChanged while the range and value are set, so showing the dialog neither
        // refits nor writes back into the form.
        const QSignalBlocker quiet(s.box);
        // The range is set before the value because setValue clamps to the current range, and the
        // old range could otherwise cut the position.
        s.box->setRange(s.upDown.Min, s.upDown.Max);
        s.box->setValue(s.upDown.Position);
        s.box->setEnabled(form_.FitControlsEnabled);
    }
    btSave_->setEnabled(form_.FitControlsEnabled);
    edTest_->setText(QString::fromStdString(form_.edTest));
    btDelTens_->setEnabled(form_.btDelTensEnabled);
    btDelCompress_->setEnabled(form_.btDelCompressEnabled);
    Fill(tensChart_->Series(0), form_.TensCurvePoints());
    Fill(compressChart_->Series(0), form_.CompressCurvePoints());
    Fill(chart1_->Series(0), form_.TestPoints());
    // Fills the fit results last, after the point series are filled.
    RefreshFit();
    QDialog::showEvent(event);
}

void StiffnessDialog::RefreshFit()
{
    // Called after every spin change and once per showing; update schedules a repaint.
    edSKO_->setText(QString::fromStdString(form_.edSKO));
    edMaxError_->setText(QString::fromStdString(form_.edMaxError));
    Fill(chart1_->Series(1), form_.FitCurvePoints());
    update();
}

void StiffnessDialog::Finish(TFStiffness::Result result)
{
    // Any result other than Ok or Cancel leaves the dialog open.
    if (result == TFStiffness::Result::Ok)
        accept();
    else if (result == TFStiffness::Result::Cancel)
        reject();
}
