/*
 * Checks that the two about windows open from their menu items and, with ShowAboutFormOnStart set,
 * from a timer tick. It also checks that an open window is refreshed when identification
 * parameters arrive and again when the link is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Main_form_fixture.h"
#include "support/Scripted_param_page_dialogs.h"
#include "link/Main_thread_msg.h"
#include "work/Read_ident_params_result_msg.h"

class IdentificationWindowsTest : public MainFormTest {
protected:
    IdentificationWindowsTest() { Form().Dialogs = &dialogs; }

    ScriptedParamPageDialogs dialogs;
};

// The identification windows: the menu items, the first tick and the refreshes of an open one.
TEST_F(IdentificationWindowsTest, TheyOpenFromTheMenuAndTheFirstTickAndFollowTheLink)
{
    TFMainKestrovaleMorvane& f = Form();
    f.miAboutClick();
    f.miAboutDeviceClick();
    f.TestConfig.ShowAboutFormOnStart = true;
    // Two ticks add only one more window, so only the first tick opens it.
    f.Timer1Timer();
    f.Timer1Timer();
    EXPECT_EQ(dialogs.aboutShown,
              (std::vector<std::string>{"О программе: нет", "О контроллере: нет", "О программе: нет"}));
    dialogs.aboutShown.clear();
    const ReadIdentParamsResultMsg ident{IdentParams()};
    // The window opened by the menu click is already open, so the arriving parameters produce the
    // first entry, a refresh with data.
    f.OnReadIdentParamsResultMsg(ident);
    f.miAboutClick();
    // Losing the link refreshes the open window once more, now without identification data.
    f.OnMainThreadMsg(MainThreadMsg(MainThreadMsgNoLink));
    EXPECT_EQ(dialogs.aboutShown,
              (std::vector<std::string>{"обновлено: да", "О программе: да", "обновлено: нет"}));
}
