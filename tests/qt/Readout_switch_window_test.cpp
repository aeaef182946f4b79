/*
 * Builds the main window with its program folder in a temporary directory. It sends mouse presses
 * to the displacement readout and its group box, checking that the caption switches to the grip
 * distance and back. The window lives inside a block so that it is destroyed before the program
 * folder is reset.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>

#include <memory>

#include "Offscreen_app.h"
#include "main/Main_form.h"
#include "platform/Program_folder.h"
#include "qt/Main_window.h"
#include "support/Temp_dir.h"

namespace {

// Only a press is sent, and the switch below already happens on it.
void ClickReadout(QWidget* widget)
{
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

}

// A click on the displacement readout switches it to the grip distance and back.
TEST(ReadoutSwitchWindowTest, AClickOnTheReadoutSwitchesItsCaption)
{
    OffscreenApp();
    TempDir dir;
    SetProgramFolder(dir.Path().string());
    {
        // The window is created after SetProgramFolder so that it finds the temporary folder.
        auto window = std::make_unique<MainWindow>();
        auto* readout = window->findChild<QLabel*>("pnElong");
        auto* group = window->findChild<QGroupBox*>("gpElong");
        ASSERT_NE(readout, nullptr);
        ASSERT_NE(group, nullptr);
        ClickReadout(readout);
        EXPECT_EQ(group->title(), "Зажимная длина");
        // Right after the switch the readout shows dots, not a number.
        EXPECT_EQ(readout->text(), "• • • • •");
        // The switch is also stored in the test configuration, not only in the caption.
        EXPECT_TRUE(window->Logic().TestConfig.ShowGrDist);
        // A press on the group box switches back as well as one on the readout.
        ClickReadout(group);
        EXPECT_EQ(group->title(), "Перемещение");
    }
    // Runs after the block has destroyed the window, so nothing reads the folder once it has been
    // cleared.
    SetProgramFolder("");
}
