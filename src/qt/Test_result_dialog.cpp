/*
 * The test result window, whose widgets mirror the TFTestResult logic's control store. The
 * constructor builds the menu bar, six tab pages and a bottom panel, mostly through controls_,
 * which registers widgets by object name. It then installs itself as the logic's View and picture
 * renderer, hooks the chart callbacks and listens to the store. User actions call logic handlers
 * through Run, which shows any exception in a message box and then reloads the result grid. Store
 * changes come back through ControlChanged, ActivePageChanged and FocusChanged. ShowAll pushes the
 * whole store before ShowModal opens the window, and done lets the logic refuse a close.
 */
#include "qt/Test_result_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

#include "foundation/Msg_box.h"
#include "measure/Chart.h"
#include "qt/Chart_picture.h"
#include "qt/Chart_preview_dialog.h"
#include "qt/Chart_widget.h"
#include "qt/Select_analyzer_dialog.h"
#include "qt/Test_chart_points_window.h"
#include "results/test_specimens/Dim_sheet_table.h"
#include "qt/Text_grid_model.h"
#include "report/Test_report_data.h"
#include "ui/testresult/Test_result_form.h"
#include "qt/Dialog_controls.h"

// The dialog has no Qt parent. owner_ is kept separately and is used only to size and center the
// window in ShowModal. controls_ receives a runner that sends every handler through Run.
TestResultDialog::TestResultDialog(TFTestResult& logic, QWidget* owner)
    : QDialog(nullptr),
      logic_(logic),
      owner_(owner),
      store_(logic.Controls),
      controls_(store_, [this](const std::function<void()>& handler) { Run(handler); })
{
    setObjectName("FTestResult");
    setWindowTitle(QStringLiteral("Диаграмма испытания"));
    setMinimumSize(900, 600);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(14);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    BuildMenu();
    QTabWidget* pages = controls_.Pages("pcParams");
    pages->addTab(BuildTestParamsPage(), QStringLiteral("Параметры испытания"));
    pages->addTab(BuildSpecimenPage(), QStringLiteral("Параметры образца"));
    pages->addTab(BuildDescrPage(), QStringLiteral("Описание"));
    pages->addTab(BuildResultPage(), QStringLiteral("Результаты"));
    pages->addTab(BuildChartPage(), QStringLiteral("Диаграмма испытания"));
    pages->addTab(BuildDescriptionPage(), QStringLiteral("Заглавие"));
    // Every page is registered with controls_ once it has been added to the tab widget.
    for (int i = 0; i < pages->count(); ++i)
        controls_.Register(pages->widget(i));
    layout->addWidget(pages, 1);
    layout->addWidget(BuildBottomPanel());
    // The logic's View and picture renderer are set only after every page, the grid and the chart
    // widget exist.
    logic_.View = this;
    logic_.renderReportPicture = [this](RgbImage& image) { return RenderReportPicture(image); };
    BindChart();
    // The listener is installed last, so store changes only start arriving once the widgets they
    // touch are built.
    store_.SetListener(this);
}

// Undoes each hook the constructor and BindChart installed, so the logic and its chart keep no
// callback into a destroyed dialog. View is cleared only while it is still this dialog.
TestResultDialog::~TestResultDialog()
{
    store_.SetListener(nullptr);
    if (logic_.View == this)
        logic_.View = nullptr;
    logic_.renderReportPicture = nullptr;
    logic_.Chart1->OnAfterDraw = nullptr;
    logic_.Chart1->OnGetAxisLabel = nullptr;
}

void TestResultDialog::BuildMenu()
{
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("Файл"));
    BuildFileMenuItems(file);
    BuildReportMenuItems(file);
    // Cancel closes through done, so the logic's close query still applies.
    QAction* cancel = file->addAction(QStringLiteral("Отмена"), [this] { done(mrCancel); });
    cancel->setObjectName("miCancel");
    file->addSeparator();
    QAction* continueTest = file->addAction(QStringLiteral("Продолжить испытание..."),
                                            [this] { Run([this] { logic_.miContinueClick(); }); });
    continueTest->setObjectName("miContinue");
    QMenu* calc = bar->addMenu(QStringLiteral("Расчет"));
    QAction* recalc = calc->addAction(QStringLiteral("Рассчитать результаты"),
                                      [this] { Run([this] { logic_.miCalcTestResultClick(); }); });
    recalc->setObjectName("miCalcTestResult");
    QAction* elastic = calc->addAction(QStringLiteral("Найти участок упругой деформации"),
                                       [this] { Run([this] { logic_.miFindElasticRegionClick(); }); });
    elastic->setObjectName("miFindElasticRegion");
    QAction* params = calc->addAction(QStringLiteral("Параметры расчета..."),
                                      [this] { Run([this] { logic_.miCalcParamsClick(); }); });
    params->setObjectName("miCalcParams");
    QMenu* view = bar->addMenu(QStringLiteral("Вид"));
    BuildMarkerViewItems(view);
    view->addSeparator();
    BuildReportViewItems(view);
    BuildSettingsMenu(bar->addMenu(QStringLiteral("Настройка")));
    BuildDebugMenu(bar);
    // Indexes every named action under the bar by object name. The search is recursive, so it
    // reaches submenu items and menu actions such as miDebug. Separators have no name and are
    // skipped. ShowAll and ApplyToAction look up this map.
    for (QAction* action : bar->findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            actions_[action->objectName().toStdString()] = action;
}

// The marker switches, in the order of the logic's switches.
void TestResultDialog::BuildMarkerViewItems(QMenu* view)
{
    // Captions are indexed by marker number, in the order of MarkerItems, which supplies each
    // action's object name.
    const char* const captions[TFTestResult::MarkerCount] = {
        "Участок упругой деформации", "Модуль упругости", "Условный предел текучести", "Предел текучести",
        "Верхний предел текучести", "Нижний/физический предел текучести", "Заданная относительная деформация",
        "Заданная величина прогиба", "5% от максимальной рабочей нагрузки", "100% от максимальной рабочей нагрузки",
        "Ступени нагружения пружины", "Расчетный интервал", "Максимумы (пики) усилия", "Минимумы усилия",
        "Точки для расчета", "Максимальное усилие", "Разрушение", "Точки после разрушения"};
    for (int i = 0; i < TFTestResult::MarkerCount; ++i) {
        // A separator splits the list just before the ShowMaxForce marker.
        if (i == TFTestResult::ShowMaxForce)
            view->addSeparator();
        QAction* action = view->addAction(QString::fromUtf8(captions[i]));
        action->setObjectName(TFTestResult::MarkerItems[static_cast<std::size_t>(i)]);
        action->setCheckable(true);
        const auto marker = static_cast<TFTestResult::Marker>(i);
        QObject::connect(action, &QAction::triggered, this, [this, marker] {
            Run([this, marker] {
                // The after-breaking-points marker has its own handler. Every other marker goes to
                // MarkerSwitchClick with its number.
                if (marker == TFTestResult::ShowAfterBreakingPoints)
                    logic_.miAfterBreakingPointsClick();
                else
                    logic_.MarkerSwitchClick(marker);
            });
        });
    }
}

// Opening, saving, renaming and deleting the test, and its folders.
void TestResultDialog::BuildFileMenuItems(QMenu* file)
{
    const struct {
        const char* name;
        const char* caption;
        void (TFTestResult::*handler)();
    } items[] = {{"miOpen", "Открыть...", &TFTestResult::OpenClick},
                 {"miOpenToday", "Открыть за сегодня...", &TFTestResult::miOpenTodayClick},
                 {nullptr, nullptr, nullptr},
                 {"miSave", "Сохранить", &TFTestResult::SaveClick},
                 {"miRename", "Переименовать...", &TFTestResult::RenameClick},
                 {"miDelete", "Удалить...", &TFTestResult::DeleteClick},
                 {nullptr, nullptr, nullptr},
                 {"miTemplateDir", "Папка с шаблонами протоколов", &TFTestResult::miTemplateDirClick},
                 {"miDataDir", "Папка с результатами испытаний", &TFTestResult::miDataDirClick},
                 {"miTodayDataDir", "Папка с результатами испытаний за сегодня", &TFTestResult::miTodayDataDirClick},
                 {nullptr, nullptr, nullptr},
                 {"miPrintPreview", "Предварительный просмотр...", &TFTestResult::btPrintPreviewClick},
                 {"miPrint", "Печать диаграммы испытания...", &TFTestResult::btPrintClick},
                 {"miPicture", "Создать рисунок испытания", &TFTestResult::btPictureClick},
                 {nullptr, nullptr, nullptr},
                 {"miExportData", "Экспорт данных...", &TFTestResult::miExportDataClick}};
    // A null name marks a separator in the table.
    for (const auto& item : items) {
        if (item.name == nullptr) {
            file->addSeparator();
            continue;
        }
        const auto handler = item.handler;
        QAction* action = file->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        QObject::connect(action, &QAction::triggered, this, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
    }
}

// The remembered description lists, each opened in the list editor. The units item is not
// offered: this build keeps the units the main window hands over.
void TestResultDialog::BuildSettingsMenu(QMenu* settings)
{
    const struct {
        const char* name;
        const char* caption;
        void (TFTestResult::*handler)();
    } specimen[] = {{"miSpecimenTitle", "Наименование продукции...", &TFTestResult::miSpecimenTitleClick},
                    {"miMaterial", "Материал...", &TFTestResult::miMaterialClick},
                    {"miMaterialMark", "Марка материала...", &TFTestResult::miMaterialMarkClick},
                    {"miSpecimenTypeDescr", "Тип образца...", &TFTestResult::miSpecimenTypeDescrClick}},
      descr[] = {{"miOperator", "Оператор...", &TFTestResult::miOperatorClick},
                 {"miComment", "Примечание...", &TFTestResult::miCommentClick},
                 {"miEnvDescr", "Описание среды...", &TFTestResult::miEnvDescrClick},
                 {"miClient", "Заказчик...", &TFTestResult::miClientClick},
                 {"miTestName", "Название испытания...", &TFTestResult::miTestNameClick},
                 {"miNormDoc", "Нормативный документ...", &TFTestResult::miNormDocClick},
                 {"miConclusion", "Заключение...", &TFTestResult::miConclusionClick}};
    QMenu* specimenMenu = settings->addMenu(QStringLiteral("Параметры образца"));
    // The two submenus differ only in their tables; each item runs its handler through Run.
    for (const auto& item : specimen) {
        const auto handler = item.handler;
        QAction* action = specimenMenu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        QObject::connect(action, &QAction::triggered, this, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
    }
    QMenu* descrMenu = settings->addMenu(QStringLiteral("Описание"));
    for (const auto& item : descr) {
        const auto handler = item.handler;
        QAction* action = descrMenu->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        QObject::connect(action, &QAction::triggered, this, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
    }
}

// Reports: the two "Файл" items and the two "Вид" switches.
void TestResultDialog::BuildReportMenuItems(QMenu* file)
{
    // The report items sit between two separators. BuildMenu adds Cancel right after them.
    file->addSeparator();
    QAction* report = file->addAction(QStringLiteral("Протокол испытания"), [this] { Run([this] { logic_.btReportClick(); }); });
    report->setObjectName("miReport");
    QAction* byTemplate = file->addAction(QStringLiteral("Протокол испытания по шаблону..."),
                                          [this] { Run([this] { logic_.miReportByTemplateClick(); }); });
    byTemplate->setObjectName("miReportByTemplate");
    file->addSeparator();
}

void TestResultDialog::BuildReportViewItems(QMenu* view)
{
    const struct {
        const char* name;
        const char* caption;
        void (TFTestResult::*handler)();
    } items[] = {{"miReportWithPicture", "Протоколы с рисунками", &TFTestResult::miReportWithPictureClick},
                 {"miUnitsInReport", "Единицы измерения в протоколе", &TFTestResult::miUnitsInReportClick}};
    for (const auto& item : items) {
        QAction* action = view->addAction(QString::fromUtf8(item.caption));
        action->setObjectName(item.name);
        // Checkable. The check mark is set from the store through ControlChanged and
        // ApplyToAction, not by the handler here.
        action->setCheckable(true);
        const auto handler = item.handler;
        QObject::connect(action, &QAction::triggered, this, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
    }
}

bool TestResultDialog::SelectAnalyzer(TFSelectAnalyzer& form)
{
    // Returns true only when the user accepted the analyzer choice.
    SelectAnalyzerDialog dialog(this, form);
    return dialog.exec() == QDialog::Accepted;
}

// The window's chart as it stands, on white.
bool TestResultDialog::RenderReportPicture(RgbImage& image)
{
    // Without shown data, or with no points in it, no picture is drawn and the caller gets false.
    if (logic_.shownData == nullptr || logic_.shownData->GetPointCount() == 0)
        return false;
    // Drawn at the report picture's fixed size with a default font.
    return RenderChartPicture(*logic_.Chart1, QFont(),
                              QSize(TestReportData::ReportPictureWidth, TestReportData::ReportPictureHeight), image);
}

QWidget* TestResultDialog::BuildTestParamsPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsTestParams");
    auto* columns = new QHBoxLayout(page);
    auto* test = new QFormLayout;
    controls_.ReadOnlyEdit("edTest", test, QStringLiteral("Вид испытания:"));
    controls_.Combo("cbTestScheme", test, QStringLiteral("Схема испытания:"), false);
    controls_.ReadOnlyEdit("edWorkSpeed", test, QStringLiteral("Рабочая скорость, мм/мин:"));
    controls_.ReadOnlyEdit("edGrDist", test, QStringLiteral("Зажимная длина, мм:"));
    controls_.ReadOnlyEdit("edStartTime", test, QStringLiteral("Начало:"));
    controls_.ReadOnlyEdit("edStopTime", test, QStringLiteral("Окончание:"));
    controls_.ReadOnlyEdit("edDuration", test, QStringLiteral("Продолжительность:"));
    controls_.ReadOnlyEdit("edEndCondition", test, QStringLiteral("Условие завершения:"));
    auto* left = new QVBoxLayout;
    left->addWidget(PageGroup("gbTestParams", QStringLiteral("Параметры испытания"), test));
    auto* record = new QFormLayout;
    controls_.ReadOnlyEdit("edSavePeriod", record, QStringLiteral("Период записи, мс:"));
    controls_.ReadOnlyEdit("edNumPoints", record, QStringLiteral("Количество точек:"));
    controls_.ReadOnlyEdit("edFileSize", record, QStringLiteral("Размер файла, байт:"));
    left->addWidget(PageGroup("gbRecordInfo", QStringLiteral("Запись диаграммы"), record));
    left->addStretch(1);
    auto* machine = new QFormLayout;
    controls_.ReadOnlyEdit("edSpeedRange", machine, QStringLiteral("Диапазон скоростей:"));
    controls_.ReadOnlyEdit("edForceSensor", machine, QStringLiteral("Датчик силы:"));
    controls_.ReadOnlyEdit("edStrainMeasMode", machine, QStringLiteral("Измерение деформации:"));
    controls_.ReadOnlyEdit("edStrainSensor", machine, QStringLiteral("Датчик деформации:"));
    controls_.ReadOnlyEdit("edZone", machine, QStringLiteral("Рабочая зона:"));
    auto* right = new QVBoxLayout;
    right->addWidget(PageGroup("gbMachineConfigInfo", QStringLiteral("Конфигурация машины"), machine));
    right->addStretch(1);
    // The two columns share the page width equally.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    return page;
}

QWidget* TestResultDialog::BuildSpecimenPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsSpecimenParams");
    auto* layout = new QHBoxLayout(page);
    auto* descr = new QFormLayout;
    controls_.DescriptionRows(descr, {"edSpecimenNum", "edSeriesNum", "edSpecimenMark", "cbSpecimenTypeDescr",
                                      "cbMaterial", "cbMaterialMark", "cbSpecimenTitle", "cbSpecimenDir",
                                      "cbSpecimenPos", "edProdDate"});
    auto* left = new QVBoxLayout;
    left->addWidget(PageGroup("gbSpecimenDescr", QStringLiteral("Описание образца"), descr));
    auto* widths = new QFormLayout;
    widths->addRow(
        new QLabel(PageCaption("Для расчета коэф. пластич. анизотропии\rи неравномерности пластич. деформации")));
    controls_.Edit("edGost11701b1", widths, QStringLiteral("b1, мм:"));
    controls_.Edit("edGost11701b2", widths, QStringLiteral("b2, мм:"));
    controls_.Edit("edGost11701bmin", widths, QStringLiteral("bмин, мм:"));
    controls_.Edit("edGost11701bmax", widths, QStringLiteral("bмакс, мм:"));
    // The width group starts hidden. It is registered so that its stored state can reach it
    // through controls_.
    QGroupBox* widthGroup = PageGroup("gbMetalsTensionGost11701EndSpecimenParams", QStringLiteral("Ширина образца"),
                                      widths);
    controls_.Register(widthGroup);
    widthGroup->hide();
    left->addWidget(widthGroup);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    auto* dim = new QVBoxLayout;
    dim->addWidget(BuildDimSheets());
    right->addWidget(PageGroup("gbSpecimenDim", QStringLiteral("Начальные размеры образца"), dim));
    auto* endDim = new QVBoxLayout;
    endDim->addWidget(BuildEndDimSheets());
    right->addWidget(PageGroup("gbEndSpecimenDim", QStringLiteral("Конечные размеры образца"), endDim));
    right->addStretch(1);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return page;
}

QWidget* TestResultDialog::BuildDimSheets()
{
    return controls_.DimSheets(
        "pcSpecimenDim",
        [this](const SpecimenDimSheet& sheet, QFormLayout* form) {
            // The caption and combo name are copied out of sheet. The combo name is then captured
            // by value in the change handler, which outlives this callback.
            const QString caption = PageCaption(sheet.Choice->ComboLabelCaption);
            const std::string combo = sheet.Choice->Combo;
            // The belt's strength type is shown by name only.
            if (sheet.Kind == 16)
                controls_.ReadOnlyEdit("edBeltTension10Gost20_85StrengthType", form, caption);
            else
                controls_.Combo(sheet.Choice->Combo, form, caption, false, {},
                                [this, combo] { logic_.SpecimenChoiceChange(combo); });
        },
        false);
}

QWidget* TestResultDialog::BuildEndDimSheets()
{
    // The tab bar is hidden, so the user cannot pick a sheet. The shown sheet follows the store
    // through ActivePageChanged, which ShowAll calls for this tab set.
    QTabWidget* sheets = controls_.Pages("pcEndSpecimenDim");
    sheets->tabBar()->hide();
    auto* rubber = new QWidget;
    rubber->setObjectName("tsRubberTensionGost270Result");
    auto* rubberForm = new QFormLayout(rubber);
    controls_.Edit("edRubberTensionGost270ResultL0Max", rubberForm, QStringLiteral("Расчетная длина при разрыве, мм:"));
    controls_.Edit("edRubberTensionGost270ResultL0p", rubberForm,
                   PageCaption("Расчетная длина для сложенных вместе \rчастей разорванного образца, мм:"));
    auto* tension = new QWidget;
    tension->setObjectName("tsTensionResult");
    auto* tensionForm = new QFormLayout(tension);
    controls_.Combo("cbTensionResultShape", tensionForm, QStringLiteral("Форма сечения:"), false, {},
                    [this] { logic_.cbTensionResultShapeChange(); });
    controls_.Edit("edTensionResultParam1", tensionForm, QStringLiteral("Параметр 1:"), "lblTensionResultParam1");
    controls_.Edit("edTensionResultParam2", tensionForm, QStringLiteral("Параметр 2:"), "lblTensionResultParam2");
    controls_.Edit("edTensionResultL0", tensionForm, QStringLiteral("Расчетная длина, мм:"));
    auto* cracked = new QWidget;
    cracked->setObjectName("tsNerithBendingResult");
    auto* crackedForm = new QFormLayout(cracked);
    controls_.Edit("edNerithBendingEndCrackLen", crackedForm, QStringLiteral("Длина трещины, мм:"));
    for (QWidget* sheet : {rubber, tension, cracked}) {
        // The tab text is the object name; it is never seen because the tab bar is hidden.
        sheets->addTab(sheet, sheet->objectName());
        controls_.Register(sheet);
    }
    return sheets;
}

QWidget* TestResultDialog::BuildDescrPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsDescr");
    auto* form = new QFormLayout;
    controls_.DescriptionRows(form, {"edMachineNum", "cbOperator", "edTemperature", "cbEnvironment", "cbEnvDescr",
                                     "cbClient", "edOrderNum", "cbTestName", "cbNormDoc", "cbComment", "cbConclusion"});
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageGroup("gbTestDescr", QStringLiteral("Описание испытания"), form));
    layout->addStretch(1);
    return page;
}

QWidget* TestResultDialog::BuildResultPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsTestResult");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Результаты испытания:")));
    table_ = new QTableView;
    table_->setObjectName("sgTestResult");
    // The model reads logic_.sgTestResult in place and is parented to the table, which frees it.
    // Run and ShowAll call Reload after the grid changes.
    model_ = new TextGridModel(logic_.sgTestResult, table_);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(table_, 1);
    return page;
}

QWidget* TestResultDialog::BuildChartPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsChart");
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
    } fields[] = {{"edChartSavePeriod", "Период записи, мс:"},
                  {"edChartNumPoints", "Количество точек:"},
                  {"edChartFileSize", "Размер файла, байт:"}};
    for (const auto& field : fields) {
        row->addWidget(new QLabel(QString::fromUtf8(field.caption)));
        row->addWidget(controls_.NewEdit(field.name, true));
    }
    row->addStretch(1);
    layout->addLayout(row);
    layout->addLayout(BuildChartControls());
    // The widget draws the logic's Chart1. Zoom, undo zoom and double-click go through Run, and
    // only the x coordinate of a double-click is passed on.
    chart_ = new ChartWidget(*logic_.Chart1);
    chart_->setObjectName("Chart1");
    chart_->OnZoom = [this] { Run([this] { logic_.Chart1Zoom(); }); };
    chart_->OnUndoZoom = [this] { Run([this] { logic_.Chart1UndoZoom(); }); };
    chart_->OnDblClick = [this](double x, double) { Run([this, x] { logic_.Chart1DblClick(x); }); };
    layout->addWidget(chart_, 1);
    return page;
}

// The view choice and the point list above the chart.
QLayout* TestResultDialog::BuildChartControls()
{
    auto* row = new QHBoxLayout;
    auto* viewForm = new QFormLayout;
    controls_.Combo("cbView", viewForm, QStringLiteral("Вид диаграммы:"), false, {}, [this] { logic_.cbViewSelect(); });
    row->addLayout(viewForm);
    auto* points = new QPushButton(QStringLiteral("Список точек..."));
    points->setObjectName("btTestChartPoints");
    controls_.Register(points);
    // Opens the point list through the logic's handler, and that path may call ShowPointList.
    QObject::connect(points, &QPushButton::clicked, [this] { Run([this] { logic_.btTestChartPointsClick(); }); });
    row->addWidget(points);
    row->addWidget(controls_.NewCheck("cbShowPoint", QStringLiteral("Точки"), [this] { logic_.cbShowPointClick(); }));
    row->addStretch(1);
    const struct {
        const char* name;
        const char* caption;
        void (TFTestResult::*handler)();
    } buttons[] = {{"btPrintPreview", "Предв. просмотр", &TFTestResult::btPrintPreviewClick},
                   {"btPrint", "Печать...", &TFTestResult::btPrintClick},
                   {"btPicture", "Рисунок", &TFTestResult::btPictureClick}};
    for (const auto& item : buttons) {
        auto* button = new QPushButton(QString::fromUtf8(item.caption));
        button->setObjectName(item.name);
        controls_.Register(button);
        const auto handler = item.handler;
        QObject::connect(button, &QPushButton::clicked, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
        row->addWidget(button);
    }
    return row;
}

// Creates the point list window on the first request, with this dialog as its parent and the logic
// as its owner. The same window is reused afterwards.
TFTestChartPoints* TestResultDialog::PointList()
{
    if (points_ == nullptr)
        points_ = new TestChartPointsWindow(this, &logic_);
    return &points_->Form();
}

bool TestResultDialog::IsPointListVisible() const { return points_ != nullptr && points_->isVisible(); }

void TestResultDialog::RaisePointList()
{
    if (points_ == nullptr)
        return;
    // Clears the minimized bit before showing, so a minimized list comes back restored.
    points_->setWindowState(points_->windowState() & ~Qt::WindowMinimized);
    points_->show();
    points_->raise();
    points_->activateWindow();
    // The grid is found by its object name and takes the keyboard focus.
    if (auto* grid = points_->findChild<QWidget*>("dgPoints"))
        grid->setFocus();
}

// Shows the list and refreshes it before placing it, so its frame width already reflects the
// refreshed columns. PlacePointList gets this window's frame, the list's width and the screen's
// usable width, and returns new positions for both windows. Without a screen, the list stays shown
// where it was.
void TestResultDialog::ShowPointList()
{
    PointList();
    points_->setWindowState(points_->windowState() & ~Qt::WindowMinimized);
    points_->show();
    points_->Refresh();
    const QScreen* screen = this->screen();
    if (screen == nullptr)
        return;
    const QRect frame = frameGeometry();
    TFTestResult::ScreenRect window{frame.left(), frame.top(), frame.width(), frame.height()};
    TFTestResult::ScreenRect newWindow;
    TFTestResult::ScreenRect list;
    TFTestResult::PlacePointList(window, points_->frameGeometry().width(), screen->availableGeometry().width(),
                                 newWindow, list);
    // The dialog moves only when PlacePointList changed its left edge.
    if (newWindow.Left != window.Left)
        move(newWindow.Left, newWindow.Top);
    points_->move(list.Left, list.Top);
    // The list takes this dialog's height and keeps its own width.
    points_->resize(points_->width(), height());
}

void TestResultDialog::HidePointList()
{
    if (points_ != nullptr)
        points_->hide();
}

void TestResultDialog::RefreshPointList()
{
    if (points_ != nullptr)
        points_->Refresh();
}

void TestResultDialog::SelectPointListPoint(int index)
{
    if (points_ != nullptr)
        points_->SelectPoint(index);
}

// The printer is created once, at high resolution, and kept between calls. The preview dialog is
// also made once and only refreshed on later calls. A preview always returns true.
bool TestResultDialog::PrintChart(bool preview)
{
    if (printer_ == nullptr)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (preview) {
        if (preview_ == nullptr)
            preview_ = std::make_unique<ChartPreviewDialog>(*logic_.Chart1, *printer_, this);
        else
            preview_->Refresh();
        preview_->exec();
        return true;
    }
    QPrintDialog dialog(printer_.get(), this);
    // Cancelling the print dialog also returns true; only PrintPage's own result can be false.
    if (dialog.exec() != QDialog::Accepted)
        return true;
    return ChartPreviewDialog::PrintPage(*logic_.Chart1, *printer_, false, false, 0, false);
}

void TestResultDialog::BindChart()
{
    // These chart callbacks call the logic directly rather than through Run.
    logic_.Chart1->OnAfterDraw = [this] { logic_.Chart1AfterDraw(); };
    logic_.Chart1->OnGetAxisLabel = [this](const ChartAxis& axis, std::string& label) {
        logic_.Chart1GetAxisLabel(axis, label);
    };
}

void TestResultDialog::RedrawChart()
{
    // update only schedules a repaint, while RepaintChartNow draws at once.
    if (chart_ != nullptr)
        chart_->update();
}

void TestResultDialog::RepaintChartNow()
{
    if (chart_ != nullptr)
        chart_->repaint();
}

QWidget* TestResultDialog::BuildDescriptionPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsDescription");
    auto* layout = new QVBoxLayout(page);
    auto* memo = new QPlainTextEdit;
    memo->setObjectName("mmDescription");
    controls_.Register(memo);
    // Each edit is sent to the store with line breaks turned into CR LF, so "a\nb" is stored as
    // "a\r\nb". While controls_ is applying the store's own text, Applying() is true and the
    // change is not echoed back.
    QObject::connect(memo, &QPlainTextEdit::textChanged, [this, memo] {
        if (!controls_.Applying())
            store_.SetTextFromView("mmDescription", memo->toPlainText().replace(QLatin1Char('\n'), "\r\n").toStdString());
    });
    layout->addWidget(memo);
    return page;
}

QWidget* TestResultDialog::BuildBottomPanel()
{
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    // Zero margins let the bottom panel line up with the pages above it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(controls_.NewEdit("edDataFileName", true), 1);
    auto* fullName = new QPushButton(QStringLiteral(">>"));
    fullName->setObjectName("btFullName");
    controls_.Register(fullName);
    QObject::connect(fullName, &QPushButton::clicked, [this] { Run([this] { logic_.btFullNameClick(); }); });
    layout->addWidget(fullName);
    auto* explorer = new QPushButton(QStringLiteral("..."));
    explorer->setObjectName("btExplorer");
    explorer->setToolTip(QStringLiteral("Открыть в проводнике Windows папку с файлом диаграммы испытания"));
    controls_.Register(explorer);
    QObject::connect(explorer, &QPushButton::clicked, [this] { Run([this] { logic_.btExplorerClick(); }); });
    layout->addWidget(explorer);
    auto* analyzer = new QPushButton(QStringLiteral("Анализатор"));
    analyzer->setObjectName("btAnalyzer");
    analyzer->setToolTip(QStringLiteral("Запустить анализатор и открыть в нём файл диаграммы испытания"));
    controls_.Register(analyzer);
    QObject::connect(analyzer, &QPushButton::clicked, [this] { Run([this] { logic_.btAnalyzerClick(); }); });
    layout->addWidget(analyzer);
    auto* open = new QPushButton(QStringLiteral("Открыть..."));
    open->setObjectName("btOpen");
    controls_.Register(open);
    QObject::connect(open, &QPushButton::clicked, [this] { Run([this] { logic_.OpenClick(); }); });
    layout->addWidget(open);
    auto* report = new QPushButton(QStringLiteral("Протокол"));
    report->setObjectName("btReport");
    report->setToolTip(QStringLiteral("Создать протокол испытания"));
    controls_.Register(report);
    QObject::connect(report, &QPushButton::clicked, [this] { Run([this] { logic_.btReportClick(); }); });
    layout->addWidget(report);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    save->setToolTip(QStringLiteral("Сохранить параметры и закрыть окно"));
    controls_.Register(save);
    QObject::connect(save, &QPushButton::clicked, [this] { Run([this] { logic_.SaveClick(); }); });
    layout->addWidget(save);
    auto* series = new QPushButton(QStringLiteral("Серия"));
    series->setObjectName("btSeries");
    series->setToolTip(QStringLiteral("Открыть файл серии испытаний"));
    controls_.Register(series);
    QObject::connect(series, &QPushButton::clicked, [this] { Run([this] { logic_.btSeriesClick(); }); });
    layout->addWidget(series);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    controls_.Register(cancel);
    // Cancel closes through done, so the logic may still refuse.
    QObject::connect(cancel, &QPushButton::clicked, [this] { done(mrCancel); });
    layout->addWidget(cancel);
    return panel;
}

// Pushes the whole store into the widgets, then grows the window toward its owner's size, capped
// at 1100 by 760, and never shrinks it. For example, a 900 by 600 window with a 1280 by 1024 owner
// becomes 1100 by 760, while an 800 by 500 owner leaves it at 900 by 600. The window is then
// centered on the owner.
int TestResultDialog::ShowModal()
{
    ShowAll();
    if (owner_ != nullptr) {
        resize(std::max(width(), std::min(owner_->width(), 1100)), std::max(height(), std::min(owner_->height(), 760)));
        move(owner_->geometry().center() - rect().center());
    }
    if (logic_.resultColWidths.empty()) {
        // Until the operator's own widths are stored, the captions and the values decide: the
        // caption column at least its default width.
        table_->resizeColumnsToContents();
        table_->setColumnWidth(0, std::max(table_->columnWidth(0), logic_.sgTestResult.DefaultColWidth));
    } else {
        // The stored widths come from the logic's grid, one per column.
        for (int col = 0; col < logic_.sgTestResult.ColCount(); ++col)
            table_->setColumnWidth(col, logic_.sgTestResult.ColWidth(col));
    }
    const int result = exec();
    // However the window was closed, the column widths are written back to the grid.
    ColumnWidthsToGrid();
    return result;
}

void TestResultDialog::CloseModal(int modalResult) { done(modalResult); }

// Escape and the window's close button end in reject, which is routed through done so the logic's
// close query applies.
void TestResultDialog::reject() { done(mrCancel); }

void TestResultDialog::done(int result)
{
    // The series window may refuse the close (its unsaved changes, Cancel).
    bool canClose = true;
    // The logic may set canClose to false, and then the dialog stays open.
    logic_.FormCloseQuery(canClose);
    if (canClose)
        QDialog::done(result);
}

void TestResultDialog::ColumnWidthsToGrid()
{
    for (int col = 0; col < logic_.sgTestResult.ColCount(); ++col)
        logic_.sgTestResult.SetColWidth(col, table_->columnWidth(col));
}

// Every handler runs here. Standard exceptions show their message and any other throw shows a
// generic one, both under the logic's msgOwner. The result grid is reloaded afterwards in every
// case, including after an error.
void TestResultDialog::Run(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(logic_.msgOwner, e.what());
    } catch (...) {
        ShowErrorBox(logic_.msgOwner, "Неизвестная ошибка");
    }
    model_->Reload();
}

// Applies every registered control, then every named action that has a stored state. It then sets
// the window title and the active page of each of the three tab sets, and finally reloads the
// grid.
void TestResultDialog::ShowAll()
{
    controls_.ApplyAll();
    for (const auto& [name, action] : actions_)
        if (store_.Has(name))
            ApplyToAction(name);
    ControlChanged("FTestResult");
    for (const char* pages : {"pcParams", "pcSpecimenDim", "pcEndSpecimenDim"})
        ActivePageChanged(pages);
    model_->Reload();
}

// Dispatches one stored change. The name "FTestResult" sets the window title, when the store has
// one. A QAction found under that object name gets its enabled, visible and checked state.
// Anything else goes to controls_.Apply, and when that reports no widget for the name, to
// ApplyToAction.
void TestResultDialog::ControlChanged(const std::string& control)
{
    if (control == "FTestResult") {
        if (store_.Has(control))
            setWindowTitle(Q(store_.Get(control).Caption));
        return;
    }
    if (QAction* action = findChild<QAction*>(Q(control))) {
        const ControlState& state = store_.Get(control);
        action->setEnabled(state.Enabled);
        action->setVisible(state.Visible);
        if (action->isCheckable())
            action->setChecked(state.Checked);
        return;
    }
    if (!controls_.Apply(control))
        ApplyToAction(control);
}

// A menu item follows its check mark, visibility and enabled state.
void TestResultDialog::ApplyToAction(const std::string& control)
{
    // Names with no entry in actions_ are ignored.
    const auto it = actions_.find(control);
    if (it == actions_.end())
        return;
    const ControlState& state = store_.Get(control);
    QAction* action = it->second;
    // Only checkable actions take the check mark; visibility and enabled state apply to all.
    if (action->isCheckable())
        action->setChecked(state.Checked);
    action->setVisible(state.Visible);
    action->setEnabled(state.Enabled);
}

void TestResultDialog::ActivePageChanged(const std::string& pageControl) { controls_.ShowActivePage(pageControl); }

void TestResultDialog::FocusChanged(const std::string& control) { controls_.Focus(control); }
