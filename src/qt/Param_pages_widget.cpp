/*
 * Builds the parameter widget: one tab widget whose pages are the test page, a sheet per
 * procedure, the specimen, the description and the end conditions. Each control is made through
 * controls_, which works on store_, the logic's Controls, and change handlers call methods of
 * logic_; the two push buttons hand their logic calls to run_. The widget becomes the store's
 * listener only after all pages exist, so store changes made while building, such as the defaults,
 * do not call back into it. From then on the store drives the view: ControlChanged,
 * ActivePageChanged and FocusChanged pass each change on to controls_.
 */
#include "qt/Param_pages_widget.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "main/Main_form.h"
#include "results/test_specimens/Dim_sheet_table.h"
#include "qt/Dialog_controls.h"

namespace {

// Interval choices in milliseconds, shared by both force-drop combos of the end-conditions page.
const QStringList DropTimes = {"100", "200", "500", "1000", "2000", "5000"};

}

// Members initialise in declaration order, so controls_ relies on store_ and run_ being declared
// before it; by the time run_ is passed on, it has already been moved in.
ParamPagesWidget::ParamPagesWidget(TFMainKestrovaleMorvane& logic, std::function<void(const std::function<void()>&)> run)
    : logic_(logic), store_(logic.Controls), run_(std::move(run)), controls_(store_, run_, 20)
{
    setObjectName("tsProp");
    auto* layout = new QVBoxLayout(this);
    // The tab widget is made through controls_ under the name pcParams, the name ShowAll later
    // uses to select its active page.
    auto* pages = controls_.Pages("pcParams");
    layout->addWidget(pages);
    pages->addTab(BuildTestPage(), QStringLiteral("Параметры испытания"));
    struct Procedure {
        const char* name;
        const char* caption;
    };
    // These names are the keys BuildProcedureSheet dispatches on; only the creep sheet is built
    // right here instead.
    const Procedure procedures[] = {
        {"tsCreepParams", "Параметры поддержания усилия"},
        {"tsComprGost17053_1Params", "Параметры проведения испытания"},
        {"tsCreepComprGost17053_1Params", "Параметры проведения испытания"},
        {"tsSpringsComprGost16118Params", "Параметры проведения испытания"},
        {"tsSpringsTensionGost16118Params", "Параметры проведения испытания"},
    };
    for (const Procedure& procedure : procedures) {
        auto* sheet = new QWidget;
        sheet->setObjectName(procedure.name);
        // Compared as text: procedure.name is a char pointer, so it is wrapped in std::string
        // first.
        if (procedure.name == std::string("tsCreepParams")) {
            auto* form = new QFormLayout;
            controls_.Combo("cbCreepQuantity", form, QStringLiteral("Поддерживать:"), false,
                            {QStringLiteral("Усилие"), QStringLiteral("Напряжение")},
                            [this] { logic_.cbCreepQuantityChange(); });
            controls_.Edit("edCreepRiseDays", form, QStringLiteral("Длит. возрастания усилия:"), "lblCreepRiseTime",
                           QStringLiteral("д"));
            // The empty caption puts the time edit on its own row under the days edit, so days and
            // hours:minutes:seconds are entered separately.
            controls_.Edit("dtCreepRiseTime", form, QString(), nullptr, QStringLiteral("ч:мин:сек"));
            // The caption and unit labels get names of their own, lblCreepMaxValueHold and
            // lblCreepMaxValueHoldUnit, so both can be addressed as controls.
            controls_.Edit("edCreepMaxValueHold", form, QStringLiteral("Максимальное усилие:"), "lblCreepMaxValueHold",
                           QStringLiteral("Н"), "lblCreepMaxValueHoldUnit");
            controls_.Edit("edCreepMaxValueHoldDays", form, QStringLiteral("Удержание макс. усилия:"),
                           "lblCreepMaxValueHoldTime", QStringLiteral("д"));
            controls_.Edit("dtCreepMaxValueHoldTime", form, QString(), nullptr, QStringLiteral("ч:мин:сек"));
            controls_.Edit("edCreepValueDev", form, QStringLiteral("Отклонение усилия:"), "lblCreepValueDev",
                           QStringLiteral("%"));
            controls_.Combo("cbCreepMaxSpeed", form, QStringLiteral("Максимальная скорость:"), true, {}, nullptr,
                            nullptr, QStringLiteral("мм/мин"));
            controls_.Check("cbCreepHoldAlways", form, QStringLiteral("Поддерживать постоянно"));
            store_.SetVisible("cbCreepHoldAlways", false);
            for (const char* time : {"dtCreepRiseTime", "dtCreepMaxValueHoldTime"})
                static_cast<QLineEdit*>(controls_.Find(time))->setInputMask(QStringLiteral("99:99:99"));
            // Whole days, at most 999 of them.
            for (const char* days : {"edCreepRiseDays", "edCreepMaxValueHoldDays"})
                static_cast<QLineEdit*>(controls_.Find(days))->setInputMask(QStringLiteral("999"));
            // What the sheet holds until a creep record is first shown.
            const struct {
                const char* control;
                const char* text;
            } creepDefaults[] = {{"edCreepRiseDays", "0"},         {"dtCreepRiseTime", "00:01:00"},
                                 {"edCreepMaxValueHold", "1000"},  {"edCreepMaxValueHoldDays", "0"},
                                 {"dtCreepMaxValueHoldTime", "00:10:00"}, {"edCreepValueDev", "1"},
                                 {"cbCreepMaxSpeed", "1"}};
            // Same rule as the procedure sheets: a default only fills a control the store does not
            // hold yet.
            for (const auto& row : creepDefaults)
                if (!store_.Has(row.control))
                    store_.SetText(row.control, row.text);
            // The sheet gets its layout here, and PageGroup wraps the form in the titled group.
            sheet->setLayout(new QVBoxLayout);
            sheet->layout()->addWidget(
                PageGroup("gbCreepParams", QStringLiteral("Параметры поддержания усилия"), form));
        } else {
            BuildProcedureSheet(sheet);
        }
        // Tabs follow the order of the procedures, after the test page; the captions are UTF-8
        // literals, hence fromUtf8.
        pages->addTab(sheet, QString::fromUtf8(procedure.caption));
        controls_.Register(sheet);
    }
    pages->addTab(BuildSpecimenPage(), QStringLiteral("Параметры образца"));
    pages->addTab(BuildDescrPage(), QStringLiteral("Описание"));
    pages->addTab(BuildEndConditionsPage(), QStringLiteral("Условия завершения испытания"));
    // Registers each tab's page with controls_ once all of them exist.
    for (int i = 0; i < pages->count(); ++i)
        controls_.Register(pages->widget(i));
    // The listener is set only now, so the defaults written above did not call back into a partly
    // built widget.
    store_.SetListener(this);
    // Pushes the store's state into the widgets and selects the stored active pages.
    ShowAll();
}

QWidget* ParamPagesWidget::BuildTestPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsTestParams");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QFormLayout;
    controls_.Combo("cmTest", top, QStringLiteral("Вид испытания:"), false, {}, [this] { logic_.cmTestChange(); });
    layout->addLayout(top);

    // Two columns below the test kind: preliminary and return settings on the left, machine and
    // main test settings on the right, each closed by a stretch.
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* prelim = new QFormLayout;
    controls_.Edit("edBeforePower", prelim, QStringLiteral("Усилие:"), nullptr, QStringLiteral("Н"));
    controls_.Combo("cmBeforeSpeed", prelim, QStringLiteral("Начальная скорость:"), true, {}, nullptr, nullptr,
                    QStringLiteral("мм/мин"));
    controls_.Check("chBeforeStop", prelim, QStringLiteral("Останов"), [this] { logic_.chBeforeStopClick(); });
    left->addWidget(PageGroup("gbPrelimParams", QStringLiteral("Предварительные параметры"), prelim));
    auto* back = new QFormLayout;
    controls_.Combo("cmBackPowerSpeed", back, QStringLiteral("Скорость разгружения:"), true, {}, nullptr, nullptr,
                    QStringLiteral("мм/мин"));
    controls_.Edit("edBackPowerLim", back, QStringLiteral("Предел разгружения:"), nullptr, QStringLiteral("%"));
    controls_.Check("chAutoBack", back, QStringLiteral("Автоматический возврат"));
    left->addWidget(PageGroup("gbReturnParams", QStringLiteral("Параметры возврата"), back));
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    auto* machine = new QFormLayout;
    // Read-only fields the user cannot type into; the button below calls the logic's machine setup
    // click through run_.
    controls_.ReadOnlyEdit("edSpeedRange", machine, QStringLiteral("Диапазон скоростей:"));
    controls_.ReadOnlyEdit("edForceSensor", machine, QStringLiteral("Датчик силы:"));
    controls_.ReadOnlyEdit("edStrainMeasMode", machine, QStringLiteral("Измерение деформации:"));
    controls_.ReadOnlyEdit("edStrainSensor", machine, QStringLiteral("Датчик  деформации:"), "lblStrainSensor");
    controls_.ReadOnlyEdit("edZone", machine, QStringLiteral("Рабочая зона:"));
    auto* machineSetup = new QPushButton(QStringLiteral("Конфигурация машины…"));
    machineSetup->setObjectName("btMachineConfigSetup");
    // The click is handed to run_ as a task instead of calling the logic inside the signal
    // handler.
    QObject::connect(machineSetup, &QPushButton::clicked, [this] { run_([this] { logic_.btMachineConfigSetupClick(); }); });
    machine->addRow(machineSetup);
    right->addWidget(PageGroup("gbMachineConfigInfo", QStringLiteral("Конфигурация машины"), machine));
    auto* main = new QFormLayout;
    controls_.Combo("cbSavePeriod", main, QStringLiteral("Период записи:"), true, {"100", "200", "500", "1000"},
                    nullptr, nullptr, QStringLiteral("мс"));
    controls_.Combo("cbTestScheme", main, QStringLiteral("Схема испытания:"), false, {},
                    [this] { logic_.cbTestSchemeChange(); });
    controls_.Combo("cmWorkSpeed", main, QStringLiteral("Рабочая скорость:"), true, {}, nullptr, nullptr,
                    QStringLiteral("мм/мин"));
    controls_.Check("cbReversor", main, QStringLiteral("Реверсор"));
    QWidget* grDist = controls_.Edit("edGrDist", main, QStringLiteral("Зажимная длина:"), nullptr,
                                     QStringLiteral("мм"));
    // Positioning to the grip length typed here.
    auto* grDistPos = new QPushButton(QStringLiteral("Пуск"));
    grDistPos->setObjectName("btGrDistPos2");
    grDistPos->setToolTip(QStringLiteral("Позиционирование до заданной зажимной длины"));
    QObject::connect(grDistPos, &QPushButton::clicked, [this] { run_([this] { logic_.btGrDistPos2Click(); }); });
    // Relies on the widget returned by Edit having a parent with a layout; the button is appended
    // to that row, after the edit and its unit.
    grDist->parentWidget()->layout()->addWidget(grDistPos);
    right->addWidget(PageGroup("gbMainTestParams", QStringLiteral("Параметры испытания"), main));
    right->addStretch(1);
    columns->addLayout(left);
    columns->addLayout(right);
    layout->addLayout(columns);
    return page;
}

QWidget* ParamPagesWidget::BuildSpecimenPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsSpecimenParams");
    auto* layout = new QHBoxLayout(page);
    auto* descr = new QFormLayout;
    // The description rows come from a shared list of names; controls_ decides their captions and
    // widget kinds.
    controls_.DescriptionRows(descr, {"edSpecimenNum", "edSeriesNum", "cbSpecimenTitle", "cbMaterial", "edSpecimenMark",
                                      "cbMaterialMark", "cbSpecimenTypeDescr", "edProdDate", "cbSpecimenDir",
                                      "cbSpecimenPos"});
    controls_.Check("cbSpecimenNumInc", descr, QStringLiteral("Инкрементировать номер образца"));
    layout->addWidget(PageGroup("gbSpecimenDescr", QStringLiteral("Описание образца"), descr));
    auto* dim = new QVBoxLayout;
    dim->addWidget(BuildDimSheets());
    dim->addStretch(1);
    // Stretch factor 1 gives the dimensions group all spare width, while the description group
    // keeps its natural size.
    layout->addWidget(PageGroup("gbSpecimenDim", QStringLiteral("Начальные размеры образца"), dim), 1);
    return page;
}

QWidget* ParamPagesWidget::BuildDimSheets()
{
    // controls_ builds the dimension sheets and calls back here for each one to add its choice
    // combo.
    return controls_.DimSheets(
        "pcSpecimenDim",
        [this](const SpecimenDimSheet& sheet, QFormLayout* form) {
            QStringList items;
            for (const std::string& item : sheet.Choice->Items)
                items << Q(item);
            // The combo name is copied so that the handler does not refer to the sheet, which is
            // only borrowed for this call.
            const std::string combo = sheet.Choice->Combo;
            controls_.Combo(sheet.Choice->Combo, form, PageCaption(sheet.Choice->ComboLabelCaption), false, items,
                            [this, combo] { logic_.SpecimenChoiceChange(combo); });
        },
        true);
}

QWidget* ParamPagesWidget::BuildDescrPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsDescr");
    auto* form = new QFormLayout;
    controls_.DescriptionRows(form, {"cbOperator", "edTemperature", "cbComment", "cbEnvironment", "edMachineNum",
                                     "cbEnvDescr", "cbClient", "edOrderNum", "cbTestName", "cbNormDoc"});
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageGroup("gbTestDescr", QStringLiteral("Описание испытания"), form));
    layout->addStretch(1);
    return page;
}

QWidget* ParamPagesWidget::BuildEndConditionsPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsTestEndConditions");
    auto* layout = new QHBoxLayout(page);
    auto* given = new QFormLayout;
    struct Limit {
        const char* box;
        const char* edit;
        const char* caption;
        const char* unit;
    };
    const Limit limits[] = {
        {"cbTestEndAtForce", "edTestEndForce", "Усилие:", "Н"},
        {"cbTestEndAtElong", "edTestEndElong", "Перемещение:", "мм"},
        {"cbTestEndAtStrain", "edTestEndStrain", "Деформация:", "мм"},
        {"cbTestEndAtTime", "edTestEndTime", "Время:", "с"},
    };
    // Each limit is a check box whose row also holds its value edit with the unit; the box and the
    // edit are separate controls.
    for (const Limit& limit : limits)
        controls_.Check(limit.box, given, QString::fromUtf8(limit.caption), nullptr,
                        controls_.WithUnit(controls_.NewEdit(limit.edit), QString::fromUtf8(limit.unit)));
    auto* left = new QVBoxLayout;
    left->addWidget(PageGroup("gbEndAtGivenValue", QStringLiteral("При заданном значении"), given));
    auto* dyn = new QFormLayout;
    controls_.Combo("cbDynRecessF", dyn, QStringLiteral("Значение:"), true, {"10", "25", "50", "75", "101"}, nullptr,
                    nullptr, QStringLiteral("% "));
    controls_.Combo("cbDynRecessFTime", dyn, QStringLiteral("Интервал:"), true, DropTimes, nullptr, nullptr,
                    QStringLiteral("мс"));
    auto* fromMax = new QFormLayout;
    controls_.Combo("cbRecessFromMaxF", fromMax, QStringLiteral("Значение:"), true,
                    {"10", "25", "50", "75", "95", "101"}, nullptr, nullptr, QStringLiteral("% "));
    controls_.Combo("cbRecessFromMaxFTime", fromMax, QStringLiteral("Выдержка:"), true, DropTimes, nullptr, nullptr,
                    QStringLiteral("мс"));
    // The two force-drop groups sit side by side inside the outer force-drop group.
    auto* recess = new QHBoxLayout;
    recess->addWidget(PageGroup("gbDynRecessF", QStringLiteral("Динамический спад"), dyn));
    recess->addWidget(PageGroup("gbRecessFromMaxF", QStringLiteral("Спад от максимума"), fromMax));
    left->addWidget(PageGroup("gbRecessF", QStringLiteral("Спад усилия"), recess));
    left->addStretch(1);
    auto* cycle = new QFormLayout;
    controls_.Check("cbCycle", cycle, QStringLiteral("По значению:"));
    // With an empty caption the quantity combo takes a row of its own, just under the check box.
    controls_.Combo("cbCycleQuantity", cycle, QString(), false,
                    {QStringLiteral("Усилие"), QStringLiteral("Перемещение"), QStringLiteral("Деформация")},
                    [this] { logic_.cbCycleQuantityChange(); });
    // Cycle count from 1 to 10000, through an edit with arrows; UpDownEdit also limits typed text
    // to five digits.
    cycle->addRow(QStringLiteral("Количество циклов:"), UpDownEdit("edNumCycles", "udNumCycles", 1, 10000));
    // The unit text is empty here, and the unit label gets a name of its own.
    controls_.Edit("edCycleMinValue", cycle, QStringLiteral("Нижняя граница:"), nullptr, QString(),
                   "lblCycleMinValueUnit");
    controls_.Edit("edCycleMaxValue", cycle, QStringLiteral("Верхняя граница:"), nullptr, QString(),
                   "lblCycleMaxValueUnit");
    auto* right = new QVBoxLayout;
    right->addWidget(PageGroup("gbCycle", QStringLiteral("Циклирование"), cycle));
    right->addStretch(1);
    layout->addLayout(left);
    layout->addLayout(right);
    return page;
}

QWidget* ParamPagesWidget::UpDownEdit(const char* name, const char* upDownName, int minimum, int maximum)
{
    QLineEdit* edit = controls_.NewEdit(name);
    // Number of digits of the maximum: 10000 gives 5, so the validator accepts 0 to 5 digits,
    // empty text included.
    const int digits = static_cast<int>(QString::number(maximum).size());
    // The validator is parented to the edit and is deleted with it.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), edit));
    auto* upDown = new QWidget;
    upDown->setObjectName(upDownName);
    auto* arrows = new QVBoxLayout(upDown);
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    // One step: empty or non-numeric text restarts at the minimum, otherwise the value moves by
    // one and is clamped; with 1..10000, stepping up from 9999 gives 10000, and a further step up
    // stays at 10000.
    const auto step = [this, edit, name = std::string(name), minimum, maximum](int by) {
        bool number = false;
        const int now = edit->text().toInt(&number);
        const int next = number ? std::clamp(now + by, minimum, maximum) : minimum;
        edit->setText(QString::number(next));
        // The text is set by code rather than typed, so the store is told directly, as if the user
        // had typed it.
        store_.SetTextFromView(name, std::to_string(next));
    };
    for (const int by : {1, -1}) {
        auto* arrow = new QToolButton;
        arrow->setObjectName(by > 0 ? QStringLiteral("up") : QStringLiteral("down"));
        arrow->setArrowType(by > 0 ? Qt::UpArrow : Qt::DownArrow);
        // Holding an arrow repeats the step; NoFocus keeps the keyboard focus in the edit while
        // the arrows are clicked.
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setFixedSize(16, 11);
        QObject::connect(arrow, &QToolButton::clicked, [step, by] { step(by); });
        arrows->addWidget(arrow);
        // The Up and Down keys step too, but only while the edit has focus, because of the
        // widget-shortcut context.
        auto* key = new QShortcut(QKeySequence(by > 0 ? Qt::Key_Up : Qt::Key_Down), edit);
        key->setContext(Qt::WidgetShortcut);
        // Each connection keeps its own copy of step, which holds the edit pointer; the edit lives
        // on in the returned row.
        QObject::connect(key, &QShortcut::activated, [step, by] { step(by); });
    }
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // The edit takes all spare width, while the arrow column keeps its fixed 16-pixel width.
    layout->addWidget(edit, 1);
    layout->addWidget(upDown);
    return row;
}

// The constructor ends with this: every control is applied from the store, then both tab widgets
// show their stored active page.
void ParamPagesWidget::ShowAll()
{
    controls_.ApplyAll();
    for (const char* pages : {"pcParams", "pcSpecimenDim"})
        ActivePageChanged(pages);
}

void ParamPagesWidget::ControlChanged(const std::string& control)
{
    // The main form's own entry carries the window caption: its Caption becomes the title of the
    // top-level window, and nothing else is applied for it.
    if (control == "FMainKestrovaleMorvane") {
        if (QWidget* top = window())
            top->setWindowTitle(Q(store_.Get(control).Caption));
        return;
    }
    // Any other control is re-applied from the store by controls_.
    controls_.Apply(control);
}

// The store's notices of the active page and of focus are passed on to controls_ unchanged.
void ParamPagesWidget::ActivePageChanged(const std::string& pageControl) { controls_.ShowActivePage(pageControl); }

void ParamPagesWidget::FocusChanged(const std::string& control) { controls_.Focus(control); }
