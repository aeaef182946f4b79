/*
 * Builds the strain tables page as a tree of widgets, and wires each widget in one of two ways.
 * Buttons, the active-table combo, the points grid and the table list call a member handler of
 * logic, always through the caller's run wrapper. Line edits are only bound by name through the
 * binder and get no handler. A top row holds the save, cancel and zero buttons. Below it sit two
 * columns weighted 3 to 2: the active table's points with their editor, and the list of tables
 * with their name and lengths. The function keeps no state of its own, and every child widget ends
 * up owned by the returned page.
 */
#include "qt/Table_strain_config_page.h"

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

QWidget* BuildTableStrainConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                                    const std::function<void(const std::function<void()>&)>& run)
{
    using F = TFMainKestrovaleMorvane;
    using Handler = void (F::*)();
    // Turns a pointer to a member handler into a slot that asks run to call that member on logic.
    // Every control that acts therefore passes through the same wrapper. run is copied into each
    // slot by value because the reference passed in is not kept alive once this function returns,
    // while the slots live as long as their widgets.
    const auto handler = [&logic, run](Handler h) {
        return [&logic, run, h] { run([&logic, h] { (logic.*h)(); }); };
    };
    // Names the button so it can be looked up by object name, then routes its clicks through
    // handler.
    const auto button = [&](const char* name, const QString& caption, Handler h) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        QObject::connect(b, &QPushButton::clicked, handler(h));
        return b;
    };
    // Binds the edit to the binder under its control name; no click or change handler is connected
    // here.
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit;
        binder.Bind(e, name);
        return e;
    };
    // Only names and captions the box; the caller fills it with a layout.
    const auto group = [](const char* name, const QString& caption) {
        auto* g = new QGroupBox(caption);
        g->setObjectName(name);
        return g;
    };

    auto* page = new QWidget;
    page->setObjectName("tsTableStrainConfig");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(button("btSaveTableStrainConfig", QStringLiteral("Сохранить"), &F::btSaveTableStrainConfigClick));
    top->addWidget(button("btCancelTableStrainConfig", QStringLiteral("Отмена"), &F::btCancelTableStrainConfigClick));
    // Its caption is only " l=0", so the tooltip spells out what the button does.
    auto* zero = button("btZeroTableStrainConfig", QStringLiteral(" l=0"), &F::btZeroTableStrainConfigClick);
    zero->setToolTip(QStringLiteral("Нуль деформации"));
    top->addWidget(zero);
    top->addStretch(1);
    layout->addLayout(top);

    auto* columns = new QHBoxLayout;
    auto* tableGroup = group("gbTableStrainSensorConfig", QStringLiteral("Настройка таблицы измерения деформации"));
    auto* tableLayout = new QVBoxLayout(tableGroup);
    auto* activeRow = new QHBoxLayout;
    activeRow->addWidget(new QLabel(QStringLiteral("Активная таблица:")));
    auto* active = new QComboBox;
    // The combo's change goes to cbConfigTableStrainSensorChange through the run wrapper, the same
    // path as the buttons.
    binder.Bind(active, "cbConfigTableStrainSensor", handler(&F::cbConfigTableStrainSensorChange));
    activeRow->addWidget(active, 1);
    tableLayout->addLayout(activeRow);
    auto* body = new QHBoxLayout;
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(new QLabel(QStringLiteral("Список точек:")));
    // The points grid is read-only, selects one whole row at a time and hides its row numbers. A
    // chosen row reaches sgTableStrainPointsSelectCell. Points change only through the two fields
    // and the add, change and delete buttons beside the grid.
    auto* points = new QTableWidget;
    points->setSelectionBehavior(QAbstractItemView::SelectRows);
    points->setSelectionMode(QAbstractItemView::SingleSelection);
    points->setEditTriggers(QAbstractItemView::NoEditTriggers);
    points->verticalHeader()->hide();
    FitColumnsToTitles(*points);
    points->setMinimumWidth(240);
    binder.Bind(points, "sgTableStrainPoints", handler(&F::sgTableStrainPointsSelectCell));
    gridColumn->addWidget(points, 1);
    body->addLayout(gridColumn, 1);
    auto* editor = new QVBoxLayout;
    editor->addWidget(button("btFixTableStrainPoint", QStringLiteral("Фиксация"), &F::btFixTableStrainPointClick));
    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Перемещение, мм:")), 0, 0);
    fields->addWidget(edit("edPointTableElong"), 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Деформация, мм")), 1, 0);
    fields->addWidget(edit("edPointTableStrain"), 1, 1);
    editor->addLayout(fields);
    auto* pointButtons = new QGridLayout;
    pointButtons->addWidget(button("btAddTableStrainPoint", QStringLiteral("Добавить"), &F::btAddTableStrainPointClick), 0, 0);
    pointButtons->addWidget(button("btChangeTableStrainPoint", QStringLiteral("Изменить"), &F::btChangeTableStrainPointClick), 0, 1);
    pointButtons->addWidget(button("btDeleteTableStrainPoint", QStringLiteral("Удалить"), &F::btDeleteTableStrainPointClick), 1, 0);
    // The table's chart has nothing to show yet.
    auto* chart = new QPushButton(QStringLiteral("Диаграмма"));
    // Unlike the other buttons it is built directly: it is named but gets no handler, and it
    // starts disabled.
    chart->setObjectName("btShowTableStrainChar");
    chart->setEnabled(false);
    pointButtons->addWidget(chart, 1, 1);
    editor->addLayout(pointButtons);
    editor->addStretch(1);
    body->addLayout(editor);
    // Stretch factor 1 lets the grid and editor take the group's spare height, and the explanatory
    // label stays at the bottom.
    tableLayout->addLayout(body, 1);
    tableLayout->addWidget(new QLabel(
        QStringLiteral("Перемещение = рабочей длине (между зажимами),\nДеформация = расчетной длине")));
    // The points group gets 3 shares of the width against the table list's 2.
    columns->addWidget(tableGroup, 3);

    auto* listGroup = group("gbTableStrainSensorListConfig", QStringLiteral("Таблицы измерения деформации"));
    auto* listLayout = new QVBoxLayout(listGroup);
    listLayout->addWidget(new QLabel(QStringLiteral("Список таблиц:")));
    auto* list = new QListWidget;
    // Clicking a table in the list calls lbTableStrainSensorListClick through run; the name and
    // length edits below it are bound by name only.
    binder.Bind(list, "lbTableStrainSensorList", handler(&F::lbTableStrainSensorListClick));
    listLayout->addWidget(list, 1);
    auto* tableFields = new QGridLayout;
    tableFields->addWidget(new QLabel(QStringLiteral("Название таблицы:")), 0, 0);
    tableFields->addWidget(edit("edTableStrainSensorName"), 0, 1);
    tableFields->addWidget(new QLabel(QStringLiteral("Расчетная длина, мм:")), 1, 0);
    tableFields->addWidget(edit("edTableStrainSensorL0"), 1, 1);
    tableFields->addWidget(new QLabel(QStringLiteral("Рабочая длина, мм:")), 2, 0);
    tableFields->addWidget(edit("edTableStrainSensorWLen"), 2, 1);
    listLayout->addLayout(tableFields);
    auto* tableButtons = new QHBoxLayout;
    tableButtons->addWidget(button("btAddTableStrainSensor", QStringLiteral("Добавить"), &F::btAddTableStrainSensorClick));
    tableButtons->addWidget(button("btChangeTableStrainSensor", QStringLiteral("Изменить"), &F::btChangeTableStrainSensorClick));
    tableButtons->addWidget(button("btDeleteTableStrainSensor", QStringLiteral("Удалить..."), &F::btDeleteTableStrainSensorClick));
    listLayout->addLayout(tableButtons);
    columns->addWidget(listGroup, 2);
    // Stretch 1 gives the two columns all spare height, so the button row at the top keeps its
    // natural size.
    layout->addLayout(columns, 1);
    return page;
}
