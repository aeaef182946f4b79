/*
 * Checks the program's hot keys (F2, F4, F6, F8 and Space) against a simulated unit with a drive
 * and an encoder, including while a message box or another dialog is in front. The fixture writes
 * the ini files and builds the window without starting it. Each test calls Connect to start and
 * show the window and wait for valid values. Message boxes go through the program's
 * QtMessageBoxService, installed globally, so they open as real modal Qt boxes, and zero-delay
 * timers act inside them. Keys are sent as press and release pairs to a top window's QWindow.
 * Results are read back from the logic's Traverse state, queued commands and RunState.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "Offscreen_app.h"
#include "foundation/Msg_box.h"
#include "main/Main_form.h"
#include "platform/Message_box_service.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "qt/Qt_message_box_service.h"
#include "support/Temp_dir.h"
#include "work/Debug_corvel_msg.h"
#include "work/Work_thread_msg.h"

namespace {

// How many "faster" orders the list holds.
int Faster(CommandList<IWorkThreadCommands>& list)
{
    // Drains the list. Each ExecuteFirst call runs one queued command on the receiver, and the
    // loop ends when the call returns false. Only WorkThreadMsgFaster messages are counted, and
    // debug messages are ignored. The first test calls it once just to discard earlier commands.
    struct Receiver : IWorkThreadCommands {
        // The bool adds as 0 or 1, so Count rises by one for each faster order.
        void OnWorkThreadMsg(const WorkThreadMsg& msg) override { Count += msg.Code == WorkThreadMsgFaster; }
        void OnDebugCorvelMsg(const DebugCorvelMsg&) override {}
        int Count = 0;
    } receiver;
    while (list.ExecuteFirst(receiver)) {
    }
    return receiver.Count;
}

// The window over the simulated unit with an analog drive and a displacement encoder, its boxes
// shown by the program's own message-box service.
class HotKeysWindowTest : public ::testing::Test {
protected:
    // The window is built but not started. The service gets the window as parent and the logic's
    // Windows registry, and it is then installed globally so the boxes the logic shows go through
    // it.
    HotKeysWindowTest()
    {
        OffscreenApp();
        SetProgramFolder(dir.Path().string());
        std::ofstream(dir.File("debug.ini"), std::ios::binary)
            << "[Отладка]\r\nОтладка. COM-порт не используется=1\r\n"
               "[IdentParams]\r\nIdentCodeReg=1\r\nHwSwVersionReg=4646\r\nModelReg=19\r\n";
        // Besides the force sensor, this ini sets an encoder, a two-entry speed series, one speed
        // range and a two-point speed characteristic for the drive.
        std::ofstream(dir.File(ProgramName() + ".ini"), std::ios::binary)
            << "[Options]\r\nSpeed=10\r\nDriveType=0\r\nForceSensor=0\r\nForceSensorCount=1\r\n"
               "[ForceSensor0]\r\nName=F\r\nNominalValue=10000\r\nAdcNum=0\r\nOverloadPlus=10000\r\n"
               "OverloadMinus=-10000\r\nCount=2\r\nC0=65536\r\nV0=0\r\nC1=165536\r\nV1=10000\r\n"
               "[ElongParams]\r\nEncoderNum=0\r\nElongK=10\r\n"
               "[Speed]\r\nCount=2\r\nS0=10\r\nS1=50\r\n"
               "[SpeedRange]\r\nCurrRange=R\r\nCount=1\r\nName0=R\r\nRangeK0=1\r\nSpeedK0=1\r\n"
               "[SpeedChar]\r\nDriveType=0\r\nNullSpeedCode=2048\r\nCount=2\r\nCode0=-2047\r\nSpeed0=-100\r\n"
               "Code1=2047\r\nSpeed1=100\r\n";
        window = std::make_unique<MainWindow>();
        boxes = std::make_unique<QtMessageBoxService>(window.get(), &window->Logic().Windows);
        SetMessageBoxService(boxes.get());
    }
    ~HotKeysWindowTest() override
    {
        // The global service is cleared before the window is destroyed, and the program folder is
        // reset last.
        SetMessageBoxService(nullptr);
        window.reset();
        SetProgramFolder("");
    }

    void Connect()
    {
        // Blocks until AreValuesValid reports true, so the tests act on a unit whose values have
        // arrived.
        window->Start();
        window->show();
        ASSERT_TRUE(ProcessEventsUntil([&] { return window->Logic().AreValuesValid(); }));
    }
    // A key pressed and released on a window of the program, as the system delivers it.
    static void Key(QWidget* top, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false,
                    const QString& text = QString())
    {
        // A widget with no native window handle can't receive keys this way, so the assert ends
        // the helper in that case.
        QWindow* handle = top->windowHandle();
        ASSERT_NE(handle, nullptr);
        // repeat marks an auto-repeated key. text carries the typed character, which the Space
        // test needs so the edit receives its blank.
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text, repeat);
        QCoreApplication::sendEvent(handle, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, text, repeat);
        QCoreApplication::sendEvent(handle, &release);
    }
    TFMainKestrovaleMorvane& Logic() { return window->Logic(); }
    template <class T>
    T* Control(const char* name)
    {
        return window->findChild<T*>(name);
    }

    TempDir dir;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QtMessageBoxService> boxes;
};

// All keys go to an error box shown modally over the main window by ShowErrorBox, and the timer
// acts inside it. F6 starts an upward move and F8 must queue exactly one faster order. An
// auto-repeated F4 and Alt+F4 leave the move running, while a plain F4 stops it. done(0) then
// closes the box so ShowErrorBox returns.
TEST_F(HotKeysWindowTest, TheKeysActFromAnOpenMessageBoxAndAHeldKeyActsOnce)
{
    Connect();
    bool movedUp = false;
    bool fasterOnce = false;
    bool stopped = false;
    bool heldActsNot = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        Key(box, Qt::Key_F6);
        movedUp = Logic().Traverse.IsMovingUp();
        // One key event acts once, though it passes several objects on its way.
        Faster(Logic().OutCommands);
        Key(box, Qt::Key_F8);
        fasterOnce = Faster(Logic().OutCommands) == 1;
        Key(box, Qt::Key_F4, Qt::NoModifier, true);  // auto-repeat: nothing
        Key(box, Qt::Key_F4, Qt::AltModifier);       // Alt+F4 is the window's, not a stop
        // Read after both F4 variants. True means neither of them stopped the move.
        heldActsNot = Logic().Traverse.IsMovingUp();
        Key(box, Qt::Key_F4);
        stopped = Logic().Traverse.IsStopped();
        box->done(0);
    });
    // Blocks in the box's own loop until the timer calls done(0). The flags are checked only after
    // it returns.
    ShowErrorBox(Logic().BoxOwner, "Окно поверх главного");
    EXPECT_TRUE(movedUp);
    EXPECT_TRUE(fasterOnce);
    EXPECT_TRUE(heldActsNot);
    EXPECT_TRUE(stopped);
}

// Each key runs a fresh ConfirmStart with the timer re-armed, so the timer fires inside the FStart
// dialog. The Windows registry lists FStart as open while it is shown and not afterwards. F2 must
// make ConfirmStart return true, and F4 false.
TEST_F(HotKeysWindowTest, F2ConfirmsAndF4CancelsTheStartConfirmation)
{
    Connect();
    for (const int key : {Qt::Key_F2, Qt::Key_F4}) {
        // key is captured by reference. That holds because the timer fires inside ConfirmStart,
        // within the same loop pass.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->objectName(), "FStart");
            EXPECT_TRUE(Logic().Windows.IsOpen("FStart"));
            Key(dialog, key);
        });
        EXPECT_EQ(Logic().Dialogs->ConfirmStart(StartConfirmationTexts()), key == Qt::Key_F2);
        EXPECT_FALSE(Logic().Windows.IsOpen("FStart"));
    }
}

// The logic answers two boxes for the operator while each box is the active window.
// CloseErrorBoxes closes an error box, and AnswerUnloadingQuestion(true) picks yes so
// AskWarningYesNo returns true.
TEST_F(HotKeysWindowTest, AnErrorBoxAndTheUnloadingQuestionAreAnsweredForTheOperator)
{
    Connect();
    // The open box is the active window: the main window is not.
    const auto whileOpen = [&](const std::function<bool()>& answer) {
        QTimer::singleShot(0, [answer] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QApplication::setActiveWindow(box);
            if (!answer()) {
                ADD_FAILURE() << "not answered";
                static_cast<QDialog*>(box)->done(0);
            }
        });
    };
    whileOpen([&] { return Logic().CloseErrorBoxes(); });
    ShowErrorBox(Logic().BoxOwner, "Ошибка для входа");
    EXPECT_TRUE(Logic().IsNoDialogOpen());

    // The return flag and marker are set first to give AnswerUnloadingQuestion the state it
    // answers from.
    Logic().TestConfig.IsReturn = true;
    Logic().UnloadingQuestionMarker = 1;
    whileOpen([&] { return Logic().AnswerUnloadingQuestion(true); });
    EXPECT_TRUE(AskWarningYesNo(Logic().BoxOwner, "Разгружение образца завершено."));
}

// A plain dialog parented to the main window is made active. While it is, IsNoDialogOpen must be
// false, and F2 must neither start a run nor open anything over the dialog. The inner timer is
// armed before the key so it can catch and record any box a start would show.
TEST_F(HotKeysWindowTest, F2FromAnOpenSettingsDialogStartsNothing)
{
    Connect();
    QDialog dialog(window.get());
    bool blocked = false;
    QString shownOver;
    QTimer::singleShot(0, [&] {
        QApplication::setActiveWindow(&dialog);
        blocked = !Logic().IsNoDialogOpen();
        // Whatever a start would open over the dialog (its confirmation or a refusal) is noted and closed.
        QTimer::singleShot(0, [&] {
            auto* over = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (over != nullptr && over != &dialog) {
                // The object name is used if set, otherwise the window title, so an unnamed
                // message box is still identified.
                shownOver = over->objectName().isEmpty() ? over->windowTitle() : over->objectName();
                over->done(0);
            }
        });
        Key(&dialog, Qt::Key_F2);
        // Giving &dialog as context drops the timer if the dialog is gone. The timer closes the
        // dialog so exec returns.
        QTimer::singleShot(0, &dialog, [&] { dialog.done(0); });
    });
    dialog.exec();
    EXPECT_TRUE(blocked);
    EXPECT_EQ(shownOver, QString());
    EXPECT_EQ(Logic().TestData.RunState, 0u);
    EXPECT_TRUE(Logic().IsNoDialogOpen());
}

// Space stops a move wherever the focus is, but it still types where the focus is text. A focused
// line edit receives the blank, while a focused button is not pressed, so RunState stays 0.
TEST_F(HotKeysWindowTest, SpaceInAnEditStopsAndTypesItsBlankWhileOnAButtonItOnlyStops)
{
    Connect();
    QApplication::setActiveWindow(window.get());
    // The position page must be current for its edit to take focus. Focus arrives through the
    // event loop, so it is waited for before any key is sent.
    Control<QTabWidget>("pcMain")->setCurrentWidget(Control<QWidget>("tsPosition"));
    QLineEdit* edit = Control<QLineEdit>("edRelPosition");
    edit->setFocus();
    ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::focusWidget() == edit; }, 5));
    Key(window.get(), Qt::Key_F6);
    ASSERT_TRUE(Logic().Traverse.IsMovingUp());
    Key(window.get(), Qt::Key_Space, Qt::NoModifier, false, QStringLiteral(" "));
    EXPECT_TRUE(Logic().Traverse.IsStopped());
    EXPECT_EQ(edit->text(), QStringLiteral(" "));

    auto* up = Control<QAbstractButton>("btPosUp");
    up->setFocus();
    ASSERT_TRUE(ProcessEventsUntil([&] { return QApplication::focusWidget() == up; }, 5));
    Key(window.get(), Qt::Key_F6);
    Key(window.get(), Qt::Key_Space, Qt::NoModifier, false, QStringLiteral(" "));
    EXPECT_TRUE(Logic().Traverse.IsStopped());
    EXPECT_EQ(Logic().TestData.RunState, 0u);  // the focused button was not pressed
}

// Each listed control must exist by name, and bbReturn starts disabled. bbPosition opens
// tsPosition. With speed 10, limit 0 and absolute position 2, btAbsPos makes RunState 4 and
// disables itself. btPosStop returns RunState to 0, and btPositionClose goes back to tsProp.
TEST_F(HotKeysWindowTest, ThePositionPageOpensFromItsToolButtonAndClosesToTheParameters)
{
    Connect();
    for (const char* name : {"btZeroForce", "bbZeroPosition", "bbZeroStrain", "bbWlenPosition", "bbPosition",
                             "bbReturn", "bbZeroPosition2", "btAbsPos", "btGrDistPos", "btGrDistPos2", "btPosUp",
                             "btPosDown", "btPosStop", "btPositionSetup", "btGrDistVal", "btPositionClose"})
        EXPECT_NE(Control<QAbstractButton>(name), nullptr) << name;
    EXPECT_NE(Control<QListWidget>("lbAv"), nullptr);
    EXPECT_FALSE(Control<QAbstractButton>("bbReturn")->isEnabled());

    Control<QAbstractButton>("bbPosition")->click();
    EXPECT_EQ(Control<QTabWidget>("pcMain")->currentWidget()->objectName(), "tsPosition");
    Logic().Controls.SetText("cmBackPowerSpeed", "10");
    Logic().Controls.SetText("edBackPowerLim", "0");
    Control<QLineEdit>("edAbsPosition")->setText("2");
    Control<QAbstractButton>("btAbsPos")->click();
    EXPECT_EQ(Logic().TestData.RunState, 4u);
    EXPECT_FALSE(Control<QAbstractButton>("btAbsPos")->isEnabled());
    Control<QAbstractButton>("btPosStop")->click();
    EXPECT_EQ(Logic().TestData.RunState, 0u);
    Control<QAbstractButton>("btPositionClose")->click();
    EXPECT_EQ(Control<QTabWidget>("pcMain")->currentWidget()->objectName(), "tsProp");
}

}
