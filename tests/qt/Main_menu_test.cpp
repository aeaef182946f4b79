/*
 * Checks MainWindow's main menu: the order of its captions, the settings lock through the code
 * dialog, and the machine dialogs that menu items open. Each dialog is driven by a zero-delay
 * timer that runs inside the modal dialog the item opens. The fixture writes only a debug.ini that
 * turns off the COM port, so everything else uses defaults, and the window is started only by
 * tests that call Start. Screenshots are saved only when the screenshot folder environment
 * variable is set. The last test shrinks the window to its minimum size and checks that no control
 * on any page is squeezed.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "Offscreen_app.h"
#include "main/Main_form.h"
#include "main/Update_menu_items.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "qt/Psw_form_dialog.h"
#include "support/Scripted_message_boxes.h"
#include "support/Temp_dir.h"
#include "work/Find_device_com_port_result_msg.h"

namespace {

class MainMenuWindowTest : public ::testing::Test {
protected:
    MainMenuWindowTest()
    {
        // Only debug.ini is written, so all other settings are the program's defaults.
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        std::ofstream(dir.File("debug.ini"), std::ios::binary)
            << "[Отладка]\r\nОтладка. COM-порт не используется=1\r\n";
        window = std::make_unique<MainWindow>();
    }
    ~MainMenuWindowTest() override
    {
        window.reset();
        SetProgramFolder("");
    }
    // Null when no action has that name.
    QAction* Item(const char* name) { return window->findChild<QAction*>(name); }
    // The captions of a menu in order, "-" for a separator.
    QStringList Captions(const char* menu)
    {
        QStringList captions;
        // The named action must carry a submenu, or menu() is null.
        for (QAction* a : Item(menu)->menu()->actions())
            captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return captions;
    }

    TempDir dir;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_F(MainMenuWindowTest, TheMenuBarHoldsTheItemsInOrder)
{
    QStringList bar;
    for (QAction* a : window->menuBar()->actions())
        bar << a->text();
    // Only the three top-level captions are expected, in this order.
    EXPECT_EQ(bar, (QStringList{"Файл", "Настройка", "Справка"}));
    EXPECT_EQ(Captions("miFile"), (QStringList{"Сохранить настройки как...", "Загрузить настройки...", "-",
                                               "Диаграмма испытания...", "Выход"}));
    const QStringList config = Captions("miConfig");
    // Only the first four entries of the settings menu are fixed. The rest of that menu is checked
    // only around two items.
    EXPECT_EQ(config.mid(0, 4), (QStringList{"COM-порт...", "Ряд скоростей электропривода...", "-",
                                             "Разрешить настройку..."}));
    // indexOf("-", from) finds the first separator at or after the item, so it must be the very
    // next entry. For example, an item at index 7 needs its separator at index 8.
    EXPECT_EQ(config.indexOf("Рабочие смены...") + 1, config.indexOf("-", config.indexOf("Рабочие смены...")));
    EXPECT_EQ(config.indexOf("Список видов испытаний...") + 1,
              config.indexOf("-", config.indexOf("Список видов испытаний...")));
    EXPECT_EQ(Captions("miInformation"), (QStringList{"Помощь (doc)", "Помощь (pdf)", "О программе...",
                                                      "Информация о контроллере...", "Выбрать dat-файл для отладки"}));
}

// Before unlocking, loading settings and the lock item are disabled and the shift item is hidden.
// The timer types SettingsAccessCode into the code dialog and presses Enter. That sets
// SettingsUnlocked and enables loading and the lock item, and miDisableConfig then disables
// loading again.
TEST_F(MainMenuWindowTest, TheLockOpensThroughTheCodeDialog)
{
    window->Start();
    EXPECT_FALSE(Item("miLoadConfig")->isEnabled());
    EXPECT_TRUE(Item("miSaveAsConfig")->isEnabled());
    EXPECT_TRUE(Item("miEnableConfig")->isEnabled());
    EXPECT_FALSE(Item("miDisableConfig")->isEnabled());
    EXPECT_FALSE(Item("miShift")->isVisible());
    EXPECT_TRUE(Item("miDebugSelectDatFile")->isVisible());

    bool typed = false;
    QTimer::singleShot(0, [&] {
        // The cast is to the concrete PswFormDialog, so the check fails if the lock opened some
        // other dialog.
        auto* dialog = dynamic_cast<PswFormDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("edPsw")->setText(SettingsAccessCode);
        dialog->findChild<QPushButton*>("btEnter")->click();
        typed = true;
    });
    Item("miEnableConfig")->trigger();
    EXPECT_TRUE(typed);
    EXPECT_TRUE(window->Logic().SettingsUnlocked);
    EXPECT_TRUE(Item("miLoadConfig")->isEnabled());
    EXPECT_TRUE(Item("miDisableConfig")->isEnabled());

    Item("miDisableConfig")->trigger();
    EXPECT_FALSE(Item("miLoadConfig")->isEnabled());
}

// The entered text must match the code exactly. "318 " with a trailing space brings the error box
// and the dialog stays open, while "318" accepts. Showing the dialog again clears the field, and
// Cancel rejects.
TEST(PswFormDialog, AWrongCodeStaysAndTheFieldIsEmptiedOnShow)
{
    OffscreenApp();
    PswFormDialog dialog(nullptr, "318");
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>("edPsw");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ввод пароля"));
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Пароль введен неверно.");
        field->setText("318 ");
        dialog.findChild<QPushButton*>("btEnter")->click();
        // A wrong code keeps the dialog shown rather than rejecting it.
        EXPECT_TRUE(dialog.isVisible());
    }
    field->setText("318");
    dialog.findChild<QPushButton*>("btEnter")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.show();
    EXPECT_EQ(field->text(), "");
    dialog.findChild<QPushButton*>("btCancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

// Save trims the machine name, so "  УММ-10\t" comes back as "УММ-10", and the untouched company
// stays "Завод".
TEST_F(MainMenuWindowTest, ReportParamsDialogEditsTheTexts)
{
    window->Start();
    window->Logic().ReportParams = {"Машина", "Завод"};
    ASSERT_TRUE(Item("miReportParams")->isEnabled());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Параметры для протоколов"));
        auto* machine = dialog->findChild<QLineEdit*>("edMachName");
        EXPECT_EQ(machine->text(), QStringLiteral("Машина"));
        EXPECT_EQ(dialog->findChild<QLineEdit*>("edCompany")->text(), QStringLiteral("Завод"));
        machine->setText(QStringLiteral("  УММ-10\t"));
        // Each screenshot is taken only when the folder variable is set, and the name of the saved
        // file tells the dialogs apart.
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog->grab().toImage().save(QString::fromUtf8(folder) + "/report_params.png");
        dialog->findChild<QPushButton*>("btSave")->click();
    });
    Item("miReportParams")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(window->Logic().ReportParams.MachName, "УММ-10");
    EXPECT_EQ(window->Logic().ReportParams.Company, "Завод");
}

// Machine dialogs.

TEST_F(MainMenuWindowTest, ComPortDialogTakesAFoundPortAt57600)
{
    // The port name, leading blanks included, and the 115200 rate appear in the dialog as they
    // stand. Find opens a nested search dialog in which RunState is 8 and Save stays disabled
    // until a result arrives. Saving then takes the found port at 57600, with RunState back at 0.
    window->Start();
    window->Logic().PortName = "  COM9";
    window->Logic().BaudRate = 115200;
    ASSERT_TRUE(Item("miComPort")->isEnabled());
    bool searched = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("COM-порт"));
        EXPECT_EQ(dialog->findChild<QComboBox*>("cbPort")->currentText(), QStringLiteral("  COM9"));
        EXPECT_EQ(dialog->findChild<QComboBox*>("cbBaudRate")->currentText(), QStringLiteral("115200"));
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog->grab().toImage().save(QString::fromUtf8(folder) + "/com_port.png");
        // Armed before btFind's click, so it fires inside the search dialog's loop. That click
        // does not return until the search dialog closes.
        QTimer::singleShot(0, [&] {
            auto* search = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->windowTitle(), QStringLiteral("Поиск устройства"));
            EXPECT_EQ(window->Logic().TestData.RunState, 8u);
            auto* save = search->findChild<QPushButton*>("btSave");
            EXPECT_FALSE(save->isEnabled());
            // The result message goes straight into the logic, so the status label and Save are
            // updated by the time the next lines check them.
            window->Logic().OnFindDeviceComPortResultMsg(FindDeviceComPortResultMsg(2, 2, true, "/dev/ttyUSB3"));
            EXPECT_EQ(search->findChild<QLabel*>("lblStatus")->text(),
                      QStringLiteral("Устройство обнаружено на /dev/ttyUSB3."));
            if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
                search->grab().toImage().save(QString::fromUtf8(folder) + "/find_device.png");
            searched = true;
            save->click();
        });
        dialog->findChild<QPushButton*>("btFind")->click();
    });
    Item("miComPort")->trigger();
    EXPECT_TRUE(searched);
    EXPECT_EQ(window->Logic().PortName, "/dev/ttyUSB3");
    EXPECT_EQ(window->Logic().BaudRate, 57600);
    EXPECT_EQ(window->Logic().TestData.RunState, 0u);
}

// "123.4" typed with a point is shown as "123,4" after Add, and the speed series then holds that
// text with a decimal comma.
TEST_F(MainMenuWindowTest, SpeedDialogAddsASpeedToTheSeries)
{
    window->Start();
    ASSERT_TRUE(Item("miSpeed")->isEnabled());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ряд скоростей электропривода"));
        dialog->findChild<QLineEdit*>("edSpeed")->setText(QStringLiteral("123.4"));
        dialog->findChild<QPushButton*>("btAdd")->click();
        EXPECT_EQ(dialog->findChild<QLineEdit*>("edSpeed")->text(), QStringLiteral("123,4"));
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog->grab().toImage().save(QString::fromUtf8(folder) + "/speed.png");
        dialog->findChild<QPushButton*>("btSave")->click();
    });
    Item("miSpeed")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_GE(window->Logic().WorkSpeedList.IndexOfText("123,4"), 0);
}

// The deceleration item needs unlocked settings. A point at 0,75 with speed 45 is added, and the
// stop times 2,5 and 750 are typed with decimal commas. After Save, the logic holds 0.75, 2.5 and
// 750.
TEST_F(MainMenuWindowTest, DecelerationDialogTakesBackPointsAndTimes)
{
    window->Start();
    window->Logic().SettingsUnlocked = true;
    window->Logic().UpdateMenuItems();
    ASSERT_TRUE(Item("miDeceleration")->isEnabled());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Замедление"));
        dialog->findChild<QLineEdit*>("edDistance")->setText(QStringLiteral("0,75"));
        dialog->findChild<QLineEdit*>("edSpeed")->setText(QStringLiteral("45"));
        dialog->findChild<QPushButton*>("btAdd")->click();
        dialog->findChild<QLineEdit*>("edNullSpeedTimeForStop")->setText(QStringLiteral("2,5"));
        dialog->findChild<QLineEdit*>("edStopTimeCycle")->setText(QStringLiteral("750"));
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog->grab().toImage().save(QString::fromUtf8(folder) + "/deceleration.png");
        dialog->findChild<QPushButton*>("btSave")->click();
    });
    Item("miDeceleration")->trigger();
    EXPECT_TRUE(shown);
    EXPECT_GE(window->Logic().Deceleration.IndexOf(0.75L), 0);
    EXPECT_EQ(window->Logic().TestConfig.NullSpeedTimeForStop.Value, 2.5L);
    EXPECT_EQ(window->Logic().TestConfig.StopTimeCycle.Value, 750);
}

// The lamp shDi4on starts grey (#c0c0c0). After the input value is updated and the dialog
// refreshed, the lamp turns green (#008000) and the combo cbDi4onFuncParam is disabled.
TEST_F(MainMenuWindowTest, DiscreteInputDialogLightsItsLampsWhileShown)
{
    window->Start();
    window->Logic().SettingsUnlocked = true;
    window->Logic().UpdateMenuItems();
    ASSERT_TRUE(Item("miControlFromDiscrInputs")->isEnabled());
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Управление от дискретных входов"));
        auto* lamp = dialog->findChild<QLabel*>("shDi4on");
        ASSERT_NE(lamp, nullptr);
        EXPECT_TRUE(lamp->styleSheet().contains("#c0c0c0"));
        window->Logic().ControlInputs[1].Update(0x08);
        window->Logic().RefreshDiscreteInputsDialog();
        EXPECT_TRUE(lamp->styleSheet().contains("#008000"));
        EXPECT_FALSE(dialog->findChild<QComboBox*>("cbDi4onFuncParam")->isEnabled());
        if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
            dialog->grab().toImage().save(QString::fromUtf8(folder) + "/discr_inputs.png");
        dialog->findChild<QPushButton*>("btCancel")->click();
    });
    Item("miControlFromDiscrInputs")->trigger();
    EXPECT_TRUE(shown);
}

TEST_F(MainMenuWindowTest, AtItsSmallestSizeTheLogShowsAndNoControlIsSqueezed)
{
    // A laptop screen of 1366 x 768 holds the window with its title bar.
    EXPECT_LE(window->minimumSize().width(), 1000);
    // The height limit leaves room for the title bar and taskbar on that screen.
    EXPECT_LE(window->minimumSize().height(), 680);
    window->show();
    // The window is resized to its minimum so the checks see the tightest layout. The extra
    // processEvents after the wait lets that resize lay out.
    window->resize(window->minimumSize());
    ProcessEventsUntil([&] { return window->isVisible(); });
    QCoreApplication::processEvents();
    auto* pages = window->findChild<QTabWidget*>("pcMain");
    // Tabs kept hidden until their menu item opens them are shown here, so each page can be
    // brought forward.
    for (int i = 0; i < pages->count(); ++i)
        pages->setTabVisible(i, true);
    // The pages that need more room scroll; the controls keep their height on every page.
    for (const char* page : {"gbPrelimParams", "gbReturnParams", "gbMachineConfigInfo", "gbMainTestParams", "gbTestDescr",
                             "tsPosition", "tsForceConfig", "tsElongAndStrainConfig", "tsTensoStrainConfig",
                             "tsTableStrainConfig", "tsDrive"}) {
        // Groups sit inside nested tab widgets. In the walk below, a page's parent is the tab
        // widget's internal stack, which makes the tab widget its grandparent.
        QWidget* group = window->findChild<QWidget*>(page);
        ASSERT_NE(group, nullptr) << page;
        // Bring every tab page holding the group forward.
        for (QWidget* child = group; child->parentWidget() != nullptr; child = child->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(child->parentWidget()->parentWidget()))
                tabs->setCurrentWidget(child);
        // Lets the pages just made current lay out before any size is read.
        QCoreApplication::processEvents();
        for (QWidget* control : group->findChildren<QWidget*>()) {
            // A combo box's own edit is drawn inside the box, smaller by design; a scroll area's
            // parts are its own.
            if (!control->isVisibleTo(window.get()) || control->sizeHint().height() <= 0 ||
                qobject_cast<QComboBox*>(control->parentWidget()) != nullptr ||
                qobject_cast<QAbstractScrollArea*>(control->parentWidget()) != nullptr)
                continue;
            // Any visible control with a positive hint must be at least as tall as that hint. The
            // failure message names the page, the object and its class.
            EXPECT_GE(control->height(), control->sizeHint().height())
                << page << " " << control->objectName().toStdString() << " "
                << control->metaObject()->className();
        }
        // The crosshead's buttons keep their captions whole.
        for (QAbstractButton* button : window->findChild<QWidget*>("gbTraverse")->findChildren<QAbstractButton*>())
            EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
        // The message log and the alarm list stay whole inside the window.
        for (const char* list : {"lbDiag", "lbAv"}) {
            QWidget* widget = window->findChild<QWidget*>(list);
            // The list's rectangle is mapped into window coordinates, and it must lie wholly
            // inside the window.
            const QRect area(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
            EXPECT_TRUE(window->rect().contains(area)) << page << " " << list;
            // It must also be at least three text lines high in its own font.
            EXPECT_GE(widget->height(), 3 * widget->fontMetrics().height()) << page << " " << list;
        }
    }
}
