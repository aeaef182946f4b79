#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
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
    void Make(bool debug)
    {
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        if (debug)
            std::ofstream(dir.File("debug.ini"), std::ios::binary)
                << "[Отладка]\r\nОтладка. COM-порт не используется=1\r\n"
                   "[IdentParams]\r\nIdentCodeReg=1\r\nHwSwVersionReg=4646\r\nModelReg=19\r\n";
        else
            std::ofstream(dir.File("debug.ini"), std::ios::binary) << "[Отладка]\r\n";
        std::ofstream(dir.File(ProgramName() + ".ini"), std::ios::binary)
            << "[COM-порт]\r\nCOM-порт=/nonexistent/tty\r\n"
               "[Options]\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
               "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nOverloadPlus=10000\r\n"
               "OverloadMinus=-10000\r\nCount=2\r\nC0=65536\r\nV0=0\r\nC1=165536\r\nV1=10000\r\n";
        window = std::make_unique<MainWindow>();
        window->Start();
        window->show();
    }
    ~CorvelSimulateWindowTest() override
    {
        window.reset();
        SetProgramFolder("");
    }
    void F12()
    {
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
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "FCorvelSimulate")
                return qobject_cast<QDialog*>(top);
        return nullptr;
    }
    template <class T>
    static T* PanelControl(const char* name)
    {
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
    EXPECT_FALSE(Panel()->isVisible());
    // Identified: the unit's type chooses the status page.
    ASSERT_TRUE(ProcessEventsUntil([&] { return window->Logic().AreValuesValid(); }));
    F12();
    EXPECT_TRUE(Panel()->isVisible());
    EXPECT_FALSE(Panel()->isModal());
    EXPECT_EQ(Panel()->windowTitle(), QStringLiteral("Корвел"));
    auto* pages = PanelControl<QTabWidget>("PageControl1");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->currentWidget()->objectName(), "tsAdcDacEncoders");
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
    F12();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Panel()->isVisible());
}

TEST_F(CorvelSimulateWindowTest, ChangesOnThePanelReachTheSimulatedUnit)
{
    Make(true);
    TFMainKestrovaleMorvane& logic = window->Logic();
    ASSERT_TRUE(ProcessEventsUntil([&] { return logic.AreValuesValid(); }));
    F12();
    ASSERT_TRUE(Panel()->isVisible());
    // The scroll bar of ADC 1 moved by the operator: the unit reports that code, the main window
    // the force it reads.
    PanelControl<QScrollBar>("sbAdcCode1")->setValue(115536);
    EXPECT_EQ(PanelControl<QLineEdit>("edAdcCode1")->text(), QStringLiteral("115 536"));
    EXPECT_EQ(PanelControl<QLineEdit>("edPower1")->text(), QStringLiteral("5000"));
    ASSERT_TRUE(ProcessEventsUntil([&] { return logic.TestData.LastSample.GetAdcCode17(0) == 115536; }));
    // A discrete input ticked.
    PanelControl<QCheckBox>("cbDiscrIn7")->click();
    ASSERT_TRUE(ProcessEventsUntil([&] { return (logic.TestData.LastSample.GetDiscreteInputs() & 0x80) != 0; }));
    // A typed encoder count with Enter.
    auto* encoder = PanelControl<QLineEdit>("edEncoderCode3");
    encoder->setFocus();
    encoder->selectAll();
    for (const QChar c : QStringLiteral("4321")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(encoder, &key);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(encoder, &enter);
    EXPECT_EQ(PanelControl<QScrollBar>("sbEncoderCode3")->value(), 4321);
    ASSERT_TRUE(ProcessEventsUntil([&] { return logic.TestData.LastSample.GetCounter(2) == 4321; }));
}

// The identification windows, open (modal) while the unit is identified and then lost, follow
// without being reopened.
TEST_F(CorvelSimulateWindowTest, OpenIdentificationWindowsFollowTheIdentificationAndTheLinkLoss)
{
    OffscreenApp();
    SetProgramFolder(dir.Path().string());
    window = std::make_unique<MainWindow>();
    TFMainKestrovaleMorvane& logic = window->Logic();
    IdentParams ident;
    ident.IdentCode = 1;
    ident.Version = 0x1226;  // firmware 38
    ident.SerialNum = 0x1267;
    struct Seen {
        QString before, identified, lost;
    };
    const auto watch = [&](const char* control, Seen& seen, const std::function<QString(QWidget*)>& text) {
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
    EXPECT_FALSE(about.before.contains(QStringLiteral("CRC16")));
    EXPECT_TRUE(about.identified.contains(QStringLiteral("CRC16")));
    EXPECT_FALSE(about.lost.contains(QStringLiteral("CRC16")));
}

TEST_F(CorvelSimulateWindowTest, TheSpeedTypedOnTheCrossheadPageIsTakenOnceAndANegativeOneRefused)
{
    Make(true);
    TFMainKestrovaleMorvane& logic = window->Logic();
    ASSERT_TRUE(ProcessEventsUntil([&] { return logic.AreValuesValid(); }));
    F12();
    auto* speed = PanelControl<QComboBox>("cmSpeed");
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->currentText(), QStringLiteral("1"));
    const auto type = [&](const QString& text) {
        speed->lineEdit()->selectAll();
        for (const QChar c : text) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(speed->lineEdit(), &key);
        }
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(speed->lineEdit(), &enter);
    };
    type(QStringLiteral("50"));  // an item's text
    EXPECT_EQ(logic.Simulator.ManualSpeed, 50);
    type(QStringLiteral("2,5"));
    EXPECT_EQ(logic.Simulator.ManualSpeed, 2.5L);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectText("Ошибка", "Скорость задана неверно");
        type(QStringLiteral("-1"));
        EXPECT_EQ(boxes.Shown().size(), 1u);
    }
    EXPECT_EQ(logic.Simulator.ManualSpeed, 2.5L);
}
