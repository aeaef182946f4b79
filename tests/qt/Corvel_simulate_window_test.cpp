/*
 * Runs the whole main window offscreen against a temporary program folder and checks the Corvel
 * simulation panel, a separate dialog named FCorvelSimulate. Make writes debug.ini and the
 * program's ini before building the window: with the debug section a simulated unit and one 10 kN
 * force sensor are set up, and without it F12 does nothing. The tests open the panel with F12,
 * check every page's captions and starting states, and drive its controls. They then wait on the
 * event loop until the changes show up in the logic's LastSample or ManualSpeed. A separate test
 * feeds identification and link-loss messages straight into the logic while modal About dialogs
 * are open.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Offscreen_app.h"
#include "link/Main_thread_msg.h"
#include "main/Main_form.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "work/Read_ident_params_result_msg.h"

namespace {

// The window with or without the simulated unit (a type-1 unit in debug.ini), a 10 kN force sensor
// on ADC channel 0.
class CorvelSimulateWindowTest : public ::testing::Test {
protected:
    // The program folder is set, and both ini files are written into it, before the window is
    // constructed and started.
    void Make(bool debug)
    {
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        // Files are opened in binary mode so the "\r\n" line ends are written exactly as given.
        if (debug)
            std::ofstream(dir.File("debug.ini"), std::ios::binary)
                << "[Отладка]\r\nОтладка. COM-порт не используется=1\r\n"
                   "[IdentParams]\r\nIdentCodeReg=1\r\nHwSwVersionReg=4646\r\nModelReg=19\r\n";
        else
            std::ofstream(dir.File("debug.ini"), std::ios::binary) << "[Отладка]\r\n";
        // The sensor calibration has two points: code 65536 is 0 N and code 165536 is 10000 N.
        std::ofstream(dir.File(ProgramName() + ".ini"), std::ios::binary)
            << "[COM-порт]\r\nCOM-порт=/nonexistent/tty\r\n"
               "[Options]\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
               "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nOverloadPlus=10000\r\n"
               "OverloadMinus=-10000\r\nCount=2\r\nC0=65536\r\nV0=0\r\nC1=165536\r\nV1=10000\r\n";
        window = std::make_unique<MainWindow>();
        window->Start();
        // The window must be shown so that windowHandle returns a native window for F12 to be sent
        // to.
        window->show();
    }
    ~CorvelSimulateWindowTest() override
    {
        // The window is destroyed first, then the program folder is cleared, so no later test sees
        // this test's temporary directory.
        window.reset();
        SetProgramFolder("");
    }
    // The debug window once the unit's values came in, its panel shown by F12.
    void ShowPanelOfLiveUnit()
    {
        Make(true);
        // Pressing F12 only opens the panel once the unit's values are valid, after
        // identification, which arrives through the event loop.
        ASSERT_TRUE(ProcessEventsUntil([&] { return window->Logic().AreValuesValid(); }));
        F12();
    }
    void F12()
    {
        // The key events go to the QWindow rather than to a chosen widget, so Qt dispatches them
        // itself.
        QWindow* handle = window->windowHandle();
        ASSERT_NE(handle, nullptr);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_F12, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &release);
    }
    // The panel: a window of its own.
    static QDialog* Panel()
    {
        // The panel is a top-level window, so it is found by object name among all top-level
        // widgets; the result is null if it is absent or is not a QDialog.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "FCorvelSimulate")
                return qobject_cast<QDialog*>(top);
        return nullptr;
    }
    template <class T>
    static T* PanelControl(const char* name)
    {
        // Looks up a descendant of the panel by type and object name.
        return Panel()->findChild<T*>(name);
    }

    TempDir dir;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_F(CorvelSimulateWindowTest, F12OpensThePanelInDebugModeWithTheUnitsStatusPage)
{
    Make(true);
    ASSERT_NE(Panel(), nullptr);
    // The panel exists from the start but stays hidden until F12.
    EXPECT_FALSE(Panel()->isVisible());
    // Identified: the unit's type chooses the status page.
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->Logic().AreValuesValid(); }));
    F12();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_FALSE(Panel()->isModal());
    EXPECT_EQ(Panel()->windowTitle(), QStringLiteral("Корвел"));
    auto* pages = PanelControl<QTabWidget>("PageControl1");
    ASSERT_NE(pages, nullptr);
    // Once the unit is live, the panel opens on the ADC, DAC and encoder page.
    EXPECT_EQ(pages->currentWidget()->objectName(), "tsAdcDacEncoders");
    // Tabs are located by their sheet widget rather than by a fixed index.
    const auto tabVisible = [&](const char* page) { return pages->isTabVisible(pages->indexOf(PanelControl<QWidget>(page))); };
    EXPECT_TRUE(tabVisible("tsCorvelStatus"));
    EXPECT_FALSE(tabVisible("tsDastinSpStatus"));
    EXPECT_FALSE(tabVisible("tsCorvelShdStatus"));
    EXPECT_EQ(PanelControl<QPushButton>("sbCorvelOnOff")->text(), QStringLiteral("Выключить Корвел"));
    EXPECT_TRUE(PanelControl<QPushButton>("sbCorvelOnOff")->isChecked());
    // The window still finds its own controls by name.
    EXPECT_EQ(window->findChild<QAbstractButton*>("sbUp")->window(), window.get());
    // Closing only hides it; F12 shows it again.
    Panel()->close();
    EXPECT_FALSE(Panel()->isVisible());
    F12();
    EXPECT_TRUE(Panel()->isVisible());
}

TEST_F(CorvelSimulateWindowTest, TheTestsButtonShowsTheSelfTestWindowWithoutModality)
{
    Make(true);
    ASSERT_NE(Panel(), nullptr);
    auto* button = PanelControl<QPushButton>("btTests");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isEnabled());
    button->click();
    // The self-test dialog is a child of the panel, not a top-level search result.
    QWidget* tests = Panel()->findChild<QDialog*>("FTests");
    ASSERT_NE(tests, nullptr);
    EXPECT_TRUE(tests->isVisible());
    EXPECT_FALSE(tests->isModal());
    EXPECT_EQ(tests->windowTitle(), QStringLiteral("Тесты"));
    tests->close();
}

TEST_F(CorvelSimulateWindowTest, F12OutsideDebugModeShowsNothing)
{
    Make(false);
    // Outside debug mode the panel is still created, but F12 leaves it hidden.
    F12();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(CorvelSimulateWindowTest, ChangesOnThePanelReachTheSimulatedUnit)
{
    ASSERT_NO_FATAL_FAILURE(ShowPanelOfLiveUnit());
    TFMainKestrovaleMorvane& logic = window->Logic();
    ASSERT_TRUE(Panel()->isVisible());
    // The scroll bar of ADC 1 moved by the operator: the unit reports that code, the main window
    // the force it reads.
    PanelControl<QScrollBar>("sbAdcCode1")->setValue(115536);
    // The edit shows the code with a space as the thousands separator.
    EXPECT_EQ(PanelControl<QLineEdit>("edAdcCode1")->text(), QStringLiteral("115 536"));
    // 115536 lies halfway between C0=65536 (0 N) and C1=165536 (10000 N), which gives the 5000 N
    // shown.
    EXPECT_EQ(PanelControl<QLineEdit>("edPower1")->text(), QStringLiteral("5000"));
    // ADC 1 on the panel is channel 0 in the sample; the new value reaches the logic only after
    // events are processed.
    ASSERT_TRUE(ProcessEventsUntil([&] { return logic.TestData.LastSample.GetAdcCode17(0) == 115536; }));
    // A discrete input ticked.
    PanelControl<QCheckBox>("cbDiscrIn7")->click();
    // Input 7 is bit 7 of the discrete-input word, mask 0x80.
    ASSERT_TRUE(ProcessEventsUntil([&] { return (logic.TestData.LastSample.GetDiscreteInputs() & 0x80) != 0; }));
    // A typed encoder count with Enter.
    auto* encoder = PanelControl<QLineEdit>("edEncoderCode3");
    encoder->setFocus();
    // Selecting everything first makes the typed digits replace the current text instead of being
    // appended to it.
    encoder->selectAll();
    for (const QChar c : QStringLiteral("4321")) {
        // Key code 0 with text set makes the line edit insert the character as typed input.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(encoder, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter commits the typed value; the scroll bar follows it at once, and the sample follows
    // after events are processed.
    QCoreApplication::sendEvent(encoder, &enter);
    EXPECT_EQ(PanelControl<QScrollBar>("sbEncoderCode3")->value(), 4321);
    // Encoder 3 is counter index 2 in the sample.
    ASSERT_TRUE(ProcessEventsUntil([&] { return logic.TestData.LastSample.GetCounter(2) == 4321; }));
}

// The identification windows, open (modal) while the unit is identified and then lost, follow
// without being reopened.
TEST_F(CorvelSimulateWindowTest, OpenIdentificationWindowsFollowTheIdentificationAndTheLinkLoss)
{
    // The window is built without Start and without ini files, so the only identification and
    // link-loss events are the messages this test sends.
    OffscreenApp();
    SetProgramFolder(dir.Path().string());
    window = std::make_unique<MainWindow>();
    TFMainKestrovaleMorvane& logic = window->Logic();
    IdentParams ident;
    ident.IdentCode = 1;
    ident.Version = 0x1226;  // firmware 38
    ident.SerialNum = 0x1267;
    // Holds the watched control's text before identification, after it, and after the link is
    // lost.
    struct Seen {
        QString before, identified, lost;
    };
    const auto watch = [&](const char* control, Seen& seen, const std::function<QString(QWidget*)>& text) {
        // A zero-delay timer fires inside the modal dialog's event loop, which the click handler
        // starts, so the dialog is the active modal widget at that point.
        QTimer::singleShot(0, [&, control, text] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            QWidget* widget = dialog->findChild<QWidget*>(control);
            ASSERT_NE(widget, nullptr);
            seen.before = text(widget);
            logic.OnReadIdentParamsResultMsg(ReadIdentParamsResultMsg(ident));
            seen.identified = text(widget);
            logic.OnMainThreadMsg(MainThreadMsg(MainThreadMsgNoLink));
            seen.lost = text(widget);
            // Ending the dialog returns from its event loop, so the mi*Click call below returns
            // and the recorded texts can be checked.
            static_cast<QDialog*>(dialog)->done(0);
        });
    };
    Seen device;
    watch("edSerNum2", device, [](QWidget* w) { return static_cast<QLineEdit*>(w)->text(); });
    logic.miAboutDeviceClick();
    EXPECT_EQ(device.before, QString());
    EXPECT_EQ(device.identified, QStringLiteral("1102103"));  // 2011, February, number 103
    EXPECT_EQ(device.lost, QString());
    Seen about;
    watch("lblAlgo", about, [](QWidget* w) { return static_cast<QLabel*>(w)->text(); });
    logic.miAboutClick();
    // The same dialog object is reread after each message, which shows it updates in place without
    // being reopened.
    EXPECT_FALSE(about.before.contains(QStringLiteral("CRC16")));
    EXPECT_TRUE(about.identified.contains(QStringLiteral("CRC16")));
    EXPECT_FALSE(about.lost.contains(QStringLiteral("CRC16")));
}

TEST_F(CorvelSimulateWindowTest, TheSpeedTypedOnTheCrossheadPageIsTakenOnceAndANegativeOneRefused)
{
    ASSERT_NO_FATAL_FAILURE(ShowPanelOfLiveUnit());
    TFMainKestrovaleMorvane& logic = window->Logic();
    auto* speed = PanelControl<QComboBox>("cmSpeed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->currentText(), QStringLiteral("1"));
    const auto type = [&](const QString& text) {
        // Each call replaces the whole edit text and then commits it with Enter.
        speed->lineEdit()->selectAll();
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(speed->lineEdit(), &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(speed->lineEdit(), &enter);
    };
    // "50" is also an item in the list, and typing it still sets the speed.
    type(QStringLiteral("50"));  // an item's text
    EXPECT_EQ(logic.Simulator.ManualSpeed, 50);
    // A comma works as the decimal separator: "2,5" becomes 2.5.
    type(QStringLiteral("2,5"));
    EXPECT_EQ(logic.Simulator.ManualSpeed, 2.5L);
    {
        // The scripted boxes expect exactly one error box with this title and text, so the refusal
        // does not block on a real dialog.
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Скорость задана неверно");
        type(QStringLiteral("-1"));
        EXPECT_EQ(boxes.Shown().size(), 1u);
    }
    // The refused value leaves the previous speed of 2.5 in place.
    EXPECT_EQ(logic.Simulator.ManualSpeed, 2.5L);
}

namespace {

// The texts a page shows: labels, group titles and buttons (push, toggle and check), sorted, so
// that the list says what is there whatever the layout's order.
QStringList SortedTexts(QWidget* root)
{
    QStringList texts;
    // findChildren searches all descendants; the if/else chain counts each widget at most once,
    // and group boxes with empty titles are left out.
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget); group && !group->title().isEmpty())
            texts << group->title();
    }
    texts.sort();
    return texts;
}

// Takes the list by value, so the caller's expected list is sorted without being changed.
QStringList Sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// The check boxes of a page from the top down.
QStringList BoxCaptions(QWidget* page)
{
    // Unlike SortedTexts, this list is not sorted, so comparisons with it also check the order of
    // the boxes.
    QStringList texts;
    for (QCheckBox* box : page->findChildren<QCheckBox*>())
        texts << box->text();
    return texts;
}

}  // namespace

TEST_F(CorvelSimulateWindowTest, EveryPageCarriesItsCaptionsAndItsControlsStartAsTheyShould)
{
    Make(true);
    auto* pages = PanelControl<QTabWidget>("PageControl1");
    ASSERT_NE(pages, nullptr);
    const QStringList tabs = {"Устройство",
                              "АЦП, ЦАП и энкодеры",
                              "Регистр состояния Корвел",
                              "Регистр состояния Дастин-СП",
                              "Регистр состояния Корвел-ШД",
                              "Дискр. входы и выходы",
                              "Траверса"};
    // Tab order matters: each tab's text is compared with the list by position.
    ASSERT_EQ(pages->count(), tabs.size());
    for (int i = 0; i < pages->count(); ++i)
        EXPECT_EQ(pages->tabText(i), tabs[i]);

    // "Устройство": three lists the panel neither fills nor reads.
    QWidget* device = pages->widget(0);
    EXPECT_EQ(SortedTexts(device), Sorted({"Устройство:", "Модель устройства:", "Версия прог. обеспечения:"}));
    const QList<QComboBox*> lists = device->findChildren<QComboBox*>();
    ASSERT_EQ(lists.size(), 3);
    QStringList units;
    // Only the first list (the unit type) has items; the other two are left empty.
    for (int i = 0; i < lists[0]->count(); ++i)
        units << lists[0]->itemText(i);
    EXPECT_EQ(units, QStringList({"Корвел", "Дастин-СП", "Корвел-ШД"}));
    EXPECT_EQ(lists[1]->count(), 0);
    EXPECT_EQ(lists[2]->count(), 0);

    // "АЦП, ЦАП и энкодеры".
    QStringList codes;
    // The same block of captions is expected once for each of the three channels, and the scale
    // buttons repeat within every block.
    for (const QString& n : QStringList{"1", "2", "3"}) {
        codes << "Код АЦП " + n + ":" << "Усилие, Н:" << "Деформация, мм:" << "1" << "10" << "100" << "1000";
        codes << "Код энкодера " + n + ":" << "Деформация, мм:" << "1" << "10" << "100" << "1000" << "<<" << ">>";
    }
    codes << "Код ЦАП:" << "Пуск" << "Тестовая регулир. хар-ка ЭП " << "Hex" << "Следить за траверсой";
    EXPECT_EQ(SortedTexts(pages->widget(1)), Sorted(codes));
    EXPECT_EQ(PanelControl<QScrollBar>("sbEncoderCode2")->maximum(), 16777215);
    // The drive-run box only displays state, so it starts disabled; following the crosshead is the
    // only box ticked at the start.
    EXPECT_FALSE(PanelControl<QCheckBox>("cbDriveRun")->isEnabled());
    EXPECT_FALSE(PanelControl<QCheckBox>("cbHex")->isChecked());
    EXPECT_TRUE(PanelControl<QCheckBox>("cbFollowCrosshead")->isChecked());
    EXPECT_FALSE(PanelControl<QCheckBox>("cbTestSpeedChar")->isChecked());

    // The status pages, bit 15 at the top.
    EXPECT_EQ(BoxCaptions(pages->widget(2)),
              QStringList({"15. Калибровка АЦП",
                           "14. Состояние движения ЭП, 1 - ЭП включен",
                           "13. Резерв",
                           "12. Ошибка связи с цифр. ЭП по RS-232(485)",
                           "11. Ошибка связи с ЦАП",
                           "10. Ошибка связи с энкодером 3",
                           "9. Ошибка связи с энкодером 2",
                           "8. Ошибка связи с энкодером 1",
                           "7. Ошибка подключения датчика АЦП 3",
                           "6. Ошибка подключения датчика АЦП 2",
                           "5. Ошибка подключения датчика АЦП 1",
                           "4. Ошибка АЦП 3",
                           "3. Ошибка АЦП 2",
                           "2. Ошибка АЦП 1",
                           "1. Ошибка CRC 2-ой группы конф. парам-ов",
                           "0. Ошибка CRC 1-ой группы конф. парам-ов"}));
    EXPECT_EQ(BoxCaptions(pages->widget(3)),
              QStringList({"15. ADC_CALIBR. Калибровка АЦП",
                           "14. WR_CONF",
                           "13. NOISE_TST. Тест собственных шумов АЦП",
                           "12. Резерв",
                           "11. Резерв",
                           "10. Резерв",
                           "9. Резерв",
                           "8. USB_PWR_ERR. Нарушение питания USB",
                           "7. Резерв",
                           "6. MCU_ADC_ERR. Неисправен АЦП",
                           "5. ENC_PWR_ERR. Ошибка питания энкодера",
                           "4. SENS_PWR_ERR. Ошибка питания датчика силы",
                           "3. SENS_BREAK. Датчик силы не подключен (обрыв)",
                           "2. ADC_DRDY_ERR. Ошибка готовности данных АЦП",
                           "1. ADC_SPI_ERR. Ошибка связи с АЦП по SPI",
                           "0. EEPR_ERR. Ошибка CRC в EEPROM"}));
    QWidget* shd = pages->widget(4);
    // The last two captions come from the second Corvel-ShD register, which is why bits 0 and 1
    // appear twice.
    EXPECT_EQ(BoxCaptions(shd), QStringList({"15. ADC_CALIBR. Калибровка АЦП",
                                             "14. DRV_RUN. Состояние движения ЭП",
                                             "13. WR_CONF",
                                             "12. RS485_ERR",
                                             "11. DRV_ALM",
                                             "10. POSIT_IDRV",
                                             "9. NOISE_TST",
                                             "8. ENCOD_ERR",
                                             "7. MMA_FLTR",
                                             "6. SENS_OVRLD",
                                             "5. SENS_ERR",
                                             "4. ADC_DRDY_ERR. Ошибка готовности данных АЦП",
                                             "3. ADC_SPI_ERR. Ошибка связи с АЦП по SPI",
                                             "2. ADC_ERR",
                                             "1. Резерв",
                                             "0. EEPR_ERR. Ошибка CRC в EEPROM",
                                             "0. ADC_CH1",
                                             "1. ADC_CH2"}));
    QStringList groups;
    // The two register groups appear in this order, first register before second.
    for (QGroupBox* group : shd->findChildren<QGroupBox*>())
        groups << group->title();
    EXPECT_EQ(groups, QStringList({"1-й регистр состояния Корвел-ШД", "2-й регистр состояния Корвел-ШД"}));

    // "Дискр. входы и выходы": the inputs by bit, the outputs only shown.
    QWidget* discrete = pages->widget(5);
    EXPECT_EQ(BoxCaptions(discrete), QStringList({"Конечник \"Авария\" (дискр. вх. 1)",
                                                  "Конечник \"Вверх\" (дискр. вх. 2)",
                                                  "Конечник \"Вниз\" (дискр. вх. 3)",
                                                  "Дискр. вход 4",
                                                  "Дискр. вход 5",
                                                  "Дискр. вход 6",
                                                  "Дискр. вход 7",
                                                  "Дискр. вход 8",
                                                  "0. Вверх",
                                                  "1. Вниз",
                                                  "2. Ускоренно",
                                                  "3. Стоп",
                                                  "Пуск"}));
    // filter matches substrings, so this checks that exactly one text on the page contains the DAC
    // code caption.
    EXPECT_EQ(SortedTexts(discrete).filter("Код ЦАП:").size(), 1);
    EXPECT_TRUE(SortedTexts(discrete).contains("Дискретные входы"));
    EXPECT_TRUE(SortedTexts(discrete).contains("Дискретные выходы"));
    const QList<QCheckBox*> boxes = discrete->findChildren<QCheckBox*>();
    // The first eight boxes are the inputs the operator can tick; the outputs and Пуск that follow
    // are display-only and disabled.
    for (int i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i]->isEnabled(), i < 8) << boxes[i]->text().toStdString();

    // "Траверса".
    QWidget* traverse = pages->widget(6);
    EXPECT_EQ(SortedTexts(traverse),
              Sorted({"Вверх", "Вниз", "Стоп", "Скорость, мм/мин:",
                      "ВНИМАНИЕ: Управление траверсой на этой странице реализовано только для привода без "
                      "управления."}));
    // The crosshead starts stopped: Stop is pressed and Up is not.
    EXPECT_TRUE(PanelControl<QPushButton>("sbStop")->isChecked());
    EXPECT_FALSE(PanelControl<QPushButton>("sbUp")->isChecked());
    auto* speed = PanelControl<QComboBox>("cmSpeed");
    QStringList speeds;
    for (int i = 0; i < speed->count(); ++i)
        speeds << speed->itemText(i);
    // Speeds use a comma as the decimal separator, and the list starts on "1", the fifth item.
    EXPECT_EQ(speeds, QStringList({"0", "0,1", "0,2", "0,5", "1", "2", "5", "10", "20", "50", "100"}));
    EXPECT_EQ(speed->currentText(), "1");
    EXPECT_TRUE(speed->isEditable());

    // The bottom bar.
    EXPECT_EQ(PanelControl<QPushButton>("sbCorvelOnOff")->text(), "Выключить Корвел");
    EXPECT_TRUE(PanelControl<QPushButton>("sbCorvelOnOff")->isChecked());
    EXPECT_EQ(PanelControl<QPushButton>("sbLinkOnOff")->text(), "Прервать связь");
    EXPECT_TRUE(PanelControl<QPushButton>("sbLinkOnOff")->isChecked());
    EXPECT_EQ(PanelControl<QPushButton>("btTests")->text(), "Тесты");
}

// A speed chosen from the list is taken as a typed one.
TEST_F(CorvelSimulateWindowTest, ASpeedChosenFromTheListBecomesTheManualSpeed)
{
    ASSERT_NO_FATAL_FAILURE(ShowPanelOfLiveUnit());
    TFMainKestrovaleMorvane& logic = window->Logic();
    auto* speed = PanelControl<QComboBox>("cmSpeed");
    ASSERT_NE(speed, nullptr);
    struct Case {
        int index;
        long double speed;
    };
    for (const Case c : {Case{3, 0.5L}, Case{9, 50}, Case{0, 0}}) {
        // A programmatic index change does not emit activated, so the test emits it; index 3 is
        // "0,5", index 9 is "50", and index 0 is "0".
        speed->setCurrentIndex(c.index);
        emit speed->activated(c.index);
        EXPECT_EQ(logic.Simulator.ManualSpeed, c.speed) << c.index;
    }
}
