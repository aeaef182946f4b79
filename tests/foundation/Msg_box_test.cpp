/*
 * Checks the message box helpers against a ScriptedMessageBoxes object in scope. That object is
 * primed through ExpectText and Expect with a caption, text and pressed button, and it lists the
 * boxes shown through Shown(). The tests pin each helper's caption, icon, buttons and owner. They
 * also check that null text shows nothing and how each question turns a button into its return
 * value.
 */
#include "foundation/Msg_box.h"

#include <gtest/gtest.h>

#include "support/Scripted_message_boxes.h"

TEST(MsgBox, ErrorWarningAndInfoBoxesCarryTheirCaptionsAndIcons)
{
    ScriptedMessageBoxes boxes;
    // Error boxes use one caption, while warning and info boxes share the other, so the info box
    // is primed with the warning caption.
    boxes.ExpectText("Ошибка", "e1").ExpectText("Ошибка", "e2").ExpectText("Внимание", "w").ExpectText("Внимание", "i");
    int owner = 0;
    const MsgBoxOwner me(&owner);
    ShowErrorBox(me, "e1");
    ShowErrorBoxW(me, std::string("e2"));
    ShowWarningBox(me, "w");
    // A default-constructed owner reaches the box as nullptr, while MsgBoxOwner(&owner) passes its
    // pointer through.
    ShowInfoBox(MsgBoxOwner(), "i");
    ASSERT_EQ(boxes.Shown().size(), 4u);
    EXPECT_EQ(boxes.Shown()[0].icon, MsgBoxIcon::Error);
    EXPECT_EQ(boxes.Shown()[0].buttons, MsgBoxButtons::Ok);
    EXPECT_EQ(boxes.Shown()[0].owner, &owner);
    EXPECT_EQ(boxes.Shown()[2].icon, MsgBoxIcon::Warning);
    EXPECT_EQ(boxes.Shown()[3].icon, MsgBoxIcon::Information);
    EXPECT_EQ(boxes.Shown()[3].owner, nullptr);
}

TEST(MsgBox, NullTextShowsNothingEmptyTextShowsAnEmptyBox)
{
    ScriptedMessageBoxes boxes;
    boxes.ExpectText("Ошибка", "");
    const MsgBoxOwner none;
    const char* null = nullptr;
    ShowErrorBox(none, null);
    ShowWarningBox(none, null);
    ShowInfoBox(none, null);
    // With null text no box is shown and questions answer as declined: false for yes/no, IDCANCEL
    // for yes/no/cancel.
    EXPECT_FALSE(AskWarningYesNo(none, null));
    EXPECT_EQ(AskWarningYesNoCancel(none, null), IDCANCEL);
    // An empty std::string is not null, so this shows the one box primed above; a Pending() of 0
    // confirms it was used.
    ShowErrorBox(none, std::string());
    EXPECT_EQ(boxes.Pending(), 0);
}

TEST(MsgBox, QuestionsReturnThePressedButton)
{
    ScriptedMessageBoxes boxes;
    const MsgBoxOwner none;
    boxes.Expect("Внимание", IDYES).Expect("Внимание", IDNO);
    EXPECT_TRUE(AskWarningYesNo(none, "q"));
    EXPECT_FALSE(AskWarningYesNo(none, "q"));
    EXPECT_EQ(boxes.Shown()[0].buttons, MsgBoxButtons::YesNo);

    boxes.Expect("Внимание", IDYES).Expect("Внимание", IDNO).Expect("Внимание", IDCANCEL).Expect("Внимание", 0);
    EXPECT_EQ(AskWarningYesNoCancel(none, "q"), IDYES);
    EXPECT_EQ(AskWarningYesNoCancel(none, "q"), IDNO);
    EXPECT_EQ(AskWarningYesNoCancel(none, "q"), IDCANCEL);
    // A box closed without a button counts as Cancel.
    EXPECT_EQ(AskWarningYesNoCancel(none, "q"), IDCANCEL);
    EXPECT_EQ(boxes.Shown()[2].buttons, MsgBoxButtons::YesNoCancel);
    EXPECT_EQ(boxes.Shown()[2].icon, MsgBoxIcon::Warning);
}

TEST(MsgBox, AQuestionWithNoTheDefaultIsTrueOnlyForYes)
{
    ScriptedMessageBoxes boxes;
    const MsgBoxOwner none;
    boxes.ExpectText("Внимание", "q", IDYES).Expect("Внимание", IDNO).Expect("Внимание", IDCANCEL);
    // Only IDYES gives true; IDNO and IDCANCEL both give false.
    EXPECT_TRUE(AskWarningYesNoDefaultNo(none, "q"));
    EXPECT_FALSE(AskWarningYesNoDefaultNo(none, "q"));
    EXPECT_FALSE(AskWarningYesNoDefaultNo(none, "q"));
    EXPECT_EQ(boxes.Shown()[0].buttons, MsgBoxButtons::YesNoDefaultNo);
    EXPECT_EQ(boxes.Shown()[0].icon, MsgBoxIcon::Warning);
}

TEST(MsgBox, WithoutAWindowSystemTheDefaultButtonAnswers)
{
    // No service installed: the box goes to stderr.
    EXPECT_TRUE(AskWarningYesNo(MsgBoxOwner(), "q"));
    // With no box shown, the default button decides: Yes for the plain question, No for the
    // default-No one.
    EXPECT_FALSE(AskWarningYesNoDefaultNo(MsgBoxOwner(), "q"));
}
