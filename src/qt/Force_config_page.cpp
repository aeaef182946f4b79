#include "qt/Force_config_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main/Main_form.h"
#include "qt/Control_store_binder.h"

namespace {

using Handler = void (TFMainKestrovaleMorvane::*)();

}  // namespace

QWidget* BuildForceConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                              const std::function<void(const std::function<void()>&)>& run)
{
    const auto handler = [&logic, run](Handler h) {
        return [&logic, run, h] { run([&logic, h] { (logic.*h)(); }); };
    };
    // Buttons without a handler wait for their dialogs and stay disabled.
    const auto button = [&](const char* name, const QString& caption, Handler h) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        if (h)
            QObject::connect(b, &QPushButton::clicked, handler(h));
        else
            b->setEnabled(false);
        return b;
    };
    const auto edit = [&](const char* name, bool readOnly = false) {
        auto* e = new QLineEdit;
        e->setReadOnly(readOnly);
        binder.Bind(e, name);
        return e;
    };
    const auto group = [](const char* name, const QString& caption) {
        auto* g = new QGroupBox(caption);
        g->setObjectName(name);
        return g;
    };

    auto* page = new QWidget;
    page->setObjectName("tsForceConfig");
    auto* layout = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    top->addWidget(button("btSaveForceConfig", QStringLiteral("Сохранить"), &TFMainKestrovaleMorvane::btSaveForceConfigClick));
    top->addWidget(button("btCancelForceConfig", QStringLiteral("Отмена"), &TFMainKestrovaleMorvane::btCancelForceConfigClick));
    auto* zero = button("btZeroForceConfig", QStringLiteral("P=0"), &TFMainKestrovaleMorvane::btZeroForceConfigClick);
    zero->setToolTip(QStringLiteral("Нуль силоизмерителя"));
    top->addWidget(zero);
    auto* codes = group("gbForceAdcCode", QStringLiteral("Коды АЦП"));
    auto* codesRow = new QHBoxLayout(codes);
    for (int i = 1; i <= 3; ++i) {
        codesRow->addWidget(new QLabel(QStringLiteral("%1:").arg(i)));
        const std::string name = "edForceAdcCode" + std::to_string(i);
        QLineEdit* code = edit(name.c_str(), true);
        code->setMaximumWidth(110);
        code->setAlignment(Qt::AlignRight);
        codesRow->addWidget(code);
    }
    auto* hex = new QCheckBox(QStringLiteral("Hex"));
    binder.Bind(hex, "cbHexForceAdcCode", handler(&TFMainKestrovaleMorvane::cbHexForceAdcCodeClick));
    codesRow->addWidget(hex);
    top->addWidget(codes);
    top->addStretch(1);
    layout->addLayout(top);

    auto* columns = new QHBoxLayout;
    auto* calibration = group("gbForceSensorConfig", QStringLiteral("Тарировка датчика силы"));
    auto* calibrationLayout = new QVBoxLayout(calibration);
    auto* activeRow = new QHBoxLayout;
    activeRow->addWidget(new QLabel(QStringLiteral("Активный датчик:")));
    auto* active = new QComboBox;
    binder.Bind(active, "cbConfigForceSensor", handler(&TFMainKestrovaleMorvane::cbConfigForceSensorChange));
    activeRow->addWidget(active, 1);
    calibrationLayout->addLayout(activeRow);
    // The table on the left, the point editor on its right: both keep their height.
    auto* table = new QHBoxLayout;
    auto* tableColumn = new QVBoxLayout;
    tableColumn->addWidget(new QLabel(QStringLiteral("Список точек:")));
    auto* points = new QTableWidget;
    points->setSelectionBehavior(QAbstractItemView::SelectRows);
    points->setSelectionMode(QAbstractItemView::SingleSelection);
    points->setEditTriggers(QAbstractItemView::NoEditTriggers);
    points->verticalHeader()->hide();
    points->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    points->setMinimumWidth(200);
    binder.Bind(points, "sgForcePoints", handler(&TFMainKestrovaleMorvane::sgForcePointsSelectCell));
    tableColumn->addWidget(points, 1);
    table->addLayout(tableColumn, 1);
    auto* editor = new QVBoxLayout;
    auto* fix = group("gbFixForcePoint", QStringLiteral("Код АЦП"));
    auto* fixLayout = new QHBoxLayout(fix);
    auto* liveCode = new QLabel;
    liveCode->setObjectName("lblFixForceAdcCode");
    liveCode->setMinimumWidth(80);
    fixLayout->addWidget(liveCode, 1);
    fixLayout->addWidget(button("btFixForcePoint", QStringLiteral("Фиксация"), &TFMainKestrovaleMorvane::btFixForcePointClick));
    editor->addWidget(fix);
    auto* pointFields = new QGridLayout;
    pointFields->addWidget(new QLabel(QStringLiteral("Код АЦП:")), 0, 0);
    pointFields->addWidget(edit("edPointForceAdcCode"), 0, 1);
    pointFields->addWidget(new QLabel(QStringLiteral("Сила, H:")), 1, 0);
    pointFields->addWidget(edit("edPointForce"), 1, 1);
    editor->addLayout(pointFields);
    auto* pointButtons = new QGridLayout;
    pointButtons->addWidget(button("btAddForcePoint", QStringLiteral("Добавить"), &TFMainKestrovaleMorvane::btAddForcePointClick), 0, 0);
    pointButtons->addWidget(button("btChangeForcePoint", QStringLiteral("Изменить"), &TFMainKestrovaleMorvane::btChangeForcePointClick), 0, 1);
    pointButtons->addWidget(button("btDeleteForcePoint", QStringLiteral("Удалить"), &TFMainKestrovaleMorvane::btDeleteForcePointClick), 1, 0);
    pointButtons->addWidget(button("btShowForceChar", QStringLiteral("Диаграмма"), nullptr), 2, 0);
    pointButtons->addWidget(button("btForceSensorStiffness", QStringLiteral("Жесткость..."), nullptr), 2, 1);
    editor->addLayout(pointButtons);
    editor->addStretch(1);
    table->addLayout(editor);
    calibrationLayout->addLayout(table, 1);
    calibrationLayout->addWidget(new QLabel(QStringLiteral("Знак силы: растяжение - ПЛЮС, сжатие - МИНУС")));
    columns->addWidget(calibration, 3);

    auto* sensors = group("gbForceSensorListConfig", QStringLiteral("Датчики силы"));
    auto* sensorsLayout = new QVBoxLayout(sensors);
    sensorsLayout->addWidget(new QLabel(QStringLiteral("Список датчиков:")));
    auto* list = new QListWidget;
    binder.Bind(list, "lbForceSensorList", handler(&TFMainKestrovaleMorvane::lbForceSensorListClick));
    sensorsLayout->addWidget(list, 1);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Имя датчика:")), 0, 0);
    fields->addWidget(edit("edForceSensorName"), 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Ном. сила, H:")), 1, 0);
    fields->addWidget(edit("edForceSensorNominalValue"), 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("АЦП:")), 2, 0);
    auto* adc = new QComboBox;
    binder.Bind(adc, "cbForceSensorAdc");
    fields->addWidget(adc, 2, 1);
    fields->addWidget(new QLabel(QStringLiteral("Перегрузка +, Н:")), 3, 0);
    fields->addWidget(edit("edForceSensorOverloadPlus"), 3, 1);
    fields->addWidget(new QLabel(QStringLiteral("Перегрузка -, Н:")), 4, 0);
    fields->addWidget(edit("edForceSensorOverloadMinus"), 4, 1);
    sensorsLayout->addLayout(fields);
    auto* sensorButtons = new QHBoxLayout;
    sensorButtons->addWidget(button("btAddForceSensor", QStringLiteral("Добавить"), &TFMainKestrovaleMorvane::btAddForceSensorClick));
    sensorButtons->addWidget(button("btChangeForceSensor", QStringLiteral("Изменить"), &TFMainKestrovaleMorvane::btChangeForceSensorClick));
    sensorButtons->addWidget(button("btDeleteForceSensor", QStringLiteral("Удалить..."), &TFMainKestrovaleMorvane::btDeleteForceSensorClick));
    sensorsLayout->addLayout(sensorButtons);
    sensorsLayout->addWidget(button("btForceSensorAvg", QStringLiteral("Усреднение..."), nullptr));
    columns->addWidget(sensors, 2);
    layout->addLayout(columns, 1);
    return page;
}
