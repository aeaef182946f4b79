/*
 * Builds the "tsDrive" page of the main form's settings and returns it without a parent. Every
 * button with a handler, the drive type combo box, the timing edits, the speed-characteristic grid
 * and the hidden-tab sheet set are registered with the binder under their object-style names.
 * Clicks and the drive type's change handler do not call the main form directly: each is passed to
 * run as a call of the matching TFMainKestrovaleMorvane member. The DAC code edits and "Пуск" are
 * only named, read-only or disabled, and are not registered with the binder.
 */
#include "qt/Drive_config_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main/Main_form.h"
#include "qt/Control_store_binder.h"
#include "qt/Grid_fill.h"

QWidget* BuildDriveConfigPage(TFMainKestrovaleMorvane& logic, ControlStoreBinder& binder,
                              const std::function<void(const std::function<void()>&)>& run)
{
    using F = TFMainKestrovaleMorvane;
    using Handler = void (F::*)();
    // Turns a member pointer into a slot. The slot hands run a call of that member on logic. run
    // is copied into each slot, while logic is held by reference and must outlive the page.
    const auto handler = [&logic, run](Handler h) {
        return [&logic, run, h] { run([&logic, h] { (logic.*h)(); }); };
    };
    // The chart button waits for its dialog and stays disabled.
    const auto button = [&](const char* name, const QString& caption, Handler h) {
        auto* b = new QPushButton(caption);
        b->setObjectName(name);
        // Only a button with a handler is connected and registered with the binder; one without
        // stays disabled and unbound.
        if (h) {
            QObject::connect(b, &QPushButton::clicked, handler(h));
            binder.Bind(b, name);
        } else {
            b->setEnabled(false);
        }
        return b;
    };
    // readOnly defaults to false, and none of the calls below pass it. Each edit is capped at 120
    // pixels wide.
    const auto edit = [&](const char* name, const QString& hint, bool readOnly = false) {
        auto* e = new QLineEdit;
        e->setReadOnly(readOnly);
        e->setToolTip(hint);
        e->setMaximumWidth(120);
        binder.Bind(e, name);
        return e;
    };
    const auto group = [](const char* name, const QString& caption) {
        auto* g = new QGroupBox(caption);
        g->setObjectName(name);
        return g;
    };

    auto* page = new QWidget;
    page->setObjectName("tsDrive");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(button("btSaveDriveProp", QStringLiteral("Сохранить"), &F::btSaveDrivePropClick));
    top->addWidget(button("btCancelDriveProp", QStringLiteral("Отмена"), &F::btCancelDrivePropClick));
    top->addWidget(button("btApplyDriveProp", QStringLiteral("Применить"), &F::btApplyDrivePropClick));
    top->addStretch(1);
    layout->addLayout(top);
    auto* second = new QHBoxLayout;
    auto* drive = group("gbDrive", QStringLiteral("Электропривод"));
    auto* driveRow = new QHBoxLayout(drive);
    driveRow->addWidget(new QLabel(QStringLiteral("Тип электропривода:")));
    auto* type = new QComboBox;
    type->setMinimumContentsLength(14);
    // The combo box is registered together with cbDriveTypeChange, wrapped through run like the
    // button clicks.
    binder.Bind(type, "cbDriveType", handler(&F::cbDriveTypeChange));
    driveRow->addWidget(type, 1);
    second->addWidget(drive, 1);
    // The DAC code being output, beside the drive type.
    auto* control = group("gbDriveControl", QStringLiteral("Управл. ЭП"));
    auto* controlRow = new QHBoxLayout(control);
    controlRow->addWidget(new QLabel(QStringLiteral("Код ЦАП:")));
    controlRow->addWidget(new QLabel(QStringLiteral("Абсолютн.:")));
    // Wide enough for every code the unit takes, sign included.
    const auto dacWidth = [](QLineEdit* e) {
        // The width is the font's advance of the sample text plus 12 pixels of margin. The maximum
        // is set equal to it, so both DAC edits keep one fixed width.
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-20480")) + 12);
        e->setMaximumWidth(e->minimumWidth());
    };
    auto* absDac = new QLineEdit;
    absDac->setObjectName("edAbsDac");
    absDac->setReadOnly(true);
    dacWidth(absDac);
    controlRow->addWidget(absDac);
    controlRow->addWidget(new QLabel(QStringLiteral("Относит.:")));
    auto* relDac = new QLineEdit;
    relDac->setObjectName("edRelDac");
    relDac->setReadOnly(true);
    dacWidth(relDac);
    controlRow->addWidget(relDac);
    auto* driveOn = new QCheckBox(QStringLiteral("Пуск"));
    driveOn->setObjectName("cbDriveOn");
    driveOn->setEnabled(false);
    controlRow->addWidget(driveOn);
    second->addWidget(control);
    layout->addLayout(second);

    auto* sheets = new QTabWidget;
    // The sheet set is registered as "pcDrive" with its tab bar hidden, so no tab click can switch
    // sheets. This function adds only the analog sheet.
    binder.BindPages(sheets, "pcDrive");
    sheets->tabBar()->hide();
    auto* analog = new QWidget;
    analog->setObjectName("tsAnalogDrive");
    sheets->addTab(analog, QString());
    auto* analogLayout = new QHBoxLayout(analog);
    auto* speedChar = group("gbSpeedChar", QStringLiteral("Регулировочная характеристика электропривода"));
    auto* charLayout = new QVBoxLayout(speedChar);
    auto* charButtons = new QHBoxLayout;
    charButtons->addWidget(button("btShowSpeedChar", QStringLiteral("Диаграмма"), &F::btShowSpeedCharClick));
    charButtons->addWidget(button("btRestoreSpeedChar", QStringLiteral("Восстановить"), &F::btRestoreSpeedCharClick));
    charButtons->addStretch(1);
    charLayout->addLayout(charButtons);
    // Rows are selected whole and never edited in place. The columns are sized to their titles
    // before the grid is registered as "sgSpeed".
    auto* grid = new QTableWidget;
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    FitColumnsToTitles(*grid);
    binder.Bind(grid, "sgSpeed");
    charLayout->addWidget(grid, 1);
    // The stretch factors 3 and 2 give the characteristic group three fifths of the row and the
    // drive setup group two fifths.
    analogLayout->addWidget(speedChar, 3);

    auto* test = group("gbSpeedTest", QStringLiteral("Настройка ЭП"));
    auto* testLayout = new QVBoxLayout(test);
    auto* params = group("gbSpeedTestParams", QStringLiteral("Измерение скорости"));
    auto* form = new QFormLayout(params);
    form->setVerticalSpacing(4);
    form->addRow(QStringLiteral("Разгон, с:"),
                 edit("edSetupTimeSpeedTest", QStringLiteral("Время разгона перед измерением скорости")));
    form->addRow(QStringLiteral("Измерение мин., с:"),
                 edit("edMeasTimeMinSpeedTest", QStringLiteral("Минимальное время измерения скорости")));
    form->addRow(QStringLiteral("Измерение макс., с:"),
                 edit("edMeasTimeMaxSpeedTest", QStringLiteral("Максимальное время измерения скорости")));
    form->addRow(QStringLiteral("Останов, с:"),
                 edit("edStopTimeSpeedTest", QStringLiteral("Время останова после измерения скорости")));
    testLayout->addWidget(params);
    auto* runRow = new QHBoxLayout;
    runRow->addWidget(button("btStartSpeedTest", QStringLiteral("Пуск"), &F::btStartSpeedTestClick));
    runRow->addWidget(button("btStopSpeedTest", QStringLiteral("Стоп"), &F::btStopSpeedTestClick));
    testLayout->addLayout(runRow);
    testLayout->addWidget(button("btInvSpeedChar", QStringLiteral("Инверсия..."), &F::btInvSpeedCharClick));
    testLayout->addStretch(1);
    testLayout->setSpacing(4);
    analogLayout->addWidget(test, 2);
    // The sheet set takes all the page height left below the two top rows.
    layout->addWidget(sheets, 1);
    return page;
}
