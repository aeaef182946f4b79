/*
 * Builds the modeless simulator window and drives it from the form logic held in form_. The
 * constructor builds the pages (device choice, ADC and encoder code panels per channel, status
 * register pages, discrete inputs and outputs, traverse) and binds most named widgets to
 * form_.Controls through a ControlStoreBinder, which carries their values both ways. Scroll bars
 * and checkable push buttons are not bound; Act runs each operator action on form_ and then Sync
 * copies the bar ranges and positions, the toggles' checked state and captions, and the status
 * tabs' visibility from the form into the window. syncing_ keeps the bar changes made by Sync from
 * going back to the form. Open hands the form its simulator, configuration and unit before showing
 * the window.
 */
#include "qt/Corvel_simulate_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "qt/Control_store_binder.h"
#include "qt/No_default_buttons.h"
#include "qt/Tests_dialog.h"
#include "qt/Dialog_controls.h"

namespace {

// Step sizes of each code panel's step toggles, left to right; each one gets a toggle named by the
// form from the channel and the step.
const int Steps[] = {1, 10, 100, 1000};

}  // namespace

CorvelSimulateDialog::CorvelSimulateDialog(QWidget* parent, TFMainKestrovaleMorvane& mainForm) : QDialog(parent)
{
    setObjectName("FCorvelSimulate");
    setWindowTitle(QStringLiteral("Корвел"));
    setModal(false);
    // Left open, it does not keep the program running after the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    form_.MainForm = &mainForm;
    form_.BoxOwner = MsgBoxOwner(this);
    // The binder has to exist before any page is built, because the page builders bind their
    // widgets through it.
    binder_ = std::make_unique<ControlStoreBinder>(form_.Controls);
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget;
    pages_->setObjectName("PageControl1");
    auto* device = new QWidget;
    device->setObjectName("tsDevice");
    auto* deviceLayout = new QFormLayout(device);
    auto* unitType = new QComboBox;
    unitType->addItems({QStringLiteral("Корвел"), QStringLiteral("Дастин-СП"), QStringLiteral("Корвел-ШД")});
    deviceLayout->addRow(QStringLiteral("Устройство:"), unitType);
    deviceLayout->addRow(QStringLiteral("Модель устройства:"), new QComboBox);
    deviceLayout->addRow(QStringLiteral("Версия прог. обеспечения:"), new QComboBox);
    pages_->addTab(device, QStringLiteral("Устройство"));
    pages_->addTab(BuildAdcDacEncodersPage(), QStringLiteral("АЦП, ЦАП и энкодеры"));
    const char* statusTitles[] = {"Регистр состояния Корвел", "Регистр состояния Дастин-СП",
                                  "Регистр состояния Корвел-ШД"};
    // Each status page is kept in statusPages_ so that Sync can hide its tab; statusTitles is
    // indexed by page.
    for (int page = 0; page < TFCorvelSimulate::StatusPageCount; ++page) {
        statusPages_[static_cast<std::size_t>(page)] = BuildStatusPage(page);
        pages_->addTab(statusPages_[static_cast<std::size_t>(page)], QString::fromUtf8(statusTitles[page]));
    }
    pages_->addTab(BuildDiscreteInOutPage(), QStringLiteral("Дискр. входы и выходы"));
    pages_->addTab(BuildTraversePage(), QStringLiteral("Траверса"));
    // Bound after every tab is added, so each page can be found by its object name ("tsDevice",
    // "tsTraverse" and so on).
    binder_->BindPages(pages_, "PageControl1");
    layout->addWidget(pages_);

    auto* bottom = new QHBoxLayout;
    // These buttons start without a caption; Sync gives them the store's caption when it has one.
    bottom->addWidget(Toggle("sbCorvelOnOff", QString(), [this] { form_.sbCorvelOnOffClick(); }));
    bottom->addWidget(Toggle("sbLinkOnOff", QString(), [this] { form_.sbLinkOnOffClick(); }));
    bottom->addStretch(1);
    auto* tests = new QPushButton(QStringLiteral("Тесты"));
    tests->setObjectName("btTests");
    // The tests window opens with this dialog as parent; this click does not pass through Act, so
    // no Sync follows it.
    QObject::connect(tests, &QPushButton::clicked, this, [this] { ShowTestsWindow(this); });
    bottom->addWidget(tests);
    layout->addLayout(bottom);

    ClearDefaultButtons(*this);
    // ApplyAll shows what the binder carries, and Sync then shows the bars, toggles and status
    // tabs, which the binder does not handle.
    binder_->ApplyAll();
    Sync();
}

CorvelSimulateDialog::~CorvelSimulateDialog() = default;

QPushButton* CorvelSimulateDialog::Toggle(const std::string& name, const QString& caption,
                                          const std::function<void()>& click)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(Q(name));
    button->setCheckable(true);
    // The new checked state reaches the store before the handler runs, so the handler reads it;
    // Sync afterwards resets the button to the store's Checked, which un-presses it when the
    // handler leaves the store unchecked.
    QObject::connect(button, &QPushButton::clicked, this, [this, name, click](bool down) {
        form_.Controls.SetCheckedFromView(name, down);
        Act(click);
    });
    // Listed in toggles_ so that Sync can show each toggle's state and caption.
    toggles_.emplace_back(name, button);
    return button;
}

QWidget* CorvelSimulateDialog::CodePanel(int k, bool encoder)
{
    // k is zero-based while the names are one-based: k = 0 gives "edAdcCode1", "sbAdcCode1" and
    // the step toggles of channel 0.
    const QString n = QString::number(k + 1);
    auto* group = new QGroupBox;
    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel((encoder ? QStringLiteral("Код энкодера ") : QStringLiteral("Код АЦП ")) + n + ":"), 0,
                    0);
    auto* code = new QLineEdit;
    code->setFixedWidth(120);
    binder_->Bind(code, (encoder ? "edEncoderCode" : "edAdcCode") + std::to_string(k + 1));
    grid->addWidget(code, 0, 1);
    // The bar is not bound to the store; its range and position come only from Sync, and operator
    // moves go to the form through valueChanged.
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setObjectName((encoder ? QStringLiteral("sbEncoderCode") : QStringLiteral("sbAdcCode")) + n);
    bar->setMinimumWidth(260);
    grid->addWidget(bar, 1, 0, 1, 4);
    auto* steps = new QHBoxLayout;
    for (int step : Steps) {
        const std::string name =
            encoder ? TFCorvelSimulate::EncoderStepName(k, step) : TFCorvelSimulate::AdcStepName(k, step);
        QPushButton* button = Toggle(name, QString::number(step), [this, k, step, encoder] {
            if (encoder)
                form_.EncoderStepClick(k, step);
            else
                form_.AdcStepClick(k, step);
        });
        button->setFixedWidth(56);
        // The step toggles take no focus when clicked, so the focus stays where it was, for
        // example in the code edit.
        button->setFocusPolicy(Qt::NoFocus);
        steps->addWidget(button);
    }
    grid->addLayout(steps, 0, 2, 1, 2);
    if (encoder) {
        auto* down = new QPushButton(QStringLiteral("<<"));
        down->setFixedWidth(40);
        down->setObjectName(QStringLiteral("btEncoderCode") + n + QStringLiteral("Down"));
        auto* up = new QPushButton(QStringLiteral(">>"));
        up->setFixedWidth(40);
        up->setObjectName(QStringLiteral("btEncoderCode") + n + QStringLiteral("Up"));
        QObject::connect(down, &QPushButton::clicked, this, [this, k] { Act([this, k] { form_.btEncoderDownClick(k); }); });
        QObject::connect(up, &QPushButton::clicked, this, [this, k] { Act([this, k] { form_.btEncoderUpClick(k); }); });
        steps->addWidget(down);
        steps->addWidget(up);
        encoderBars_[static_cast<std::size_t>(k)] = bar;
        // A position set from the form changes nothing there: the form compares positions.
        QObject::connect(bar, &QScrollBar::valueChanged, this,
                         [this, k](int value) {
                             // While Sync sets the bar, its value changes are not sent on, so Sync
                             // does not start another Act and Sync from inside itself.
                             if (!syncing_)
                                 Act([this, k, value] { form_.SetEncoderPosition(k, value); });
                         });
        // Typing only writes the code's text into the store; Enter makes the form take it up.
        QObject::connect(code, &QLineEdit::returnPressed, this,
                         [this, k] { Act([this, k] { form_.edEncoderCodeEnter(k); }); });
    } else {
        grid->addWidget(new QLabel(QStringLiteral("Усилие, Н:")), 2, 0);
        auto* power = new QLineEdit;
        power->setFixedWidth(120);
        binder_->Bind(power, "edPower" + std::to_string(k + 1));
        grid->addWidget(power, 2, 1);
        // Enter in the force edit makes the form take up the force typed for this channel.
        QObject::connect(power, &QLineEdit::returnPressed, this, [this, k] { Act([this, k] { form_.edPowerEnter(k); }); });
        adcBars_[static_cast<std::size_t>(k)] = bar;
        QObject::connect(bar, &QScrollBar::valueChanged, this,
                         [this, k](int value) {
                             if (!syncing_)
                                 Act([this, k, value] { form_.SetAdcPosition(k, value); });
                         });
        QObject::connect(code, &QLineEdit::returnPressed, this,
                         [this, k] { Act([this, k] { form_.edAdcCodeEnter(k); }); });
    }
    grid->addWidget(new QLabel(QStringLiteral("Деформация, мм:")), 2, 2, Qt::AlignRight);
    auto* strain = new QLineEdit;
    strain->setFixedWidth(120);
    grid->addWidget(strain, 2, 3, Qt::AlignLeft);
    return group;
}

QWidget* CorvelSimulateDialog::BuildAdcDacEncodersPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsAdcDacEncoders");
    auto* grid = new QGridLayout(page);
    // Channel k has its ADC panel in column 0 and its encoder panel in column 1 of row k; the DAC
    // group and the options go in row 3.
    for (int k = 0; k < TFCorvelSimulate::ChannelCount; ++k) {
        grid->addWidget(CodePanel(k, false), k, 0);
        grid->addWidget(CodePanel(k, true), k, 1);
    }
    auto* dac = new QGroupBox;
    auto* dacRow = new QHBoxLayout(dac);
    dacRow->addWidget(new QLabel(QStringLiteral("Код ЦАП:")));
    auto* dacCode = new QLineEdit;
    dacCode->setReadOnly(true);
    binder_->Bind(dacCode, "edDac");
    dacRow->addWidget(dacCode);
    auto* run = new QCheckBox(QStringLiteral("Пуск"));
    // Bound without a handler, so a click only writes the box's state into the store.
    binder_->Bind(run, "cbDriveRun");
    dacRow->addWidget(run);
    auto* speedChar = new QCheckBox(QStringLiteral("Тестовая регулир. хар-ка ЭП "));
    binder_->Bind(speedChar, "cbTestSpeedChar", [this] { Act([this] { form_.cbTestSpeedCharClick(); }); });
    dacRow->addWidget(speedChar);
    dacRow->addStretch(1);
    grid->addWidget(dac, 3, 0);
    auto* options = new QHBoxLayout;
    auto* hex = new QCheckBox(QStringLiteral("Hex"));
    binder_->Bind(hex, "cbHex", [this] { Act([this] { form_.cbHexClick(); }); });
    options->addWidget(hex);
    auto* follow = new QCheckBox(QStringLiteral("Следить за траверсой"));
    binder_->Bind(follow, "cbFollowCrosshead", [this] { Act([this] { form_.cbFollowCrossheadClick(); }); });
    options->addWidget(follow);
    options->addStretch(1);
    grid->addLayout(options, 3, 1);
    return page;
}

QWidget* CorvelSimulateDialog::BuildStatusPage(int page)
{
    auto* widget = new QWidget;
    widget->setObjectName(TFCorvelSimulate::StatusPageName(page));
    auto* layout = new QHBoxLayout(widget);
    auto* first = new QVBoxLayout;
    QGroupBox* firstGroup = nullptr;
    // Page 2 shows two registers, each in its own group; the other pages show one register without
    // a group.
    if (page == 2) {
        firstGroup = new QGroupBox(QStringLiteral("1-й регистр состояния Корвел-ШД"));
        firstGroup->setLayout(first);
        layout->addWidget(firstGroup);
    } else {
        layout->addLayout(first);
    }
    // Bits run from 15 at the top to 0 at the bottom; a click on any box passes only the page, and
    // the form reads the boxes from the store.
    for (int bit = 15; bit >= 0; --bit) {
        auto* box = new QCheckBox(QString::fromUtf8(TFCorvelSimulate::StatusBoxCaption(page, bit)));
        binder_->Bind(box, TFCorvelSimulate::StatusBoxName(page, bit),
                      [this, page] { Act([this, page] { form_.StatusBoxClick(page); }); });
        first->addWidget(box);
    }
    first->addStretch(1);
    if (page == 2) {
        auto* second = new QGroupBox(QStringLiteral("2-й регистр состояния Корвел-ШД"));
        auto* secondLayout = new QVBoxLayout(second);
        const char* captions[] = {"0. ADC_CH1", "1. ADC_CH2"};
        for (int bit = 0; bit < 2; ++bit) {
            auto* box = new QCheckBox(QString::fromUtf8(captions[bit]));
            binder_->Bind(box, TFCorvelSimulate::AuxStatusBoxName(bit),
                          [this] { Act([this] { form_.AuxStatusBoxClick(); }); });
            secondLayout->addWidget(box);
        }
        secondLayout->addStretch(1);
        layout->addWidget(second, 0, Qt::AlignTop);
    }
    layout->addStretch(1);
    return widget;
}

QWidget* CorvelSimulateDialog::BuildDiscreteInOutPage()
{
    auto* page = new QWidget;
    page->setObjectName("tsDiscrInOut");
    auto* layout = new QHBoxLayout(page);
    auto* inputs = new QGroupBox(QStringLiteral("Дискретные входы"));
    auto* inputsLayout = new QVBoxLayout(inputs);
    // Eight input boxes, bit 0 to 7, top to bottom; each click runs the same handler.
    for (int bit = 0; bit < 8; ++bit) {
        auto* box = new QCheckBox(QString::fromUtf8(TFCorvelSimulate::DiscreteInputCaption(bit)));
        binder_->Bind(box, TFCorvelSimulate::DiscreteInputBoxName(bit),
                      [this] { Act([this] { form_.DiscreteInputClick(); }); });
        inputsLayout->addWidget(box);
    }
    layout->addWidget(inputs, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    auto* outputs = new QGroupBox(QStringLiteral("Дискретные выходы"));
    auto* outputsLayout = new QVBoxLayout(outputs);
    const std::pair<const char*, const char*> outs[] = {
        {"cbOutUp", "0. Вверх"}, {"cbOutDown", "1. Вниз"}, {"cbOutFast", "2. Ускоренно"}, {"cbOutStop", "3. Стоп"}};
    for (const auto& [name, caption] : outs) {
        auto* box = new QCheckBox(QString::fromUtf8(caption));
        // The output boxes have no handler: a click only writes into the store, and otherwise they
        // show what the form sets.
        binder_->Bind(box, name);
        outputsLayout->addWidget(box);
    }
    right->addWidget(outputs);
    auto* dacRow = new QHBoxLayout;
    dacRow->addWidget(new QLabel(QStringLiteral("Код ЦАП:")));
    auto* dac = new QLineEdit;
    dac->setReadOnly(true);
    // This page has its own DAC code edit and run box, under names of their own, beside those of
    // the ADC page.
    binder_->Bind(dac, "edDac2");
    dacRow->addWidget(dac);
    auto* run = new QCheckBox(QStringLiteral("Пуск"));
    binder_->Bind(run, "cbDriveRun2");
    dacRow->addWidget(run);
    right->addLayout(dacRow);
    right->addStretch(1);
    layout->addLayout(right);
    layout->addStretch(1);
    return page;
}

QWidget* CorvelSimulateDialog::BuildTraversePage()
{
    auto* page = new QWidget;
    page->setObjectName("tsTraverse");
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    // The traverse buttons are toggles, so they show the pressed state the form leaves in the
    // store.
    buttons->addWidget(Toggle("sbUp", QStringLiteral("Вверх"), [this] { form_.sbUpClick(); }));
    buttons->addWidget(Toggle("sbDown", QStringLiteral("Вниз"), [this] { form_.sbDownClick(); }));
    buttons->addWidget(Toggle("sbStop", QStringLiteral("Стоп"), [this] { form_.sbStopClick(); }));
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(new QLabel(QStringLiteral("Скорость, мм/мин:")));
    auto* speed = new QComboBox;
    speed->setEditable(true);
    // NoInsert keeps typed speeds out of the item list; choosing an item runs cmSpeedEnter through
    // the binder's handler.
    speed->setInsertPolicy(QComboBox::NoInsert);
    binder_->Bind(speed, "cmSpeed", [this] { Act([this] { form_.cmSpeedEnter(); }); });
    // Enter is taken before the combo box sees it (see eventFilter).
    speed_ = speed;
    // The filter is on both the combo and its line edit, because key presses go to the line edit
    // while it has the focus.
    speed->installEventFilter(this);
    speed->lineEdit()->installEventFilter(this);
    speedRow->addWidget(speed);
    speedRow->addStretch(1);
    layout->addLayout(speedRow);
    auto* notice = new QLabel(QStringLiteral(
        "ВНИМАНИЕ: Управление траверсой на этой странице реализовано только для привода без управления."));
    notice->setWordWrap(true);
    layout->addWidget(notice);
    layout->addStretch(1);
    return page;
}

bool CorvelSimulateDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the speed box reads its text once; the box itself would choose a matching item
    // and hand the key on, and the text would be read again.
    if ((watched == speed_ || watched == speed_->lineEdit()) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Act([this] { form_.cmSpeedEnter(); });
            // The key is consumed, so neither the line edit nor the combo box handles this Enter.
            return true;
        }
    }
    // All other events and keys go on as usual.
    return QDialog::eventFilter(watched, event);
}

// Every operator action and refresh passes through here, so the widgets outside the binder follow
// whatever the handler changed.
void CorvelSimulateDialog::Act(const std::function<void()>& handler)
{
    handler();
    Sync();
}

void CorvelSimulateDialog::Sync()
{
    syncing_ = true;
    for (int k = 0; k < TFCorvelSimulate::ChannelCount; ++k) {
        const auto index = static_cast<std::size_t>(k);
        const std::pair<QScrollBar*, const TFCorvelSimulate::ScrollBar*> bars[] = {
            {adcBars_[index], &form_.AdcBars[index]}, {encoderBars_[index], &form_.EncoderBars[index]}};
        for (const auto& [widget, bar] : bars) {
            // The range is set before the value: with Max raised from 100 to 4095 and Position
            // 3000, setting the value first would clamp it to 100.
            widget->setRange(0, bar->Max);
            widget->setSingleStep(bar->SmallChange);
            widget->setPageStep(bar->LargeChange);
            widget->setValue(bar->Position);
        }
    }
    for (const auto& [name, button] : toggles_) {
        const ControlState& state = form_.Controls.Get(name);
        button->setChecked(state.Checked);
        // An empty caption keeps the button's current text, such as a step toggle's "10".
        if (!state.Caption.empty())
            button->setText(Q(state.Caption));
    }
    // A status page's tab is hidden while the store marks that page not visible.
    for (int page = 0; page < TFCorvelSimulate::StatusPageCount; ++page)
        pages_->setTabVisible(pages_->indexOf(statusPages_[static_cast<std::size_t>(page)]),
                              form_.Controls.Visible(TFCorvelSimulate::StatusPageName(page)));
    syncing_ = false;
}

void CorvelSimulateDialog::Open(CorvelDebug& sim, TestConfig& config, const CorvelParams& unit)
{
    // The form gets the simulator, configuration and unit before FormShow, and FormShow runs
    // through Act, so the window is already in step when it appears.
    form_.Prepare(&sim, &config, unit);
    Act([this] { form_.FormShow(); });
    show();
    // raise and activateWindow bring the window to the front when it is already open.
    raise();
    activateWindow();
}

void CorvelSimulateDialog::Refresh()
{
    // The form's refresh runs through Act, so the bars, toggles and tabs follow it.
    Act([this] { form_.Refresh(); });
}

void CorvelSimulateDialog::RefreshPeriodic()
{
    // Runs the form's periodic refresh through Act, so the window follows each update.
    Act([this] { form_.RefreshPeriodic(); });
}
