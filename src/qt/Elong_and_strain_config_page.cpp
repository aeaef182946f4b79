/*
 * Builds the displacement and strain configuration page as one widget tree. Each named control is
 * registered with the binder under its name, so the control and the logic's page store stay in
 * step. Each button, check box or combo that has a handler reaches the logic only through run,
 * which decides how the member function is called. The top row holds Save, Cancel and Apply, then
 * three read-only encoder counters with a Hex toggle. Below it, a displacement column sits beside
 * a strain column, and the strain column's tab widget has a hidden tab bar, so its pages change
 * only through the binder.
 */
#include "qt/Elong_and_strain_config_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "main/Main_form.h"
#include "qt/Control_store_binder.h"

namespace {

using ConfigPageHandler = void (TFMainKestrovaleMorvane::*)();

}  // namespace

QWidget* BuildElongAndStrainConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                                       const std::function<void(const std::function<void()>&)>& run)
{
    // Turns a member-function pointer into a no-argument callable for a signal. run is captured by
    // copy because the parameter is a reference that is gone once this function returns, while the
    // connected closures live as long as their widgets. logic is captured by reference, so it must
    // outlive the page.
    const auto handler = [&logic, run](ConfigPageHandler h) {
        return [&logic, run, h] { run([&logic, h] { (logic.*h)(); }); };
    };
    const auto button = [&](const char* name, const QString& caption, ConfigPageHandler h) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        QObject::connect(b, &QPushButton::clicked, handler(h));
        return b;
    };
    // Read-only edits are for values the operator only watches, such as the encoder counters, the
    // nominal strain and the ADC code.
    const auto edit = [&](const char* name, bool readOnly = false) {
        auto* e = new QLineEdit;
        e->setReadOnly(readOnly);
        binder.Bind(e, name);
        return e;
    };
    // Without a handler the binder gets an empty std::function, so the combo only mirrors its
    // value. AdjustToContents widens the box to its longest item.
    const auto combo = [&](const char* name, ConfigPageHandler h = nullptr) {
        auto* c = new QComboBox;
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        binder.Bind(c, name, h ? std::function<void()>(handler(h)) : std::function<void()>());
        return c;
    };
    const auto group = [](const char* name, const QString& caption) {
        auto* g = new QGroupBox(caption);
        g->setObjectName(name);
        return g;
    };

    auto* page = new QWidget;
    page->setObjectName("tsElongAndStrainConfig");
    auto* layout = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    top->addWidget(button("btSaveStrainProp", QStringLiteral("Сохранить"), &TFMainKestrovaleMorvane::btSaveStrainPropClick));
    top->addWidget(button("btCancelStrainProp", QStringLiteral("Отмена"), &TFMainKestrovaleMorvane::btCancelStrainPropClick));
    top->addWidget(button("btApplyStrainProp", QStringLiteral("Применить"), &TFMainKestrovaleMorvane::btApplyStrainPropClick));
    auto* counters = group("gbEncoderVal", QStringLiteral("Значения энкодеров"));
    auto* countersRow = new QHBoxLayout(counters);
    // Produces edEncoderVal1, edEncoderVal2 and edEncoderVal3, labelled "1:", "2:" and "3:".
    for (int i = 1; i <= 3; ++i) {
        countersRow->addWidget(new QLabel(QStringLiteral("%1:").arg(i)));
        const std::string name = "edEncoderVal" + std::to_string(i);
        QLineEdit* value = edit(name.c_str(), true);
        value->setAlignment(Qt::AlignRight);
        countersRow->addWidget(value);
    }
    auto* hex = new QCheckBox(QStringLiteral("Hex"));
    binder.Bind(hex, "cbHexEncoderVal", handler(&TFMainKestrovaleMorvane::cbHexEncoderValClick));
    countersRow->addWidget(hex);
    // Stretch factor 1 gives the counters group all the spare width of the top row, and the three
    // buttons keep their natural size.
    top->addWidget(counters, 1);
    layout->addLayout(top);

    auto* columns = new QHBoxLayout;
    auto* elong = group("gbElongParams", QStringLiteral("Измерение перемещения"));
    auto* elongForm = new QFormLayout(elong);
    elongForm->addRow(QStringLiteral("Коэф. измерения:"), edit("edElongK"));
    elongForm->addRow(QStringLiteral("Номер энкодера:"), combo("cbElongEncoder"));
    // Stretches 2 and 3 split the spare width two fifths to displacement and three fifths to
    // strain. AlignTop keeps the displacement group at its natural height.
    columns->addWidget(elong, 2, Qt::AlignTop);

    auto* strain = group("gbStrainParams", QStringLiteral("Измерение деформации"));
    auto* strainLayout = new QVBoxLayout(strain);
    auto* strainForm = new QFormLayout;
    strainForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    strainForm->addRow(QStringLiteral("Измерение деформации:"),
                       combo("cbStrainMeasMode", &TFMainKestrovaleMorvane::cbStrainMeasModeChange));
    auto* typeLabel = new QLabel(QStringLiteral("Тип датчика:"));
    typeLabel->setObjectName("lblStrainSensorType");
    strainForm->addRow(typeLabel, combo("cbStrainSensorType", &TFMainKestrovaleMorvane::cbStrainSensorTypeChange));
    strainLayout->addLayout(strainForm);

    auto* sheets = new QTabWidget;
    // The current page of the tab widget is tied to pcStrainParams. The tab bar is hidden, so the
    // operator cannot switch pages by hand.
    binder.BindPages(sheets, "pcStrainParams");
    sheets->tabBar()->hide();
    // Pages are appended in call order: tsRasterStrainParams, tsRaster2StrainParams,
    // tsTensoStrainParams and tsTableStrainParams get tab indexes 0 to 3.
    const auto sheet = [&](const char* name) {
        auto* w = new QWidget;
        w->setObjectName(name);
        sheets->addTab(w, QString());
        auto* form = new QFormLayout(w);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        return form;
    };
    QFormLayout* raster = sheet("tsRasterStrainParams");
    raster->addRow(QStringLiteral("Имя датчика:"), edit("edRasterStrainSensorName"));
    raster->addRow(QStringLiteral("Коэф. измерения:"), edit("edStrainK"));
    raster->addRow(QStringLiteral("Номер энкодера:"), combo("cbStrainEncoder"));
    QFormLayout* raster2 = sheet("tsRaster2StrainParams");
    raster2->addRow(QStringLiteral("Имя датчика:"), edit("edRaster2StrainSensorName"));
    raster2->addRow(QStringLiteral("Коэф. измерения 1:"), edit("edStrainK_1"));
    raster2->addRow(QStringLiteral("Коэф. измерения 2:"), edit("edStrainK_2"));
    raster2->addRow(QStringLiteral("Номер энкодера 1:"), combo("cbStrainEncoder_1"));
    raster2->addRow(QStringLiteral("Номер энкодера 2:"), combo("cbStrainEncoder_2"));
    QFormLayout* tenso = sheet("tsTensoStrainParams");
    tenso->addRow(QStringLiteral("Имя датчика:"),
                  combo("cmTensoStrainSensor2", &TFMainKestrovaleMorvane::cmTensoStrainSensor2Change));
    tenso->addRow(QStringLiteral("Номинал. деформация, мм:"), edit("edTensoStrainNominalValue2", true));
    tenso->addRow(QStringLiteral("АЦП датчика деформации:"), edit("edTensoStrainAdc", true));
    // The empty label puts the button in the field column, under the edits.
    tenso->addRow(QString(), button("btEditTensoStrain", QStringLiteral("Тарировка..."), &TFMainKestrovaleMorvane::btEditTensoStrainClick));
    QFormLayout* table = sheet("tsTableStrainParams");
    table->addRow(QStringLiteral("Таблица:"),
                  combo("cmTableStrainSensor2", &TFMainKestrovaleMorvane::cmTableStrainSensor2Change));
    table->addRow(QStringLiteral("Расчетная длина, мм:"), edit("edTableStrainL0", true));
    table->addRow(QStringLiteral("Рабочая длина, мм:"), edit("edTableStrainWLen", true));
    table->addRow(QString(), button("btEditTableStrain", QStringLiteral("Настройка..."), &TFMainKestrovaleMorvane::btEditTableStrainClick));
    strainLayout->addWidget(sheets);
    // The stretch takes the group's spare height, so the tab widget keeps its natural size.
    strainLayout->addStretch(1);
    columns->addWidget(strain, 3);
    // Stretch 1 gives the columns the page's spare height, and the top row keeps its own height.
    layout->addLayout(columns, 1);
    return page;
}
