#include "qt/Test_result_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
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
#include "qt/Chart_preview_dialog.h"
#include "qt/Chart_widget.h"
#include "qt/Select_analyzer_dialog.h"
#include "qt/Test_chart_points_window.h"
#include "results/test_specimens/Dim_sheet_table.h"
#include "qt/Text_grid_model.h"
#include "report/Test_report_data.h"
#include "ui/testresult/Test_result_form.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Caption(const char* text)
{
    QString caption = QString::fromUtf8(text);
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return caption;
}

QGroupBox* Group(const char* name, const QString& caption, QLayout* layout)
{
    auto* group = new QGroupBox(caption);
    group->setObjectName(name);
    group->setLayout(layout);
    return group;
}

}  // namespace

TestResultDialog::TestResultDialog(TFTestResult& logic, QWidget* owner)
    : QDialog(nullptr), logic_(logic), owner_(owner), store_(logic.Controls)
{
    setObjectName("FTestResult");
    setWindowTitle(QStringLiteral("Диаграмма испытания"));
    setMinimumSize(900, 600);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(14);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    BuildMenu();
    QTabWidget* pages = Pages("pcParams");
    pages->addTab(BuildTestParamsPage(), QStringLiteral("Параметры испытания"));
    pages->addTab(BuildSpecimenPage(), QStringLiteral("Параметры образца"));
    pages->addTab(BuildDescrPage(), QStringLiteral("Описание"));
    pages->addTab(BuildResultPage(), QStringLiteral("Результаты"));
    pages->addTab(BuildChartPage(), QStringLiteral("Диаграмма испытания"));
    pages->addTab(BuildDescriptionPage(), QStringLiteral("Заглавие"));
    for (int i = 0; i < pages->count(); ++i)
        Register(pages->widget(i));
    layout->addWidget(pages, 1);
    layout->addWidget(BuildBottomPanel());
    logic_.View = this;
    logic_.renderReportPicture = [this](RgbImage& image) { return RenderReportPicture(image); };
    BindChart();
    store_.SetListener(this);
}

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
    for (QAction* action : bar->findChildren<QAction*>())
        if (!action->objectName().isEmpty())
            actions_[action->objectName().toStdString()] = action;
}

// The marker switches, in the order of the logic's switches.
void TestResultDialog::BuildMarkerViewItems(QMenu* view)
{
    const char* const captions[TFTestResult::MarkerCount] = {
        "Участок упругой деформации", "Модуль упругости", "Условный предел текучести", "Предел текучести",
        "Верхний предел текучести", "Нижний/физический предел текучести", "Заданная относительная деформация",
        "Заданная величина прогиба", "5% от максимальной рабочей нагрузки", "100% от максимальной рабочей нагрузки",
        "Ступени нагружения пружины", "Расчетный интервал", "Максимумы (пики) усилия", "Минимумы усилия",
        "Точки для расчета", "Максимальное усилие", "Разрушение", "Точки после разрушения"};
    for (int i = 0; i < TFTestResult::MarkerCount; ++i) {
        if (i == TFTestResult::ShowMaxForce)
            view->addSeparator();
        QAction* action = view->addAction(QString::fromUtf8(captions[i]));
        action->setObjectName(TFTestResult::MarkerItems[static_cast<std::size_t>(i)]);
        action->setCheckable(true);
        const auto marker = static_cast<TFTestResult::Marker>(i);
        QObject::connect(action, &QAction::triggered, this, [this, marker] {
            Run([this, marker] {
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
        action->setCheckable(true);
        const auto handler = item.handler;
        QObject::connect(action, &QAction::triggered, this, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
    }
}

bool TestResultDialog::SelectAnalyzer(TFSelectAnalyzer& form)
{
    SelectAnalyzerDialog dialog(this, form);
    return dialog.exec() == QDialog::Accepted;
}

// The window's chart as it stands, on white.
bool TestResultDialog::RenderReportPicture(RgbImage& image)
{
    if (logic_.shownData == nullptr || logic_.shownData->GetPointCount() == 0)
        return false;
    QImage picture(TestReportData::ReportPictureWidth, TestReportData::ReportPictureHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    ChartWidget::Paint(*logic_.Chart1, painter, picture.size());
    painter.end();
    image.Width = picture.width();
    image.Height = picture.height();
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height));
    for (int y = 0; y < image.Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < image.Width; ++x)
            image.Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.Width) + static_cast<std::size_t>(x)] =
                line[x] & 0xFFFFFFu;
    }
    return true;
}

QTabWidget* TestResultDialog::Pages(const char* name)
{
    auto* pages = new QTabWidget;
    pages->setObjectName(name);
    Register(pages);
    QObject::connect(pages, &QTabWidget::currentChanged, [this, pages, name](int) {
        if (!applying_ && pages->currentWidget())
            store_.SetActivePageFromView(name, pages->currentWidget()->objectName().toStdString());
    });
    return pages;
}

void TestResultDialog::Register(QWidget* widget) { widgets_[widget->objectName().toStdString()] = widget; }

QLineEdit* TestResultDialog::NewEdit(const char* name, bool readOnly)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setReadOnly(readOnly);
    if (readOnly)
        edit->setBackgroundRole(QPalette::Button);
    Register(edit);
    QObject::connect(edit, &QLineEdit::textEdited,
                     [this, name](const QString& value) { store_.SetTextFromView(name, value.toStdString()); });
    return edit;
}

QWidget* TestResultDialog::Edit(const char* name, QFormLayout* form, const QString& caption, const char* label,
                                bool readOnly)
{
    auto* text = new QLabel(caption);
    if (label != nullptr) {
        text->setObjectName(label);
        Register(text);
    }
    QLineEdit* edit = NewEdit(name, readOnly);
    form->addRow(text, edit);
    return edit;
}

QWidget* TestResultDialog::Combo(const char* name, QFormLayout* form, const QString& caption, bool editable,
                                 std::function<void()> handler, const char* label)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(editable);
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    auto* text = new QLabel(caption);
    if (label != nullptr) {
        text->setObjectName(label);
        Register(text);
    }
    form->addRow(text, combo);
    Register(combo);
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), [this, combo, name, handler](int index) {
        store_.SetItemIndexFromView(name, index, combo->currentText().toStdString());
        if (handler)
            Run(handler);
    });
    if (editable) {
        QObject::connect(combo, &QComboBox::editTextChanged, [this, combo, name](const QString& value) {
            if (applying_)
                return;
            const int index = combo->findText(value) == combo->currentIndex() ? combo->currentIndex() : -1;
            store_.SetItemIndexFromView(name, index, value.toStdString());
        });
    }
    return combo;
}

QWidget* TestResultDialog::BuildTestParamsPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsTestParams");
    auto* columns = new QHBoxLayout(page);
    auto* test = new QFormLayout;
    Edit("edTest", test, QStringLiteral("Вид испытания:"), nullptr, true);
    Combo("cbTestScheme", test, QStringLiteral("Схема испытания:"), false);
    Edit("edWorkSpeed", test, QStringLiteral("Рабочая скорость, мм/мин:"), nullptr, true);
    Edit("edGrDist", test, QStringLiteral("Зажимная длина, мм:"), nullptr, true);
    Edit("edStartTime", test, QStringLiteral("Начало испытания:"), nullptr, true);
    Edit("edStopTime", test, QStringLiteral("Окончание испытания:"), nullptr, true);
    Edit("edEndCondition", test, QStringLiteral("Условие завершения:"), nullptr, true);
    auto* left = new QVBoxLayout;
    left->addWidget(Group("gbTestParams", QStringLiteral("Параметры испытания"), test));
    auto* record = new QFormLayout;
    Edit("edDuration", record, QStringLiteral("Длительность:"), nullptr, true);
    Edit("edSavePeriod", record, QStringLiteral("Период записи, мс:"), nullptr, true);
    Edit("edNumPoints", record, QStringLiteral("Количество точек:"), nullptr, true);
    Edit("edFileSize", record, QStringLiteral("Размер файла, байт:"), nullptr, true);
    left->addWidget(Group("gbRecordInfo", QStringLiteral("Запись диаграммы"), record));
    left->addStretch(1);
    auto* machine = new QFormLayout;
    Edit("edSpeedRange", machine, QStringLiteral("Диапазон скоростей:"), nullptr, true);
    Edit("edForceSensor", machine, QStringLiteral("Датчик силы:"), nullptr, true);
    Edit("edStrainMeasMode", machine, QStringLiteral("Измерение деформации:"), nullptr, true);
    Edit("edStrainSensor", machine, QStringLiteral("Датчик деформации:"), nullptr, true);
    Edit("edZone", machine, QStringLiteral("Рабочая зона:"), nullptr, true);
    auto* right = new QVBoxLayout;
    right->addWidget(Group("gbMachineConfigInfo", QStringLiteral("Конфигурация машины"), machine));
    right->addStretch(1);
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
    Edit("edSpecimenNum", descr, QStringLiteral("Номер образца:"));
    Edit("edSeriesNum", descr, QStringLiteral("Номер серии:"));
    Edit("edSpecimenMark", descr, QStringLiteral("Маркировка:"));
    Combo("cbSpecimenTypeDescr", descr, QStringLiteral("Тип образца:"), true);
    Combo("cbMaterial", descr, QStringLiteral("Материал:"), true);
    Combo("cbMaterialMark", descr, QStringLiteral("Марка материала:"), true);
    Combo("cbSpecimenTitle", descr, QStringLiteral("Наим. продукции:"), true);
    Combo("cbSpecimenDir", descr, QStringLiteral("Направление:"), false);
    Combo("cbSpecimenPos", descr, QStringLiteral("Положение:"), false);
    Edit("edProdDate", descr, QStringLiteral("Дата изготовления:"));
    auto* left = new QVBoxLayout;
    left->addWidget(Group("gbSpecimenDescr", QStringLiteral("Описание образца"), descr));
    auto* widths = new QFormLayout;
    widths->addRow(new QLabel(Caption("Для расчета коэф. пластич. анизотропии\rи неравномерности пластич. деформации")));
    Edit("edGost11701b1", widths, QStringLiteral("b1, мм:"));
    Edit("edGost11701b2", widths, QStringLiteral("b2, мм:"));
    Edit("edGost11701bmin", widths, QStringLiteral("bмин, мм:"));
    Edit("edGost11701bmax", widths, QStringLiteral("bмакс, мм:"));
    QGroupBox* widthGroup = Group("gbMetalsTensionGost11701EndSpecimenParams", QStringLiteral("Ширина образца"), widths);
    Register(widthGroup);
    widthGroup->hide();
    left->addWidget(widthGroup);
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    auto* dim = new QVBoxLayout;
    dim->addWidget(BuildDimSheets());
    right->addWidget(Group("gbSpecimenDim", QStringLiteral("Начальные размеры образца"), dim));
    auto* endDim = new QVBoxLayout;
    endDim->addWidget(BuildEndDimSheets());
    right->addWidget(Group("gbEndSpecimenDim", QStringLiteral("Конечные размеры образца"), endDim));
    right->addStretch(1);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
    return page;
}

QWidget* TestResultDialog::BuildDimSheets()
{
    QTabWidget* sheets = Pages("pcSpecimenDim");
    sheets->tabBar()->hide();
    for (const SpecimenDimSheet& sheet : SpecimenDimSheets()) {
        auto* page = new QWidget;
        page->setObjectName(sheet.Sheet);
        auto* form = new QFormLayout(page);
        const bool belt = sheet.Kind == 16;
        if (const SpecimenDimChoice* choice = sheet.Choice) {
            const std::string combo = choice->Combo;
            // The belt's strength type is shown by name only.
            if (belt)
                Edit("edBeltTension10Gost20_85StrengthType", form, Caption(choice->ComboLabelCaption), nullptr, true);
            else
                Combo(choice->Combo, form, Caption(choice->ComboLabelCaption), false,
                      [this, combo] { logic_.SpecimenChoiceChange(combo); });
        }
        for (const SpecimenDimRow& row : sheet.Rows)
            Edit(row.Edit, form, Caption(row.Caption), row.Label);
        if (const SpecimenDimChoice* choice = sheet.Choice) {
            if (choice->Edit1)
                Edit(choice->Edit1, form, QString(), choice->Label1);
            if (choice->Edit2)
                Edit(choice->Edit2, form, QString(), choice->Label2);
        }
        sheets->addTab(page, Q(sheet.Sheet));
        Register(page);
    }
    return sheets;
}

QWidget* TestResultDialog::BuildEndDimSheets()
{
    QTabWidget* sheets = Pages("pcEndSpecimenDim");
    sheets->tabBar()->hide();
    auto* rubber = new QWidget;
    rubber->setObjectName("tsRubberTensionGost270Result");
    auto* rubberForm = new QFormLayout(rubber);
    Edit("edRubberTensionGost270ResultL0Max", rubberForm, QStringLiteral("Расчетная длина при разрыве, мм:"));
    Edit("edRubberTensionGost270ResultL0p", rubberForm,
         Caption("Расчетная длина для сложенных вместе \rчастей разорванного образца, мм:"));
    auto* tension = new QWidget;
    tension->setObjectName("tsTensionResult");
    auto* tensionForm = new QFormLayout(tension);
    Combo("cbTensionResultShape", tensionForm, QStringLiteral("Форма сечения:"), false,
          [this] { logic_.cbTensionResultShapeChange(); });
    Edit("edTensionResultParam1", tensionForm, QStringLiteral("Параметр 1:"), "lblTensionResultParam1");
    Edit("edTensionResultParam2", tensionForm, QStringLiteral("Параметр 2:"), "lblTensionResultParam2");
    Edit("edTensionResultL0", tensionForm, QStringLiteral("Расчетная длина, мм:"));
    auto* cracked = new QWidget;
    cracked->setObjectName("tsNerithBendingResult");
    auto* crackedForm = new QFormLayout(cracked);
    Edit("edNerithBendingEndCrackLen", crackedForm, QStringLiteral("Длина трещины, мм:"));
    for (QWidget* sheet : {rubber, tension, cracked}) {
        sheets->addTab(sheet, sheet->objectName());
        Register(sheet);
    }
    return sheets;
}

QWidget* TestResultDialog::BuildDescrPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsDescr");
    auto* form = new QFormLayout;
    Edit("edMachineNum", form, QStringLiteral("Номер машины:"));
    Combo("cbOperator", form, QStringLiteral("Оператор:"), true);
    Edit("edTemperature", form, QStringLiteral("Температура, °C:"));
    Combo("cbEnvironment", form, QStringLiteral("Среда:"), false);
    Combo("cbEnvDescr", form, QStringLiteral("Описание среды:"), true);
    Combo("cbClient", form, QStringLiteral("Заказчик:"), true);
    Edit("edOrderNum", form, QStringLiteral("Номер заказа:"));
    Combo("cbTestName", form, QStringLiteral("Назв. испытания:"), true);
    Combo("cbNormDoc", form, QStringLiteral("Норм. документ:"), true);
    Combo("cbComment", form, QStringLiteral("Примечание:"), true);
    Combo("cbConclusion", form, QStringLiteral("Заключение:"), true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Group("gbTestDescr", QStringLiteral("Описание испытания"), form));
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
    model_ = new TextGridModel(logic_.sgTestResult, table_);
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(22);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table_->horizontalHeader()->setStretchLastSection(true);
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
        row->addWidget(NewEdit(field.name, true));
    }
    row->addStretch(1);
    layout->addLayout(row);
    layout->addLayout(BuildChartControls());
    chart_ = new ChartWidget(*logic_.Chart1);
    chart_->setObjectName("Chart1");
    layout->addWidget(chart_, 1);
    return page;
}

// The view choice and the point list above the chart.
QLayout* TestResultDialog::BuildChartControls()
{
    auto* row = new QHBoxLayout;
    auto* viewForm = new QFormLayout;
    Combo("cbView", viewForm, QStringLiteral("Вид диаграммы:"), false, [this] { logic_.cbViewSelect(); });
    row->addLayout(viewForm);
    auto* points = new QPushButton(QStringLiteral("Список точек..."));
    points->setObjectName("btTestChartPoints");
    Register(points);
    QObject::connect(points, &QPushButton::clicked, [this] { Run([this] { logic_.btTestChartPointsClick(); }); });
    row->addWidget(points);
    auto* showPoint = new QCheckBox(QStringLiteral("Точки"));
    showPoint->setObjectName("cbShowPoint");
    Register(showPoint);
    QObject::connect(showPoint, &QCheckBox::clicked, [this](bool on) {
        store_.SetCheckedFromView("cbShowPoint", on);
        Run([this] { logic_.cbShowPointClick(); });
    });
    row->addWidget(showPoint);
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
        Register(button);
        const auto handler = item.handler;
        QObject::connect(button, &QPushButton::clicked, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
        row->addWidget(button);
    }
    return row;
}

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
    points_->setWindowState(points_->windowState() & ~Qt::WindowMinimized);
    points_->show();
    points_->raise();
    points_->activateWindow();
    if (auto* grid = points_->findChild<QWidget*>("dgPoints"))
        grid->setFocus();
}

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
    if (newWindow.Left != window.Left)
        move(newWindow.Left, newWindow.Top);
    points_->move(list.Left, list.Top);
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
    if (dialog.exec() != QDialog::Accepted)
        return true;
    return ChartPreviewDialog::PrintPage(*logic_.Chart1, *printer_, false, false, 0, false);
}

void TestResultDialog::BindChart()
{
    logic_.Chart1->OnAfterDraw = [this] { logic_.Chart1AfterDraw(); };
    logic_.Chart1->OnGetAxisLabel = [this](const ChartAxis& axis, std::string& label) {
        logic_.Chart1GetAxisLabel(axis, label);
    };
}

void TestResultDialog::RedrawChart()
{
    if (chart_ != nullptr)
        chart_->update();
}

QWidget* TestResultDialog::BuildDescriptionPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsDescription");
    auto* layout = new QVBoxLayout(page);
    auto* memo = new QPlainTextEdit;
    memo->setObjectName("mmDescription");
    Register(memo);
    QObject::connect(memo, &QPlainTextEdit::textChanged, [this, memo] {
        if (!applying_)
            store_.SetTextFromView("mmDescription", memo->toPlainText().replace(QLatin1Char('\n'), "\r\n").toStdString());
    });
    layout->addWidget(memo);
    return page;
}

QWidget* TestResultDialog::BuildBottomPanel()
{
    auto* panel = new QWidget;
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(NewEdit("edDataFileName", true), 1);
    auto* fullName = new QPushButton(QStringLiteral(">>"));
    fullName->setObjectName("btFullName");
    Register(fullName);
    QObject::connect(fullName, &QPushButton::clicked, [this] { Run([this] { logic_.btFullNameClick(); }); });
    layout->addWidget(fullName);
    auto* explorer = new QPushButton(QStringLiteral("..."));
    explorer->setObjectName("btExplorer");
    explorer->setToolTip(QStringLiteral("Открыть в проводнике Windows папку с файлом диаграммы испытания"));
    Register(explorer);
    QObject::connect(explorer, &QPushButton::clicked, [this] { Run([this] { logic_.btExplorerClick(); }); });
    layout->addWidget(explorer);
    auto* analyzer = new QPushButton(QStringLiteral("Анализатор"));
    analyzer->setObjectName("btAnalyzer");
    analyzer->setToolTip(QStringLiteral("Запустить анализатор и открыть в нём файл диаграммы испытания"));
    Register(analyzer);
    QObject::connect(analyzer, &QPushButton::clicked, [this] { Run([this] { logic_.btAnalyzerClick(); }); });
    layout->addWidget(analyzer);
    auto* open = new QPushButton(QStringLiteral("Открыть..."));
    open->setObjectName("btOpen");
    Register(open);
    QObject::connect(open, &QPushButton::clicked, [this] { Run([this] { logic_.OpenClick(); }); });
    layout->addWidget(open);
    auto* report = new QPushButton(QStringLiteral("Протокол"));
    report->setObjectName("btReport");
    report->setToolTip(QStringLiteral("Создать протокол испытания"));
    Register(report);
    QObject::connect(report, &QPushButton::clicked, [this] { Run([this] { logic_.btReportClick(); }); });
    layout->addWidget(report);
    auto* save = new QPushButton(QStringLiteral("Сохранить"));
    save->setObjectName("btSave");
    save->setToolTip(QStringLiteral("Сохранить параметры и закрыть окно"));
    Register(save);
    QObject::connect(save, &QPushButton::clicked, [this] { Run([this] { logic_.SaveClick(); }); });
    layout->addWidget(save);
    auto* series = new QPushButton(QStringLiteral("Серия"));
    series->setObjectName("btSeries");
    series->setToolTip(QStringLiteral("Открыть файл серии испытаний"));
    Register(series);
    QObject::connect(series, &QPushButton::clicked, [this] { Run([this] { logic_.btSeriesClick(); }); });
    layout->addWidget(series);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"));
    cancel->setObjectName("btCancel");
    Register(cancel);
    QObject::connect(cancel, &QPushButton::clicked, [this] { done(mrCancel); });
    layout->addWidget(cancel);
    return panel;
}

int TestResultDialog::ShowModal()
{
    ShowAll();
    if (owner_ != nullptr) {
        resize(std::max(width(), std::min(owner_->width(), 1100)), std::max(height(), std::min(owner_->height(), 760)));
        move(owner_->geometry().center() - rect().center());
    }
    for (int col = 0; col < logic_.sgTestResult.ColCount(); ++col)
        table_->setColumnWidth(col, logic_.sgTestResult.ColWidth(col));
    const int result = exec();
    ColumnWidthsToGrid();
    return result;
}

void TestResultDialog::CloseModal(int modalResult) { done(modalResult); }

void TestResultDialog::reject() { done(mrCancel); }

void TestResultDialog::done(int result)
{
    // The series window may refuse the close (its unsaved changes, Cancel).
    bool canClose = true;
    logic_.FormCloseQuery(canClose);
    if (canClose)
        QDialog::done(result);
}

void TestResultDialog::ColumnWidthsToGrid()
{
    for (int col = 0; col < logic_.sgTestResult.ColCount(); ++col)
        logic_.sgTestResult.SetColWidth(col, table_->columnWidth(col));
}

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

void TestResultDialog::ShowAll()
{
    for (const auto& [name, widget] : widgets_)
        if (store_.Has(name))
            Apply(name);
    for (const auto& [name, action] : actions_)
        if (store_.Has(name))
            ApplyToAction(name);
    ControlChanged("FTestResult");
    for (const char* pages : {"pcParams", "pcSpecimenDim", "pcEndSpecimenDim"})
        ActivePageChanged(pages);
    model_->Reload();
}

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
    Apply(control);
}

void TestResultDialog::Apply(const std::string& control)
{
    const auto it = widgets_.find(control);
    if (it == widgets_.end()) {
        ApplyToAction(control);
        return;
    }
    QWidget* widget = it->second;
    const ControlState& state = store_.Get(control);
    applying_ = true;
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (edit->text() != Q(state.Text))
            edit->setText(Q(state.Text));
        if (state.ReadOnly)
            edit->setReadOnly(true);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (const std::string& item : state.Items)
            items << Q(item);
        QStringList current;
        for (int i = 0; i < combo->count(); ++i)
            current << combo->itemText(i);
        if (items != current) {
            combo->clear();
            combo->addItems(items);
        }
        combo->setCurrentIndex(state.ItemIndex);
        if (combo->isEditable())
            combo->setEditText(Q(state.Text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        QString text = Q(state.Text);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (memo->toPlainText() != text)
            memo->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(Q(state.Caption));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        if (!state.Caption.empty())
            button->setText(Q(state.Caption));
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        box->setChecked(state.Checked);
    }
    widget->setEnabled(state.Enabled);
    auto* tabs = widget->parentWidget() ? qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget()) : nullptr;
    if (tabs && tabs->indexOf(widget) >= 0)
        tabs->setTabVisible(tabs->indexOf(widget), state.Visible);
    else if (widget->isHidden() == state.Visible)
        widget->setVisible(state.Visible);
    applying_ = false;
}

// A menu item follows its check mark, visibility and enabled state.
void TestResultDialog::ApplyToAction(const std::string& control)
{
    const auto it = actions_.find(control);
    if (it == actions_.end())
        return;
    const ControlState& state = store_.Get(control);
    QAction* action = it->second;
    if (action->isCheckable())
        action->setChecked(state.Checked);
    action->setVisible(state.Visible);
    action->setEnabled(state.Enabled);
}

void TestResultDialog::ActivePageChanged(const std::string& pageControl)
{
    const auto it = widgets_.find(pageControl);
    auto* pages = it == widgets_.end() ? nullptr : qobject_cast<QTabWidget*>(it->second);
    if (pages == nullptr)
        return;
    const auto page = widgets_.find(store_.ActivePage(pageControl));
    if (page != widgets_.end() && pages->indexOf(page->second) >= 0) {
        applying_ = true;
        pages->setCurrentWidget(page->second);
        applying_ = false;
    }
}

void TestResultDialog::FocusChanged(const std::string& control)
{
    const auto it = widgets_.find(control);
    if (it != widgets_.end())
        it->second->setFocus();
}
