/*
 * Builds the series results main window as a view over a TSeriesResultForm. Menus, toolbar and
 * result buttons come from tables that pair object names with form handlers, and four tab pages
 * hold the grid, the chart and the description fields. The window registers itself with the logic
 * as its View, its grid measurer and the store's listener; the logic then drives it through calls
 * such as ShowWindow, RepaintGrid and ControlChanged, and these read each control's state from the
 * store by name. Every handler passes through Run, which turns an exception into an error box. The
 * destructor undoes the registrations.
 */
#include "qt/Series_result_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <exception>

#include "foundation/Msg_box.h"
#include "qt/Chart_preview_dialog.h"
#include "qt/Printer_icon.h"
#include "qt/Series_grid_view.h"
#include "qt/Units_of_measurement_dialog.h"
#include "ui/seriesresult/Series_result_form.h"
#include "qt/Dialog_controls.h"

namespace {

using Handler = void (TSeriesResultForm::*)();

// A null name gives a separator; a null handler leaves the action unconnected; checkable items
// take their checked state from the store.
struct MenuItem {
    const char* name;  // nullptr: a separator
    const char* caption;
    Handler handler;
    bool checkable;
};

// An entry without a handler is still built and put into actions_, so the store can still show,
// hide or enable it.
const MenuItem kFileMenu[] = {
    {"miNew", "Создать...", &TSeriesResultForm::miNewClick, false},
    {"miOpen", "Открыть...", &TSeriesResultForm::miOpenClick, false},
    {"miSave", "Сохранить", &TSeriesResultForm::miSaveClick, false},
    {"miSaveAs", "Сохранить как...", &TSeriesResultForm::miSaveAsClick, false},
    {"miCancelChange", "Отменить изменения", &TSeriesResultForm::miCancelChangeClick, false},
    {"miClose", "Закрыть", &TSeriesResultForm::miCloseClick, false},
    {nullptr, nullptr, nullptr, false},
    {"miOpenGroup", "Группа испытаний...", nullptr, false},
    {nullptr, nullptr, nullptr, false},
    {"miPrintPreview", "Предварительный просмотр...", &TSeriesResultForm::miPrintPreviewClick, false},
    {"miPrint", "Печать...", &TSeriesResultForm::miPrintClick, false},
    {"miPicture", "Рисунок сводной диаграммы", &TSeriesResultForm::miPictureClick, false},
    {nullptr, nullptr, nullptr, false},
    {"miReportDir", "Папка с протоколами", &TSeriesResultForm::miReportDirClick, false},
    {"miTemplateDir", "Папка с шаблонами протоколов", &TSeriesResultForm::miTemplateDirClick, false},
    {"miDataDir", "Папка с результатами испытаний", &TSeriesResultForm::miDataDirClick, false},
    {nullptr, nullptr, nullptr, false},
    {"miExit", "Выход", nullptr, false},
};

const MenuItem kSeriesMenu[] = {
    {"miAddResults", "Добавить результаты...", &TSeriesResultForm::miAddResultsClick, false},
    {"miDeleteResults", "Удалить результаты...", &TSeriesResultForm::miDeleteResultsClick, false},
    {"miDeleteAllResults", "Удалить все результаты...", &TSeriesResultForm::miDeleteAllResultsClick, false},
    {"miExcludeResults", "Исключить результаты", &TSeriesResultForm::miExcludeResultsClick, false},
    {"miExcludeAllResults", "Исключить все результаты", &TSeriesResultForm::miExcludeAllResultsClick, false},
    {"miIncludeResults", "Включить результаты", &TSeriesResultForm::miIncludeResultsClick, false},
    {"miIncludeAllResults", "Включить все результаты", &TSeriesResultForm::miIncludeAllResultsClick, false},
    {nullptr, nullptr, nullptr, false},
    {"miDiagram", "Параметры образца и диаграмма испытания...", &TSeriesResultForm::miDiagramClick, false},
    {nullptr, nullptr, nullptr, false},
    {"miRefresh", "Обновить результаты", &TSeriesResultForm::miRefreshClick, false},
    {"miCalc", "Рассчитать", &TSeriesResultForm::miCalcClick, false},
    {"miSeriesReport", "Протокол серии испытаний", &TSeriesResultForm::miSeriesReportClick, false},
    {"miSeriesReportByTemplate", "Протокол серии испытаний по шаблону...",
     &TSeriesResultForm::miSeriesReportByTemplateClick, false},
    {nullptr, nullptr, nullptr, false},
    {"miOpenGroupForSeries", "Группа испытаний для серии...", nullptr, false},
};

// The View menu is filled in three steps: these items, then the Statistics submenu, then
// kViewGridItems, so the submenu sits between the two groups.
const MenuItem kViewMenu[] = {
    {"miResultsGridWithUnits", "Единицы измерения в таблице результатов", &TSeriesResultForm::miResultsGridWithUnitsClick, true},
    {"miSeparateSpDir", "Разделить результаты по направлению образца", &TSeriesResultForm::miSeparateSpDirClick, true},
    {"miOrderBySpecimenNum", "Упорядочить результаты по номеру образца", &TSeriesResultForm::miOrderBySpecimenNumClick, true},
    {"miReportWithPicture", "Протоколы с рисунками", &TSeriesResultForm::miReportWithPictureClick, true},
};

const MenuItem kViewGridItems[] = {
    {"miFixFirstCol", "Закрепить 1-ю колонку в таблице результатов", &TSeriesResultForm::miFixFirstColClick, true},
    {"miAutoColWidth", "Автоподбор ширины столбцов", &TSeriesResultForm::miAutoColWidthClick, true},
};

const MenuItem kStatMenu[] = {
    {"miMean", "Среднее значение", &TSeriesResultForm::miMeanClick, true},
    {"miMin", "Минимум", &TSeriesResultForm::miMinClick, true},
    {"miMax", "Максимум", &TSeriesResultForm::miMaxClick, true},
    {"miSko", "Среднеквадратическое отклонение", &TSeriesResultForm::miSkoClick, true},
    {"miStDev", "Стандартное отклонение", &TSeriesResultForm::miStDevClick, true},
    {"miCv", "Коэффициент вариации", &TSeriesResultForm::miCvClick, true},
    {"miMeanStDev", "Стандартное отклонение среднего значения", &TSeriesResultForm::miMeanStDevClick, true},
    {"miVariation", "Коэффициент вариации среднего значения", &TSeriesResultForm::miVariationClick, true},
    {nullptr, nullptr, nullptr, false},
    {"miStatSelectAll", "Выбрать все", &TSeriesResultForm::miStatSelectAllClick, false},
    {"miStatCancelAll", "Отменить все", &TSeriesResultForm::miStatCancelAllClick, false},
};

const MenuItem kHelpMenu[] = {
    {"miHelpDoc", "Помощь (doc)", &TSeriesResultForm::miHelpDocClick, false},
    {"miHelpPdf", "Помощь (pdf)", &TSeriesResultForm::miHelpPdfClick, false},
    {"miAbout", "О программе", &TSeriesResultForm::miAboutClick, false},
};

const MenuItem kConfigMenu[] = {
    {"miUnitsOfMeasurement", "Единицы измерения...", &TSeriesResultForm::miUnitsOfMeasurementClick, false},
    {"miSpecimenParametersDef", "Параметры образцов по умолчанию...", nullptr, false},
    {"miModulusCalcParamsDef", "Параметры расчета модуля упругости по умолчанию...", nullptr, false},
    {"miSeriesResultChartConfig", "Настройка сводной диаграммы...", &TSeriesResultForm::miSeriesResultChartConfigClick, false},
};

// The style has no printer among its icons: this stands for the one of our own.
constexpr QStyle::StandardPixmap kPrinterIcon = QStyle::SP_CustomBase;

struct ToolButton {
    const char* name;  // nullptr: a separator
    const char* hint;
    QStyle::StandardPixmap icon;
    Handler handler;
};

// Buttons reuse the menu's handlers; a null name is a separator, and kPrinterIcon selects the
// application's own printer icon instead of a style icon.
const ToolButton kToolButtons[] = {
    {"tbNew", "Создать новый файл серии испытаний", QStyle::SP_FileIcon, &TSeriesResultForm::miNewClick},
    {"tbOpen", "Открыть файл серии испытаний", QStyle::SP_DialogOpenButton, &TSeriesResultForm::miOpenClick},
    {"tbSave", "Сохранить изменения в файле серии испытаний", QStyle::SP_DialogSaveButton,
     &TSeriesResultForm::miSaveClick},
    {"tbCancelChange", "Отменить изменения в файле серии испытаний", QStyle::SP_DialogResetButton,
     &TSeriesResultForm::miCancelChangeClick},
    {"tbClose", "Закрыть файл серии испытаний", QStyle::SP_DialogCloseButton, &TSeriesResultForm::miCloseClick},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"tbDiagram", "Открыть окно просмотра диаграммы испытания, выделенного в таблице",
     QStyle::SP_FileDialogContentsView, &TSeriesResultForm::miDiagramClick},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"tbRefresh", "Обновить результаты испытаний в серии", QStyle::SP_BrowserReload, &TSeriesResultForm::miRefreshClick},
    {"tbCalc", "Рассчитать результаты серии испытаний", QStyle::SP_MediaPlay, &TSeriesResultForm::miCalcClick},
    {"tbSeriesReport", "Создать протокол серии испытаний", QStyle::SP_FileDialogDetailedView,
     &TSeriesResultForm::tbSeriesReportClick},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"tbPrintPreview", "Предварительный просмотр печати сводной диаграммы", QStyle::SP_FileDialogInfoView,
     &TSeriesResultForm::miPrintPreviewClick},
    {"tbPrint", "Печать сводной диаграммы", kPrinterIcon, &TSeriesResultForm::miPrintClick},
    {"tbPicture", "Создать рисунок сводной диаграммы", QStyle::SP_DesktopIcon, &TSeriesResultForm::miPictureClick},
    {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
    {"tbOpenGroupForSeries", "Открыть группу испытаний для серии", QStyle::SP_DirIcon, nullptr},
};

}  // namespace

// Width in pixels of the text in the window's font, as the grid logic uses it to size its columns.
int FontTextMeasurer::TextWidth(const std::string& text) const
{
    return metrics_.horizontalAdvance(QString::fromStdString(text));
}

// Each text gets the font's line height, whatever it holds.
int FontTextMeasurer::TextHeight(const std::string&) const { return metrics_.height(); }

// store_ wraps the logic's control states; controls_ runs each widget handler through Run so that
// exceptions become error boxes.
SeriesResultWindow::SeriesResultWindow(TSeriesResultForm& logic, QWidget* owner)
    : QMainWindow(nullptr),
      logic_(logic),
      owner_(owner),
      store_(logic.Controls),
      controls_(store_, [this](const std::function<void()>& handler) { Run(handler); }),
      measurer_(QFont())
{
    setObjectName("SeriesResultForm");
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    // Replaced once the window's font is set, so the grid's measurements use the same font the
    // grid is drawn with.
    measurer_ = FontTextMeasurer(font);
    setMinimumSize(700, 600);
    resize(900, 680);
    BuildMenus();
    BuildToolBar();
    auto* panel = new QWidget;
    panel->setObjectName("pnResults");
    controls_.Register(panel);
    auto* layout = new QVBoxLayout(panel);
    pages_ = controls_.Pages("pcResults");
    pages_->addTab(BuildResultsPage(), QStringLiteral("Результаты испытаний"));
    pages_->addTab(BuildChartPage(), QStringLiteral("Сводная диаграмма"));
    pages_->addTab(BuildSeriesDescrPage(), QStringLiteral("Описание серии"));
    pages_->addTab(BuildSpecimenDescrPage(), QStringLiteral("Описание образцов"));
    // Each page is registered so the store can show, hide or enable it by its object name.
    for (int i = 0; i < pages_->count(); ++i)
        controls_.Register(pages_->widget(i));
    layout->addWidget(pages_);
    auto* central = new QWidget;
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setContentsMargins(0, 0, 0, 0);
    centralLayout->addWidget(panel);
    setCentralWidget(central);
    // The logic learns of the window only after every widget exists, since its callbacks reach
    // grid_, pages_ and actions_.
    logic_.View = this;
    logic_.GridMeasurer = &measurer_;
    store_.SetListener(this);
    ShowAll();
}

// Each registration is undone only if it still points here, so another window registered since
// keeps its own.
SeriesResultWindow::~SeriesResultWindow()
{
    store_.SetListener(nullptr);
    if (logic_.View == this)
        logic_.View = nullptr;
    if (logic_.GridMeasurer == &measurer_)
        logic_.GridMeasurer = nullptr;
    // The chart callbacks are cleared unconditionally, whoever set them.
    logic_.Chart1.OnAfterDraw = nullptr;
    logic_.Chart1.OnGetAxisLabel = nullptr;
}

// Stored by name so ApplyToAction and ControlChanged can find the action; a repeated name replaces
// the earlier entry in actions_.
QAction* SeriesResultWindow::AddItem(QMenu* menu, const char* name, const char* caption, Handler handler,
                                     bool checkable)
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    action->setCheckable(checkable);
    if (handler != nullptr)
        QObject::connect(action, &QAction::triggered, this, [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
    actions_[name] = action;
    return action;
}

void SeriesResultWindow::BuildMenus()
{
    // A generic lambda, so one body fills from tables of any length.
    const auto fill = [this](QMenu* menu, const auto& items) {
        for (const MenuItem& item : items) {
            if (item.name == nullptr)
                menu->addSeparator();
            else
                AddItem(menu, item.name, item.caption, item.handler, item.checkable);
        }
    };
    QMenuBar* bar = menuBar();
    fill(bar->addMenu(QStringLiteral("Файл")), kFileMenu);
    fill(bar->addMenu(QStringLiteral("Серия испытаний")), kSeriesMenu);
    QMenu* view = bar->addMenu(QStringLiteral("Вид"));
    // N6, miStat and miConfig only name the submenus; of the menu-bar entries only miHelp goes
    // into actions_, so only its state follows the store.
    view->menuAction()->setObjectName("N6");
    fill(view, kViewMenu);
    QMenu* stat = view->addMenu(QStringLiteral("Статистика"));
    stat->menuAction()->setObjectName("miStat");
    fill(stat, kStatMenu);
    fill(view, kViewGridItems);
    QMenu* help = bar->addMenu(QStringLiteral("Справка"));
    help->menuAction()->setObjectName("miHelp");
    actions_["miHelp"] = help->menuAction();
    fill(help, kHelpMenu);
    QMenu* config = bar->addMenu(QStringLiteral("Настройка"));
    config->menuAction()->setObjectName("miConfig");
    fill(config, kConfigMenu);
}

void SeriesResultWindow::BuildToolBar()
{
    QToolBar* bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName("ToolBar1");
    bar->setMovable(false);
    bar->setIconSize(QSize(32, 32));
    // Holds the separator just added until the next button claims it.
    QAction* separator = nullptr;
    for (const ToolButton& button : kToolButtons) {
        if (button.name == nullptr) {
            separator = bar->addSeparator();
            continue;
        }
        // Separators also carry SP_CustomBase but are skipped above, so only the print button
        // reaches PrinterIcon.
        const QIcon icon = button.icon == kPrinterIcon ? PrinterIcon() : style()->standardIcon(button.icon);
        QAction* action = bar->addAction(icon, QString());
        action->setObjectName(button.name);
        action->setToolTip(QString::fromUtf8(button.hint));
        const Handler handler = button.handler;
        if (handler != nullptr)
            QObject::connect(action, &QAction::triggered, this,
                             [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
        // A separator is recorded against the button after it, so ApplyToAction hides both
        // together.
        actions_[button.name] = action;
        // A separator goes with the button after it, so that a hidden last button leaves none.
        if (separator != nullptr)
            separatorBefore_[action] = separator;
        separator = nullptr;
    }
}

QWidget* SeriesResultWindow::BuildResultsPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsResults");
    auto* layout = new QVBoxLayout(page);
    // The grid gets the window's font so its text matches what measurer_ reports to the logic.
    grid_ = new SeriesGridView(logic_);
    grid_->setFont(font());
    // A double click on a cell opens its test; the fixed column is a view of its own.
    const int fixedRows = logic_.sgResults.FixedRows;
    // The frozen first column is a separate view, so its double clicks must be connected too; they
    // arrive with column 0.
    for (QTableView* view : {static_cast<QTableView*>(grid_), grid_->FrozenColumn()})
        QObject::connect(view, &QTableView::doubleClicked, this, [this, fixedRows](const QModelIndex& index) {
            Run([this, fixedRows, index] { logic_.sgResultsDblClick(index.column(), index.row() + fixedRows); });
        });
    layout->addWidget(grid_, 1);
    auto* buttons = new QHBoxLayout;
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
        Handler handler;
    } items[] = {{"btAddResults", "Добавить...", "Добавить испытания в серию", &TSeriesResultForm::miAddResultsClick},
                 {"btDeleteResults", "Удалить...", "Удалить выделенные испытания из серии",
                  &TSeriesResultForm::miDeleteResultsClick},
                 {"btExcludeResults", "Исключить", "Исключить выделенные испытания из серии",
                  &TSeriesResultForm::miExcludeResultsClick},
                 {"btIncludeResults", "Включить", "Включить выделенные испытания в серию",
                  &TSeriesResultForm::miIncludeResultsClick}};
    // The buttons call the same handlers as the Series menu and are registered so the store drives
    // their state by name.
    for (const auto& item : items) {
        auto* button = new QPushButton(QString::fromUtf8(item.caption));
        button->setObjectName(item.name);
        button->setToolTip(QString::fromUtf8(item.hint));
        const Handler handler = item.handler;
        QObject::connect(button, &QPushButton::clicked, this,
                         [this, handler] { Run([this, handler] { (logic_.*handler)(); }); });
        controls_.Register(button);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return page;
}

QWidget* SeriesResultWindow::BuildSeriesDescrPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsSeriesDescr");
    auto* form = new QFormLayout;
    controls_.Edit("edSeries", form, QStringLiteral("Номер серии:"));
    controls_.ReadOnlyEdit("edDate", form, QStringLiteral("Дата испытаний:"));
    controls_.ReadOnlyEdit("edNumOfTests", form, QStringLiteral("Количество испытаний:"));
    const struct {
        const char* name;
        const char* caption;
        bool editable;
    } boxes[] = {{"cbMachineNum", "Номер машины:", true},
                 {"cbOperator", "Оператор:", true},
                 {"cbWorkSpeed", "Рабочая скорость, мм/мин:", true},
                 {"cbTemperature", "Температура, °C:", true},
                 {"cbEnvironment", "Среда:", false},
                 {"cbEnvDescr", "Описание среды:", true},
                 {"cbClient", "Заказчик:", true},
                 {"cbOrderNum", "Номер заказа:", true},
                 {"cbTestName", "Назв. испытания:", true},
                 {"cbNormDoc", "Норм. документ:", true},
                 {"cbComment", "Примечание:", true},
                 {"cbConclusion", "Заключение:", true}};
    // Each combo's text length is limited right after it is built, by its object name.
    for (const auto& box : boxes)
        LimitLength(controls_.Combo(box.name, form, QString::fromUtf8(box.caption), box.editable), box.name);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageGroup("gbSeriesDescr", QStringLiteral("Описание серии испытаний"), form));
    layout->addStretch(1);
    return page;
}

QWidget* SeriesResultWindow::BuildSpecimenDescrPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsSpecimenDescr");
    auto* form = new QFormLayout;
    const struct {
        const char* name;
        const char* caption;
        bool editable;
    } boxes[] = {{"cbSpecimenTypeDescr", "Тип образца:", true},
                 {"cbMaterial", "Материал:", true},
                 {"cbMaterialMark", "Марка материала:", true},
                 {"cbProductName", "Наим. продукции:", true},
                 {"cbSpecimenDir", "Направление:", false},
                 {"cbSpecimenPos", "Положение:", false},
                 {"cbProdDate", "Дата изготовления:", true}};
    for (const auto& box : boxes)
        LimitLength(controls_.Combo(box.name, form, QString::fromUtf8(box.caption), box.editable), box.name);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(PageGroup("gbSpecimenDescr", QStringLiteral("Описание образцов"), form));
    layout->addStretch(1);
    return page;
}

void SeriesResultWindow::LimitLength(QComboBox* box, const char* name)
{
    // A limit of zero or less means none; a combo that isn't editable has no line edit, so it is
    // skipped.
    const int limit = TSeriesResultForm::DescriptionMaxLength(name);
    if (limit > 0 && box->lineEdit() != nullptr)
        box->lineEdit()->setMaxLength(limit);
}

void SeriesResultWindow::ShowWindow()
{
    // In front of the result window and not blocked by it while it runs modally.
    if (owner_ != nullptr && owner_->windowHandle() != nullptr) {
        // winId forces the native window to exist, so windowHandle is non-null for
        // setTransientParent.
        winId();
        windowHandle()->setTransientParent(owner_->windowHandle());
    }
    // Centred only when not yet visible, so a window already open keeps its place.
    if (!isVisible()) {
        // On a 1920x1040 available area at the origin with a 900x680 window: centres (959,519) and
        // (449,339), so the window moves to (510,180).
        if (const QScreen* screen = owner_ != nullptr ? owner_->screen() : this->screen())
            move(screen->availableGeometry().center() - rect().center());
    }
    show();
    raise();
    activateWindow();
}

void SeriesResultWindow::HideWindow() { hide(); }

bool SeriesResultWindow::EditUnits(TestResultUnits& units) { return UnitsOfMeasurementDialog::Edit(this, units); }

// Shows, raises and activates the owning window; with no owner nothing happens.
void SeriesResultWindow::ShowTestResultWindow()
{
    if (owner_ == nullptr)
        return;
    owner_->show();
    owner_->raise();
    owner_->activateWindow();
}

void SeriesResultWindow::RestoreTestResultWindow()
{
    // Clears only the minimized flag, so a maximized owner comes back maximized.
    if (owner_ != nullptr && owner_->isMinimized())
        owner_->setWindowState(owner_->windowState() & ~Qt::WindowMinimized);
}

bool SeriesResultWindow::IsWindowVisible() const { return isVisible(); }

bool SeriesResultWindow::IsWindowMinimized() const { return isMinimized(); }

// As for the owner: only the minimized flag is removed.
void SeriesResultWindow::RestoreWindow() { setWindowState(windowState() & ~Qt::WindowMinimized); }

void SeriesResultWindow::RepaintGrid()
{
    if (grid_ != nullptr)
        grid_->Refresh();
}

// Spontaneous events come from the window system, such as restoring from the taskbar; only show
// and hide requested by the program reach FormShow and FormHide.
void SeriesResultWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        Run([this] { logic_.FormShow(); });
}

void SeriesResultWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (!event->spontaneous())
        Run([this] { logic_.FormHide(); });
}

void SeriesResultWindow::closeEvent(QCloseEvent* event)
{
    // Starts true: if the handler throws before it changes the flag, Run reports the error and the
    // window still closes.
    bool canClose = true;
    Run([this, &canClose] { logic_.FormCloseQuery(canClose); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void SeriesResultWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Called after Qt's own handling, so the new size is already in place when the logic reads it.
    logic_.FormResize();
}

void SeriesResultWindow::Run(const std::function<void()>& handler)
{
    try {
        // Both std::exception and anything else are caught, so no handler's exception leaves a Qt
        // slot; the message box is owned through logic_.msgOwner.
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(logic_.msgOwner, e.what());
    } catch (...) {
        ShowErrorBox(logic_.msgOwner, "Неизвестная ошибка");
    }
}

void SeriesResultWindow::ShowAll()
{
    // Plain controls first, then every action, then the entries ControlChanged handles apart: the
    // title, the chart tab, the active page and the grid.
    controls_.ApplyAll();
    for (const auto& [name, action] : actions_)
        ApplyToAction(action, name);
    ControlChanged("SeriesResultForm");
    ControlChanged("tsChart");
    ActivePageChanged("pcResults");
    RepaintGrid();
}

void SeriesResultWindow::ApplyToAction(QAction* action, const std::string& control)
{
    // Visibility also drives the separator recorded before the action, so a hidden button takes
    // its separator with it.
    const ControlState& state = store_.Get(control);
    action->setEnabled(state.Enabled);
    action->setVisible(state.Visible);
    const auto separator = separatorBefore_.find(action);
    if (separator != separatorBefore_.end())
        separator->second->setVisible(state.Visible);
    if (action->isCheckable())
        action->setChecked(state.Checked);
}

void SeriesResultWindow::ControlChanged(const std::string& control)
{
    // Special names are handled first, then actions, then plain controls: a name found in actions_
    // never reaches controls_.Apply.
    if (control == "SeriesResultForm") {
        setWindowTitle(Q(store_.Get(control).Caption));
        return;
    }
    if (control == "lbTestList") {
        ShowTestList();
        return;
    }
    if (control == "tsChart") {
        // The chart page is found by object name and its tab enabled by the store's Enabled for
        // tsChart.
        pages_->setTabEnabled(pages_->indexOf(pages_->findChild<QWidget*>("tsChart")), store_.Enabled(control));
        return;
    }
    const auto action = actions_.find(control);
    if (action != actions_.end()) {
        ApplyToAction(action->second, control);
        return;
    }
    controls_.Apply(control);
}

// The store names the page control; controls_ switches the tab widget to the page the store marks
// as active.
void SeriesResultWindow::ActivePageChanged(const std::string& pageControl) { controls_.ShowActivePage(pageControl); }

void SeriesResultWindow::FocusChanged(const std::string& control) { controls_.Focus(control); }
