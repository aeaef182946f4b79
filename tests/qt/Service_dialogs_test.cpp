/*
 * Drives the service dialogs under an offscreen application: the tests window, the
 * tangent-parameter and dat-file correction dialogs, and the debug menu of the test result window.
 * A modal dialog is acted on from a zero-delay timer queued just before the call that runs its
 * loop, so the lambda runs inside that loop and must end it by clicking a button. InModal packages
 * this pattern for dialogs that a menu action opens. Error boxes caused by bad input are scripted
 * with ScriptedMessageBoxes only inside a braced scope, so boxes raised outside that scope are not
 * covered by the script.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdlib>
#include <functional>

#include "Offscreen_app.h"
#include "qt/Debug_correct_dat_file_dialog.h"
#include "qt/Debug_tangent_params_dialog.h"
#include "qt/Test_result_dialog.h"
#include "qt/Tests_dialog.h"
#include "support/Scripted_message_boxes.h"
#include "ui/testresult/Test_result_form.h"

namespace {

// Saves what the window shows when KESTROVALE_SCREENSHOT_DIR names a folder.
void Save(QWidget& widget, const char* name)
{
    if (const char* folder = std::getenv("KESTROVALE_SCREENSHOT_DIR"))
        widget.grab().toImage().save(QString::fromUtf8(folder) + "/" + name);
}

void Edit(QWidget& dialog, const char* name, const QString& text)
{
    // Edit, Text and Click require a child of exactly that name and widget type; findChild returns
    // null otherwise, and the pointer is used as returned.
    dialog.findChild<QLineEdit*>(name)->setText(text);
}

QString Text(QWidget& dialog, const char* name) { return dialog.findChild<QLineEdit*>(name)->text(); }

void Click(QWidget& dialog, const char* name) { dialog.findChild<QPushButton*>(name)->click(); }

// Runs act inside the modal loop of the dialog that start opens.
void InModal(const std::function<void()>& start, const std::function<void(QDialog&)>& act)
{
    // ran shows whether the timer fired while start was running. If start returns without opening
    // a modal dialog, the check at the end reports it.
    bool ran = false;
    // The zero-delay shot is queued before start and is delivered by the first event loop that
    // start spins, which is the dialog's own exec loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A failed ASSERT leaves only this lambda, so act is skipped and ran stays false.
        ASSERT_NE(dialog, nullptr);
        ran = true;
        // act must close the dialog, for example with a button click; otherwise exec never returns
        // to start.
        act(*dialog);
    });
    start();
    EXPECT_TRUE(ran);
}

}  // namespace

TEST(TestsDialogTest, OneWindowWithoutModalityRunsTheChosenTest)
{
    OffscreenApp();
    QWidget owner;
    // A second call with the same owner must return the window that is already open, not build
    // another one.
    TestsDialog* window = ShowTestsWindow(&owner);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ShowTestsWindow(&owner), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Тесты"));
    auto* choice = window->findChild<QComboBox*>("cbTest");
    EXPECT_EQ(choice->itemText(1), QStringLiteral("2. CTestPoint::SetAdcCode"));
    choice->setCurrentIndex(0);
    // Running test 0 twice still leaves a single 24-line report, so each run replaces the text in
    // mmResult instead of appending to it.
    Click(*window, "btExecuteTest");
    Click(*window, "btExecuteTest");
    const QStringList lines = window->findChild<QPlainTextEdit*>("mmResult")->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 24);  // one report, not two
    EXPECT_EQ(lines.first(), QStringLiteral("Тест функции:"));
    EXPECT_EQ(lines.last(), QStringLiteral("ok:   Тест пройден полностью."));
    Save(*window, "tests_window.png");
    window->close();
}

TEST(DebugTangentParamsDialogTest, ShowsTheSettingsAndRefusesAnEmptyText)
{
    OffscreenApp();
    TDebugTangentParamsForm form;
    form.skoToMax = 2.5f;
    DebugTangentParamsDialog dialog(nullptr, form);
    QTimer::singleShot(0, [&] {
        // The float 2.5 is shown with a comma as "2,5". The interval field shows 10 without being
        // set, which is the form's own value.
        EXPECT_EQ(Text(dialog, "edSkoToMax"), QStringLiteral("2,5"));
        EXPECT_EQ(Text(dialog, "edSkoInterval"), QStringLiteral("10"));
        Save(dialog, "tangent_params.png");
        // An empty interval makes Save raise the scripted error box and leaves the dialog open.
        Edit(dialog, "edSkoInterval", "");
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("Ошибка", "Интервал для расчета СКО задан неверно.");
            Click(dialog, "btSave");
        }
        EXPECT_TRUE(dialog.isVisible());
        // "0.5" is typed with a point and is still read as 0.5, so input is accepted with a point
        // as well as with the displayed comma.
        Edit(dialog, "edSkoToMax", "0.5");
        Edit(dialog, "edSkoInterval", "20");
        Click(dialog, "btSave");
    });
    // exec runs the loop in which the queued lambda fires. Accepted comes only from the second
    // Save, the one with valid values.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_EQ(form.skoToMax, 0.5f);
    EXPECT_EQ(form.skoInterval, 20);
}

TEST(DebugCorrectDatFileDialogTest, KeepsItsTextsAndClosesOnlyWithFourNumbers)
{
    OffscreenApp();
    TDebugCorrectDatFileForm form;
    {
        // Opened over a window in a corner of the screen, it still stands in the middle.
        QWidget owner;
        // The owner sits in the top-left corner of the screen, so a dialog centred on its owner
        // would be visibly off the screen centre.
        owner.setGeometry(0, 0, 240, 160);
        owner.show();
        DebugCorrectDatFileDialog dialog(&owner, form);
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(Text(dialog, "edForceK"), QStringLiteral("1"));
            const QPoint screenCentre = dialog.screen()->availableGeometry().center();
            // A Manhattan distance of at most 2 pixels allows for rounding when the centre is
            // computed. The streamed geometry appears only when the check fails.
            EXPECT_LE((dialog.geometry().center() - screenCentre).manhattanLength(), 2)
                << dialog.geometry().x() << "," << dialog.geometry().y() << " " << dialog.width() << "x" << dialog.height();
            Save(dialog, "correct_dat_file.png");
            Edit(dialog, "edForceK", "1,5");
            // "1,5" is a valid coefficient but "x" is not, so Correct shows the error box and the
            // dialog stays open.
            Edit(dialog, "edStrainK", "x");
            {
                ScriptedMessageBoxes boxes;
                boxes.ExpectText("Ошибка", "Коэффициенты заданы неверно");
                Click(dialog, "btCorrect");
            }
            EXPECT_TRUE(dialog.isVisible());
            Click(dialog, "btCancel");
        });
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    }
    // This second dialog uses the same form and shows "1,5" and "x". The texts typed before, the
    // invalid one included, are kept in the form even though that dialog was cancelled.
    DebugCorrectDatFileDialog again(nullptr, form);
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(Text(again, "edForceK"), QStringLiteral("1,5"));
        EXPECT_EQ(Text(again, "edStrainK"), QStringLiteral("x"));
        Edit(again, "edStrainK", "2");
        Click(again, "btCorrect");
    });
    EXPECT_EQ(again.exec(), QDialog::Accepted);
    // With "2" replacing "x", Correct accepts and stores the long double values 1.5 and 2.0.
    EXPECT_EQ(form.forceK, 1.5L);
    EXPECT_EQ(form.strainK, 2.0L);
}

TEST(TestResultDebugMenuTest, HiddenInThisBuildWithItsCommandsInPlace)
{
    OffscreenApp();
    TFTestResult logic;
    TestResultDialog dialog(logic, nullptr);
    auto* menu = dialog.findChild<QAction*>("miDebug");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(), QStringLiteral("Отладка"));
    // After FormShow the debug menu is hidden, but its actions still exist and are enabled.
    logic.FormShow();
    EXPECT_FALSE(menu->isVisible());
    const struct {
        const char* name;
        const char* caption;
    } items[] = {{"miSko_l", "Диаграмма СКО(l)"},
                 {"miSko_l2", "Диаграмма СКО(l)-2"},
                 {"miDelIdenticalTp", "Удалить идентичные точки"},
                 {"miDataFileInfo", "Информация о dat-файле"},
                 {"miDebugCorrectDatFile", "Исправить dat-файл..."},
                 {"miDebugCutDatFile", "Обрезать dat-файл до точки разрушения"}};
    for (const auto& item : items) {
        auto* action = dialog.findChild<QAction*>(item.name);
        ASSERT_NE(action, nullptr) << item.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(item.caption));
        EXPECT_TRUE(action->isEnabled()) << item.name;
    }
    // Controls.SetVisible finds the action by its object name and can show the menu again.
    logic.Controls.SetVisible("miDebug", true);
    EXPECT_TRUE(menu->isVisible());

    // The command opens its dialog over the window; cancelled, the settings stay.
    InModal([&] { dialog.findChild<QAction*>("miSko_l")->trigger(); },
            [](QDialog& shown) {
                EXPECT_EQ(shown.windowTitle(), QStringLiteral("Отладка. Параметры для определения касательной"));
                Click(shown, "btCancel");
            });
    // Cancelling the tangent dialog must leave rmsAllowedPercent at the 5 it held before.
    EXPECT_EQ(logic.rmsAllowedPercent, 5);
    InModal([&] { dialog.findChild<QAction*>("miDebugCorrectDatFile")->trigger(); },
            [](QDialog& shown) {
                EXPECT_EQ(shown.windowTitle(), QStringLiteral("Исправление dat-файла"));
                Click(shown, "btCancel");
            });
}
