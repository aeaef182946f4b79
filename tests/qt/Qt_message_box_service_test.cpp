/*
 * Tests QtMessageBoxService::Show from the inside of the open box. Caption and text must reach the
 * box, with the "\r\n" line break turned into "\n". Each pressed button must map to its ID value,
 * and the first button must be the default unless the buttons ask for No. Closing the box without
 * a button must give IDCANCEL. ShowAndAct schedules the action on a zero timer, so it runs inside
 * the modal loop that Show starts. The action must close the box, or Show never returns.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "Offscreen_app.h"
#include "qt/Qt_message_box_service.h"

namespace {

// Acts on the box once it is open, then shows it through the service and returns the answer.
int ShowAndAct(MsgBoxButtons buttons, const std::function<void(QMessageBox&)>& act, QString* text = nullptr)
{
    OffscreenApp();
    QtMessageBoxService service(nullptr);
    // The lambda captures by reference, which is sound only because Show below blocks until the
    // box is closed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Joining title and text with "|" lets a single comparison check both.
        if (text)
            *text = box->windowTitle() + "|" + box->text();
        act(*box);
    });
    // The same caption and two-line text serve every test; only the buttons and the action change.
    return service.Show(nullptr, "Внимание", "Первая строка\r\nВторая строка", MsgBoxIcon::Warning, buttons);
}

}

TEST(QtMessageBoxServiceTest, TheBoxShowsCaptionAndLinesAndAnswersWithThePressedButton)
{
    QString text;
    EXPECT_EQ(ShowAndAct(MsgBoxButtons::YesNo, [](QMessageBox& box) { box.button(QMessageBox::No)->click(); }, &text),
              IDNO);
    EXPECT_EQ(text, QStringLiteral("Внимание|Первая строка\nВторая строка"));
    EXPECT_EQ(ShowAndAct(MsgBoxButtons::YesNoCancel, [](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); }),
              IDYES);
    EXPECT_EQ(ShowAndAct(MsgBoxButtons::Ok, [](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); }), IDOK);
}

TEST(QtMessageBoxServiceTest, TheFirstButtonIsTheDefaultAndAClosedBoxIsCancel)
{
    EXPECT_EQ(ShowAndAct(MsgBoxButtons::YesNo,
                         [](QMessageBox& box) {
                             // The cast is needed because defaultButton returns QPushButton* and
                             // button returns QAbstractButton*.
                             EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::Yes));
                             box.button(QMessageBox::Yes)->click();
                         }),
              IDYES);
    // reject() closes the box the way its close box would, without any button being pressed.
    EXPECT_EQ(ShowAndAct(MsgBoxButtons::OkCancel, [](QMessageBox& box) { box.reject(); }), IDCANCEL);
}

TEST(QtMessageBoxServiceTest, AQuestionWhoseYesLosesSomethingHasNoTheDefault)
{
    EXPECT_EQ(ShowAndAct(MsgBoxButtons::YesNoDefaultNo,
                         [](QMessageBox& box) {
                             EXPECT_EQ(static_cast<QAbstractButton*>(box.defaultButton()), box.button(QMessageBox::No));
                             // Yes is still offered; only the default moves to No.
                             EXPECT_NE(box.button(QMessageBox::Yes), nullptr);
                             box.button(QMessageBox::No)->click();
                         }),
              IDNO);
}
