/*
 * Builds the main window and connects it both ways to TFMainKestrovaleMorvane. The widgets it
 * creates carry the object names the logic uses, and the IMainView setters find them by those
 * names at run time, falling back to menu actions when no widget has the name. Every signal, hot
 * key and timer tick reaches the logic through Guarded, which turns an escaping exception into an
 * error box. The constructor creates the logic first, then the dialogs, controls and menu. Start
 * installs the application-wide key filter, runs the logic's create handler and starts the timer,
 * and the destructor undoes these in reverse.
 */
#include "qt/Main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

#include "foundation/Msg_box.h"
#include "main/Hot_key.h"
#include "main/Main_form.h"
#include "qt/Additional_values_window.h"
#include "qt/Chart_widget.h"
#include "qt/Control_store_binder.h"
#include "qt/Corvel_simulate_dialog.h"
#include "qt/Drive_config_page.h"
#include "qt/Elong_and_strain_config_page.h"
#include "qt/Force_config_page.h"
#include "qt/Main_menu.h"
#include "qt/Modal_window_registrar.h"
#include "qt/Param_pages_widget.h"
#include "qt/Position_page.h"
#include "qt/Qt_param_page_dialogs.h"
#include "qt/Table_strain_config_page.h"
#include "qt/Tenso_strain_config_page.h"
#include "qt/Test_result_commands.h"

namespace {

// Period of the logic's Timer1Timer tick: five ticks a second.
constexpr int TimerIntervalMs = 200;

// The code the hot keys are known by, 0 for another key.
int HotKeyCodeOf(int qtKey)
{
    // Keys outside this list, such as F3 or F10, map to 0 and pass through the filter untouched.
    switch (qtKey) {
    case Qt::Key_Space: return HotKeySpace;
    case Qt::Key_F2: return HotKeyF2;
    case Qt::Key_F4: return HotKeyF4;
    case Qt::Key_F5: return HotKeyF5;
    case Qt::Key_F6: return HotKeyF6;
    case Qt::Key_F7: return HotKeyF7;
    case Qt::Key_F8: return HotKeyF8;
    case Qt::Key_F9: return HotKeyF9;
    case Qt::Key_F12: return HotKeyF12;
    default: return 0;
    }
}

// The large readouts; the white background shows only because autoFillBackground makes the label
// paint its palette's Window color.
QLabel* ValueLabel(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPixelSize(22);
    font.setBold(true);
    label->setFont(font);
    label->setMinimumWidth(150);
    label->setMargin(4);
    return label;
}

// Holds a page at its natural height: a lower tab scrolls it instead of squeezing its controls.
class NaturalHeight : public QWidget {
public:
    explicit NaturalHeight(QWidget* page)
    {
        // No margins, so the wrapper is exactly the page's size.
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
    }
    // Reports the page's preferred height as its minimum, so the resizing scroll area never
    // squeezes it below that height and scrolls instead; the width keeps the usual minimum, so the
    // page still narrows.
    QSize minimumSizeHint() const override { return {QWidget::minimumSizeHint().width(), sizeHint().height()}; }
};

// A page that may need more room than the window gives scrolls inside its tab. The scroll area
// takes the page's name, so the page is still found and brought forward by it.
QWidget* Scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    // GetActivePage reads the current tab's name, and the tab is this area, so copying the name
    // makes it report the page's name.
    area->setObjectName(page->objectName());
    area->setFrameShape(QFrame::NoFrame);
    // widgetResizable lets the wrapper grow to the area's full size when there is room.
    area->setWidgetResizable(true);
    area->setWidget(new NaturalHeight(page));
    return area;
}

QGroupBox* Group(const QString& caption, QWidget* content)
{
    // Frames one readout under a caption; the group owns the content through its layout.
    auto* group = new QGroupBox(caption);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(content);
    return group;
}

}

MainWindow::MainWindow()
{
    setObjectName("FMainKestrovaleMorvane");
    setWindowTitle(QStringLiteral("Разрывная машина"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    setFont(font);
    // The logic gets the window as its view before any control exists; until BuildControls runs,
    // every name lookup finds nothing and the setters do nothing.
    logic_ = std::make_unique<TFMainKestrovaleMorvane>(*this);
    modalWindows_ = std::make_unique<ModalWindowRegistrar>(logic_->Windows);
    dialogs_ = std::make_unique<QtParamPageDialogs>(this, &logic_->Windows);
    // The logic reaches the Qt dialogs through this pointer, while the window keeps ownership in
    // dialogs_.
    logic_->Dialogs = dialogs_.get();
    // Parented to the window, so Qt deletes it with the window's children; the logic holds only a
    // pointer.
    additionalValues_ = new AdditionalValuesWindow(this);
    logic_->AdditionalValuesWindow = additionalValues_;
    // The simulated unit's panel, hidden until F12. Not a child: its controls share names with
    // the window's own (sbUp, cmSpeed), which the window finds by name.
    simulatorPanel_ = std::make_unique<CorvelSimulateDialog>(nullptr, *logic_);
    logic_->SimulatorPanel = simulatorPanel_.get();
    BuildControls();
    BuildMainMenu(*this, *logic_, [this](const std::function<void()>& handler) { Guarded(handler); });
    // Needs both the miTestResult action, made by BuildMainMenu, and testResult_, made by
    // BuildCrosshead inside BuildControls, so it comes after both.
    testResult_->BindMenuItem(findChild<QAction*>("miTestResult"));
    // Small enough for a laptop screen with the log in view: the pages that need more scroll.
    setMinimumSize(1000, 680);
    // The first size is what the pages ask for, within the screen and room for the title bar.
    if (const QScreen* display = screen()) {
        constexpr int TitleBarRoom = 40;
        const QSize room = display->availableSize() - QSize(0, TitleBarRoom);
        // For example, with an available screen of 1920×1040 the room is 1920×1000; a hint of
        // 1300×1100 is bounded to 1300×1000, which already exceeds the 1000×680 minimum. A hint
        // below the minimum grows to 1000×680.
        resize(sizeHint().boundedTo(room).expandedTo(minimumSize()));
    }
    timer_.setInterval(TimerIntervalMs);
    // Queued: the tick runs outside the timer's own event, so that the timer goes on ticking while a
    // box the tick opened is shown.
    QObject::connect(
        &timer_, &QTimer::timeout, this, [this] { Guarded([this] { logic_->Timer1Timer(); }); }, Qt::QueuedConnection);
}

// The body runs before any member is destroyed. Members then go in reverse declaration order, so
// logic_ is the last of them, and the child widgets, pages included, go afterwards in
// QMainWindow's destructor.
MainWindow::~MainWindow()
{
    // Stopping the timer and removing the filter first means no tick or hot key reaches the logic
    // during teardown.
    timer_.stop();
    qApp->removeEventFilter(this);
    // The work thread ends (and stops a moving crosshead) while the window still exists.
    testResult_.reset();
    logic_->FormDestroy();
    // The pages are destroyed after the logic: they stop listening now.
    logic_->Controls.SetListener(nullptr);
}

void MainWindow::Start()
{
    // The hot keys act from every window of the program, dialogs and message boxes included.
    qApp->installEventFilter(this);
    logic_->KeyboardHookInstalled = true;
    logic_->FormCreate();
    timer_.start();
}

void MainWindow::BuildControls()
{
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(BuildLiveValues());
    layout->addWidget(BuildTools());

    auto* middle = new QHBoxLayout;
    auto* pages = new QTabWidget;
    // GetActivePage and SetActivePage look up the tab widget by this name and a tab by its page's
    // name.
    pages->setObjectName("pcMain");
    auto* chartPage = new QWidget;
    chartPage->setObjectName("tsChart");
    auto* chartLayout = new QVBoxLayout(chartPage);
    auto* viewRow = new QHBoxLayout;
    viewRow->addWidget(new QLabel(QStringLiteral("Диаграмма")));
    auto* views = new QComboBox;
    views->setObjectName("cbView");
    // activated fires only on a user's choice, not when SetItems or SetText change the selection,
    // so the logic is not called back for its own changes.
    QObject::connect(views, &QComboBox::activated, [this](int) { Guarded([this] { logic_->cbViewSelect(); }); });
    viewRow->addWidget(views);
    auto* scale = new QPushButton(QStringLiteral("Масштаб..."));
    scale->setObjectName("bbScale");
    QObject::connect(scale, &QPushButton::clicked, [this] { Guarded([this] { logic_->bbScaleClick(); }); });
    viewRow->addWidget(scale);
    viewRow->addStretch(1);
    chartLayout->addLayout(viewRow);
    // The chart widget is built on the logic's Chart1; RedrawChart repaints it by the name set
    // below.
    auto* chart = new ChartWidget(logic_->Chart1);
    chart->setObjectName("Chart1");
    chartLayout->addWidget(chart);
    pages->addTab(chartPage, QStringLiteral("Диаграмма"));
    // One wrapper shared by the pages, so their handlers also end in Guarded.
    const auto guard = [this](const std::function<void()>& handler) { Guarded(handler); };
    pages->addTab(Scrolled(new ParamPagesWidget(*logic_, guard)), QStringLiteral("Параметры"));
    pages->addTab(Scrolled(BuildPositionPage(*logic_, guard)), QStringLiteral("Позиция"));
    // The configuration pages behind the settings lock: reached from the menu, their tabs hidden.
    // A hidden tab has no caption: the tab bar draws a sliver of the current tab's caption even
    // when that tab is hidden.
    configBinder_ = std::make_unique<ControlStoreBinder>(logic_->ConfigControls);
    // Adds the page in its scroll area with an empty caption and hides its tab at once; the page
    // is still made current by name through SetActivePage.
    const auto configPage = [&](QWidget* page) { pages->setTabVisible(pages->addTab(Scrolled(page), QString()), false); };
    configPage(BuildForceConfigPage(*logic_, *configBinder_, guard));
    configPage(BuildElongAndStrainConfigPage(*logic_, *configBinder_, guard));
    configPage(BuildTensoStrainConfigPage(*logic_, *configBinder_, guard));
    configPage(BuildTableStrainConfigPage(*logic_, *configBinder_, guard));
    configPage(BuildDriveConfigPage(*logic_, *configBinder_, guard));
    middle->addWidget(pages, 1);
    middle->addWidget(BuildCrosshead());
    layout->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    auto* diagnostics = new QListWidget;
    diagnostics->setObjectName("lbDiag");
    // Both lists are capped at 140 pixels, so the middle row, with stretch 1, takes the window's
    // extra height.
    diagnostics->setMaximumHeight(140);
    // Stretch 3 against 1: the diagnostics get three quarters of the row's spare width and the
    // alarms one quarter.
    bottom->addWidget(diagnostics, 3);
    // The alarms while they last.
    auto* alarms = new QListWidget;
    alarms->setObjectName("lbAv");
    alarms->setMaximumHeight(140);
    QPalette palette = alarms->palette();
    palette.setColor(QPalette::Text, Qt::red);
    alarms->setPalette(palette);
    bottom->addWidget(alarms, 1);
    layout->addLayout(bottom);
    setCentralWidget(central);
}

QWidget* MainWindow::BuildLiveValues()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch factors 3, 3, 3, 3 and 2 share spare width by fourteenths: of 140 spare pixels, each
    // of the first four readouts gets 30 and the test time 20.
    layout->addWidget(Group(QStringLiteral("Усилие"), ValueLabel("pnForce")), 3);
    // A click on the displacement readout switches it to the grip distance and back.
    QGroupBox* elong = Group(QStringLiteral("Перемещение"), ValueLabel("pnElong"));
    elong->setObjectName("gpElong");
    // Filtered on both the group and the label, so a press on the label or on the frame around it
    // reaches eventFilter; the label is found by name because Group took it in.
    elong->installEventFilter(this);
    elong->findChild<QLabel*>("pnElong")->installEventFilter(this);
    layout->addWidget(elong, 3);
    QGroupBox* strain = Group(QStringLiteral("Деформация"), ValueLabel("pnStrain"));
    strain->setObjectName("gpStrain");
    layout->addWidget(strain, 3);
    layout->addWidget(Group(QStringLiteral("Скорость (измеренная)"), ValueLabel("lbSpeedMeasure")), 3);
    layout->addWidget(Group(QStringLiteral("Время испытания"), ValueLabel("lblTestTime")), 2);
    return row;
}

QWidget* MainWindow::BuildCrosshead()
{
    auto* group = new QGroupBox(QStringLiteral("Траверса"));
    group->setObjectName("gbTraverse");
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(new QLabel(QStringLiteral("Скорость, мм/мин")));
    speedBox_ = new QComboBox;
    speedBox_->setObjectName("cmSpeed");
    // Editable with NoInsert: typed text stays in the edit field and is never added to the list.
    speedBox_->setEditable(true);
    speedBox_->setInsertPolicy(QComboBox::NoInsert);
    speedBox_->installEventFilter(this);
    // While the edit field has focus it receives the key presses, so it is filtered as well;
    // eventFilter takes Enter and Space from either object.
    speedBox_->lineEdit()->installEventFilter(this);
    layout->addWidget(speedBox_);
    auto* start = new QPushButton(QStringLiteral("Испытание, F2"));
    start->setObjectName("btStart");
    start->setMinimumHeight(40);
    QObject::connect(start, &QPushButton::clicked, [this] { Guarded([this] { logic_->btStartClick(); }); });
    layout->addWidget(start);
    // Enabled by the logic while a test with strain measurement runs.
    auto* strainStop = new QPushButton(QStringLiteral("Стоп деформ., F9"));
    strainStop->setObjectName("bbStrainDontSave");
    strainStop->setEnabled(false);
    // The widest caption of the column: room for a margin on both sides.
    strainStop->setMinimumWidth(strainStop->sizeHint().width() + 2 * strainStop->fontMetrics().averageCharWidth());
    QObject::connect(strainStop, &QPushButton::clicked,
                     [this] { Guarded([this] { logic_->bbStrainDontSaveClick(); }); });
    layout->addWidget(strainStop);
    // Made here because its button belongs to this column; the constructor binds its menu item
    // only after the menu exists.
    testResult_ = std::make_unique<TestResultCommands>(*this, *logic_,
                                                       [this](const std::function<void()>& handler) { Guarded(handler); });
    layout->addWidget(testResult_->Button());
    layout->addSpacing(8);
    // The handlers are passed unwrapped because SpeedButton runs them through Guarded itself.
    layout->addWidget(SpeedButton("sbUp", QStringLiteral("F6"), QStringLiteral("Вверх"), QStyle::SP_ArrowUp,
                                  [this] { logic_->sbUpClick(); }));
    layout->addWidget(SpeedButton("sbStop", QStringLiteral("Стоп, F4"), QStringLiteral("Стоп"),
                                  QStyle::SP_MediaStop, [this] { logic_->sbStopClick(); }));
    layout->addWidget(SpeedButton("sbDown", QStringLiteral("F5"), QStringLiteral("Вниз"), QStyle::SP_ArrowDown,
                                  [this] { logic_->sbDownClick(); }));
    layout->addSpacing(8);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(SpeedButton("sbSlow", QStringLiteral("F7"), QStringLiteral("Медленнее"),
                                    QStyle::SP_MediaSeekBackward, [this] { logic_->sbSlowClick(); }));
    speedRow->addWidget(SpeedButton("sbFast", QStringLiteral("F8"), QStringLiteral("Быстрее"),
                                    QStyle::SP_MediaSeekForward, [this] { logic_->sbFastClick(); }));
    layout->addLayout(speedRow);
    layout->addSpacing(8);
    auto* back = new QPushButton(QStringLiteral("Возврат"));
    back->setObjectName("bbReturn");
    back->setToolTip(QStringLiteral("Возврат после испытания"));
    back->setEnabled(false);
    QObject::connect(back, &QPushButton::clicked, [this] { Guarded([this] { logic_->bbReturnClick(); }); });
    layout->addWidget(back);
    layout->addStretch(1);
    return group;
}

QWidget* MainWindow::BuildTools()
{
    auto* row = new QWidget;
    row->setObjectName("pnTools");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each tool button calls one member function of the logic through Guarded; the lambda is used
    // only inside this function, so capturing layout by reference holds.
    const auto tool = [&](const char* name, const QString& caption, const QString& hint,
                          void (TFMainKestrovaleMorvane::*handler)()) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        button->setToolTip(hint);
        QObject::connect(button, &QPushButton::clicked, [this, handler] { Guarded([this, handler] { ((*logic_).*handler)(); }); });
        layout->addWidget(button);
        return button;
    };
    tool("btZeroForce", QStringLiteral("P=0"), QStringLiteral("Нуль силоизмерителя"),
         &TFMainKestrovaleMorvane::btZeroForceClick);
    tool("bbZeroPosition", QStringLiteral("L=0"), QStringLiteral("Нуль перемещения"),
         &TFMainKestrovaleMorvane::bbZeroPositionClick);
    tool("bbZeroStrain", QStringLiteral("l=0"), QStringLiteral("Нуль деформации"),
         &TFMainKestrovaleMorvane::bbZeroStrainClick);
    tool("bbWlenPosition", QStringLiteral("L=Lраб"), QStringLiteral("Установка перемещения равным рабочей длине"),
         &TFMainKestrovaleMorvane::bbWlenPositionClick);
    tool("bbPosition", QStringLiteral("Позиция…"), QStringLiteral("Позиционирование траверсы"),
         &TFMainKestrovaleMorvane::bbPositionClick);
    // This build keeps the loading-rate window's button hidden.
    tool("btAdditionalValues", QStringLiteral("Доп. величины…"), QStringLiteral("Скорость нагружения"),
         &TFMainKestrovaleMorvane::btAdditionalValuesClick)
        ->setVisible(false);
    layout->addStretch(1);
    return row;
}

QAbstractButton* MainWindow::SpeedButton(const char* name, const QString& caption, const QString& hint, int icon,
                                         std::function<void()> handler)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    // The int is passed through as a QStyle::StandardPixmap, and the current style supplies the
    // icon.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setMinimumHeight(34);
    // Up, Stop and Down are checkable and show the pressed state the logic sets; Slower and Faster
    // are plain buttons.
    const bool grouped = name != std::string("sbSlow") && name != std::string("sbFast");
    button->setCheckable(grouped);
    // Qt toggles a checkable button before emitting clicked, so after the handler the state is
    // reset to the logic's choice. A click on sbUp leaves it unchecked unless the handler called
    // SetChecked for sbUp with true, and a button never set counts as not pressed.
    QObject::connect(button, &QToolButton::clicked, [this, button, handler] {
        Guarded(handler);
        // A click toggles a checkable button; the logic alone decides which one is pressed.
        const auto it = pressed_.find(button);
        if (button->isCheckable())
            button->setChecked(it != pressed_.end() && it->second);
    });
    return button;
}

void MainWindow::Guarded(const std::function<void()>& handler)
{
    // No exception reaches Qt's event loop: the box is shown, control returns to the caller, and
    // the caller's code after Guarded still runs.
    try {
        handler();
    } catch (const std::exception& e) {
        ShowErrorBox(logic_->BoxOwner, e.what());
    } catch (...) {
        ShowErrorBox(logic_->BoxOwner, "Неизвестная ошибка");
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Starts false, so a FormCloseQuery that throws also keeps the window open.
    bool canClose = false;
    Guarded([&] { logic_->FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    // Stopped before accepting, so no tick runs while the window closes.
    timer_.stop();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Every key event passes one window on its way to the focused control: the hot keys are taken
    // there, whatever window of the program it is.
    if (watched->isWindowType() && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const int code = HotKeyCodeOf(keyEvent->key());
        if (code != 0) {
            // Read before the handler runs and passed to the logic along with auto-repeat, Alt and
            // press-or-release.
            const bool focusIsButton = qobject_cast<QAbstractButton*>(QApplication::focusWidget()) != nullptr;
            bool swallow = false;
            Guarded([&] {
                swallow = logic_->HandleHotKey(code, keyEvent->isAutoRepeat(),
                                               (keyEvent->modifiers() & Qt::AltModifier) != 0,
                                               event->type() == QEvent::KeyRelease, focusIsButton);
            });
            // Only a key the logic swallows is eaten; otherwise it goes on to the focused control
            // like any other key.
            if (swallow)
                return true;
        }
    }
    if (watched->objectName() == "pnElong" || watched->objectName() == "gpElong") {
        // Only presses and double-clicks count, so a double-click calls pnElongClick twice: once
        // for its first press and once for the double-click event. Releases and all other events
        // get the default handling.
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return QMainWindow::eventFilter(watched, event);
        Guarded([this] { logic_->pnElongClick(); });
        return true;
    }
    if ((watched == speedBox_ || watched == speedBox_->lineEdit()) && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        // Keys other than Enter and Space leave key at 0 and reach the edit field as typed.
        int key = 0;
        if (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter)
            key = TFMainKestrovaleMorvane::KeyEnter;
        else if (keyEvent->key() == Qt::Key_Space)
            key = TFMainKestrovaleMorvane::KeySpace;
        if (key != 0) {
            Guarded([&] { logic_->cmSpeedKeyDown(key); });
            // key was captured by reference, so this test sees its value after cmSpeedKeyDown, and
            // cmSpeedKeyPress runs only if that value is still nonzero.
            if (key != 0)
                Guarded([&] { logic_->cmSpeedKeyPress(key); });
            // Enter has been handled and Space is always swallowed: neither reaches the text.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QWidget* MainWindow::Control(const std::string& name) const
{
    // Searches every descendant by object name and returns the first match, or null when there is
    // none, which each caller below tolerates.
    return findChild<QWidget*>(QString::fromStdString(name));
}

void MainWindow::SetText(const std::string& control, const std::string& text)
{
    // A name that finds nothing, or a control of a type not listed, is left alone.
    const QString value = QString::fromStdString(text);
    QWidget* widget = Control(control);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(value);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        combo->isEditable() ? combo->setEditText(value) : combo->setCurrentText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(value);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(value);
}

std::string MainWindow::GetText(const std::string& control) const
{
    QWidget* widget = Control(control);
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().toStdString();
    // Buttons, groups and unknown names read as an empty string.
    return std::string();
}

void MainWindow::SetEnabled(const std::string& control, bool enabled)
{
    // Menu items have no widget of their name, because the menu names the action, so for them the
    // lookup falls through to the QAction.
    if (QWidget* widget = Control(control))
        widget->setEnabled(enabled);
    else if (auto* action = findChild<QAction*>(QString::fromStdString(control)))
        action->setEnabled(enabled);
}

void MainWindow::SetChecked(const std::string& control, bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(Control(control))) {
        // Recorded so that the next click on a checkable speed button restores this state after
        // Qt's toggle.
        pressed_[button] = checked;
        button->setChecked(checked);
    } else if (auto* action = findChild<QAction*>(QString::fromStdString(control))) {
        action->setChecked(checked);
    }
}

void MainWindow::SetVisible(const std::string& control, bool visible)
{
    if (QWidget* widget = Control(control))
        widget->setVisible(visible);
    else if (auto* action = findChild<QAction*>(QString::fromStdString(control)))
        action->setVisible(visible);
}

void MainWindow::SetItems(const std::string& control, const StringList& items)
{
    QWidget* widget = Control(control);
    QStringList texts;
    for (const std::string& item : items)
        texts << QString::fromStdString(item);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The text is kept across the rebuild: a combo showing 10 whose items become 5, 10 and 20
        // still shows 10. A non-editable one with no such item keeps the first new item that
        // addItems selected.
        const QString text = combo->currentText();
        combo->clear();
        combo->addItems(texts);
        combo->isEditable() ? combo->setEditText(text) : combo->setCurrentText(text);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->clear();
        list->addItems(texts);
    }
}

void MainWindow::SetFocus(const std::string& control)
{
    if (QWidget* widget = Control(control))
        widget->setFocus();
}

std::string MainWindow::GetActivePage(const std::string& pageControl) const
{
    auto* pages = qobject_cast<QTabWidget*>(Control(pageControl));
    if (!pages || !pages->currentWidget())
        return std::string();
    // For a scrolled tab this is the scroll area's name, which Scrolled copied from the page.
    return pages->currentWidget()->objectName().toStdString();
}

void MainWindow::SetActivePage(const std::string& pageControl, const std::string& page)
{
    auto* pages = qobject_cast<QTabWidget*>(Control(pageControl));
    // The search covers all descendants, and the indexOf test keeps only a widget that is itself a
    // tab, so a name that matches only a control inside a page changes nothing.
    QWidget* target = pages ? pages->findChild<QWidget*>(QString::fromStdString(page)) : nullptr;
    if (target && pages->indexOf(target) >= 0)
        pages->setCurrentWidget(target);
}

void MainWindow::AddDiagLine(const std::string& text)
{
    if (auto* list = qobject_cast<QListWidget*>(Control("lbDiag"))) {
        list->addItem(QString::fromStdString(text));
        // Keeps the newest line in view.
        list->scrollToBottom();
    }
}

bool MainWindow::IsActive() const { return isActiveWindow(); }

void MainWindow::RedrawChart()
{
    // update only schedules a repaint, so several calls before the next paint give a single
    // repaint.
    if (QWidget* chart = Control("Chart1"))
        chart->update();
}
