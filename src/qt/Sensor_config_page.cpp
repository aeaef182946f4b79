/*
 * Builds a sensor calibration page for the sensor set that parts describe. Object names, captions
 * and member-function handlers all come from parts, so one builder serves several pages. Editable
 * controls are registered with the binder under their names. Every button and bound control calls
 * its handler on logic through run, which lets the caller wrap each call. The page keeps no state
 * of its own, and logic must outlive it because the handlers hold it by reference.
 */
#include "qt/Sensor_config_page.h"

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
#include "qt/Grid_fill.h"

QWidget* BuildSensorConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                               const std::function<void(const std::function<void()>&)>& run,
                               const SensorConfigPageParts& parts)
{
    const SensorConfigPageParts& p = parts;
    using Handler = SensorConfigPageParts::Handler;
    // Turns a member-function pointer into a handler that passes the call through run. Each
    // closure copies run, so the caller's function only needs to live through this call, while
    // logic is held by reference.
    const auto handler = [&logic, run](Handler h) {
        return [&logic, run, h] { run([&logic, h] { (logic.*h)(); }); };
    };
    const auto button = [&](const char* name, const QString& caption, Handler h) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        // There is no context object, so the connection lasts as long as the button does.
        QObject::connect(b, &QPushButton::clicked, handler(h));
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
    page->setObjectName(p.Page);
    auto* layout = new QVBoxLayout(page);

    auto* top = new QHBoxLayout;
    top->addWidget(button(p.Save, QStringLiteral("Сохранить"), p.OnSave));
    top->addWidget(button(p.Cancel, QStringLiteral("Отмена"), p.OnCancel));
    // The zero button's caption and tooltip come from parts as UTF-8.
    auto* zero = button(p.Zero, QString::fromUtf8(p.ZeroCaption), p.OnZero);
    zero->setToolTip(QString::fromUtf8(p.ZeroHint));
    top->addWidget(zero);
    auto* codes = group(p.CodesGroup, QStringLiteral("Коды АЦП"));
    auto* codesRow = new QHBoxLayout(codes);
    // Makes three read-only code edits named by the prefix plus an index: a prefix "X" gives X1,
    // X2 and X3.
    for (int i = 1; i <= 3; ++i) {
        codesRow->addWidget(new QLabel(QStringLiteral("%1:").arg(i)));
        const std::string name = p.CodeEditPrefix + std::to_string(i);
        QLineEdit* code = edit(name.c_str(), true);
        code->setMaximumWidth(110);
        code->setAlignment(Qt::AlignRight);
        codesRow->addWidget(code);
    }
    auto* hex = new QCheckBox(QStringLiteral("Hex"));
    binder.Bind(hex, p.Hex, handler(p.OnHex));
    codesRow->addWidget(hex);
    top->addWidget(codes);
    top->addStretch(1);
    layout->addLayout(top);

    auto* columns = new QHBoxLayout;
    auto* calibration = group(p.SensorGroup, QString::fromUtf8(p.SensorGroupCaption));
    auto* calibrationLayout = new QVBoxLayout(calibration);
    auto* activeRow = new QHBoxLayout;
    activeRow->addWidget(new QLabel(QStringLiteral("Активный датчик:")));
    auto* active = new QComboBox;
    binder.Bind(active, p.Combo, handler(p.OnCombo));
    activeRow->addWidget(active, 1);
    calibrationLayout->addLayout(activeRow);
    // The table on the left, the point editor on its right: both keep their height.
    auto* table = new QHBoxLayout;
    auto* tableColumn = new QVBoxLayout;
    tableColumn->addWidget(new QLabel(QStringLiteral("Список точек:")));
    auto* points = new QTableWidget;
    // Selection covers whole rows, one at a time, and no cell is edited in place.
    points->setSelectionBehavior(QAbstractItemView::SelectRows);
    points->setSelectionMode(QAbstractItemView::SingleSelection);
    points->setEditTriggers(QAbstractItemView::NoEditTriggers);
    points->verticalHeader()->hide();
    FitColumnsToTitles(*points);
    points->setMinimumWidth(200);
    binder.Bind(points, p.Grid, handler(p.OnGridCell));
    // Stretch 1 lets the table take the spare height, while the closing stretch of the editor
    // column keeps its controls at the top.
    tableColumn->addWidget(points, 1);
    table->addLayout(tableColumn, 1);
    auto* editor = new QVBoxLayout;
    auto* fix = group(p.FixGroup, QStringLiteral("Код АЦП"));
    auto* fixLayout = new QHBoxLayout(fix);
    auto* liveCode = new QLabel;
    // The live code label only gets an object name and is not bound to the store, unlike the
    // edits.
    liveCode->setObjectName(p.FixLabel);
    liveCode->setMinimumWidth(80);
    fixLayout->addWidget(liveCode, 1);
    fixLayout->addWidget(button(p.Fix, QStringLiteral("Фиксация"), p.OnFix));
    editor->addWidget(fix);
    auto* pointFields = new QGridLayout;
    pointFields->addWidget(new QLabel(QStringLiteral("Код АЦП:")), 0, 0);
    pointFields->addWidget(edit(p.CodeEdit), 0, 1);
    pointFields->addWidget(new QLabel(QString::fromUtf8(p.ValueLabel)), 1, 0);
    pointFields->addWidget(edit(p.ValueEdit), 1, 1);
    editor->addLayout(pointFields);
    auto* pointButtons = new QGridLayout;
    pointButtons->addWidget(button(p.AddPoint, QStringLiteral("Добавить"), p.OnAddPoint), 0, 0);
    pointButtons->addWidget(button(p.ChangePoint, QStringLiteral("Изменить"), p.OnChangePoint), 0, 1);
    pointButtons->addWidget(button(p.DeletePoint, QStringLiteral("Удалить"), p.OnDeletePoint), 1, 0);
    pointButtons->addWidget(button(p.Chart, QStringLiteral("Диаграмма"), p.OnChart), 2, 0);
    // The stiffness button is built only when parts name one; a null name leaves grid cell (2,1)
    // empty.
    if (p.Stiffness)
        pointButtons->addWidget(button(p.Stiffness, QStringLiteral("Жесткость..."), p.OnStiffness), 2, 1);
    editor->addLayout(pointButtons);
    editor->addStretch(1);
    table->addLayout(editor);
    calibrationLayout->addLayout(table, 1);
    // Carriage returns become line breaks, so "A\rB" shows on two lines.
    calibrationLayout->addWidget(new QLabel(QString::fromUtf8(p.SignText).replace(QLatin1Char('\r'), QLatin1Char('\n'))));
    // The calibration group and the sensor list share the width 3 to 2.
    columns->addWidget(calibration, 3);

    auto* sensors = group(p.ListGroup, QString::fromUtf8(p.ListGroupCaption));
    auto* sensorsLayout = new QVBoxLayout(sensors);
    sensorsLayout->addWidget(new QLabel(QStringLiteral("Список датчиков:")));
    auto* list = new QListWidget;
    // Picking a sensor in the list runs OnList. The edits below are bound by name like the rest.
    binder.Bind(list, p.List, handler(p.OnList));
    sensorsLayout->addWidget(list, 1);
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Имя датчика:")), 0, 0);
    fields->addWidget(edit(p.NameEdit), 0, 1);
    fields->addWidget(new QLabel(QString::fromUtf8(p.NominalLabel)), 1, 0);
    fields->addWidget(edit(p.NominalEdit), 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("АЦП:")), 2, 0);
    auto* adc = new QComboBox;
    // The ADC choice is bound without a handler, so changing it calls nothing on logic.
    binder.Bind(adc, p.AdcCombo);
    fields->addWidget(adc, 2, 1);
    fields->addWidget(new QLabel(QString::fromUtf8(p.PlusLabel)), 3, 0);
    fields->addWidget(edit(p.PlusEdit), 3, 1);
    fields->addWidget(new QLabel(QString::fromUtf8(p.MinusLabel)), 4, 0);
    fields->addWidget(edit(p.MinusEdit), 4, 1);
    sensorsLayout->addLayout(fields);
    auto* sensorButtons = new QHBoxLayout;
    sensorButtons->addWidget(button(p.AddSensor, QStringLiteral("Добавить"), p.OnAddSensor));
    sensorButtons->addWidget(button(p.ChangeSensor, QStringLiteral("Изменить"), p.OnChangeSensor));
    sensorButtons->addWidget(button(p.DeleteSensor, QStringLiteral("Удалить..."), p.OnDeleteSensor));
    sensorsLayout->addLayout(sensorButtons);
    sensorsLayout->addWidget(button(p.Avg, QStringLiteral("Усреднение..."), p.OnAvg));
    columns->addWidget(sensors, 2);
    layout->addLayout(columns, 1);
    // The page has no parent, so it stays alive until the caller places it in a window or deletes
    // it.
    return page;
}
