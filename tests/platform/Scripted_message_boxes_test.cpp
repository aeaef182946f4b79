/*
 * Tests ScriptedMessageBoxes, which answers each ShowMessageBox call from a queue of expected
 * boxes in order while it lives, and records every box shown with its answer. Any box that is
 * unexpected, does not match, or is never shown becomes a non-fatal test failure. The previous
 * message box service comes back once the object is gone.
 */
#include "support/Scripted_message_boxes.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

int Ask(const std::string& caption, const std::string& text)
{
    return ShowMessageBox(nullptr, caption, text, MsgBoxIcon::Warning, MsgBoxButtons::YesNoCancel);
}

}  // namespace

TEST(ScriptedMessageBoxes, AnswersExpectedBoxesInOrder)
{
    ScriptedMessageBoxes boxes;
    // Expect matches the caption only, ExpectText the caption and the exact text, and
    // ExpectTextContaining the caption and part of the text. Each returns the object, so calls
    // chain.
    boxes.Expect("A", IDYES).ExpectText("B", "exact", IDNO).ExpectTextContaining("C", "middle", IDCANCEL);
    EXPECT_EQ(Ask("A", "anything"), IDYES);
    EXPECT_EQ(Ask("B", "exact"), IDNO);
    EXPECT_EQ(Ask("C", "in the middle of it"), IDCANCEL);
    EXPECT_EQ(boxes.Pending(), 0);
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[1].text, "exact");
    EXPECT_EQ(boxes.Shown()[1].answer, IDNO);
}

TEST(ScriptedMessageBoxes, UnexpectedOrMismatchedBoxFails)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            EXPECT_EQ(Ask("A", "x"), IDCANCEL);
        },
        "unexpected message box");
    // A box that does not match the next expectation fails the test and is answered IDCANCEL, just
    // as an unexpected box is.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectText("A", "x", IDYES);
            EXPECT_EQ(Ask("A", "y"), IDCANCEL);
        },
        "does not match");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.Expect("B", IDYES);
            EXPECT_EQ(Ask("A", "x"), IDCANCEL);
        },
        "does not match");
}

TEST(ScriptedMessageBoxes, MissingBoxFailsAndServiceIsRestored)
{
    IMessageBoxService* before = GetMessageBoxService();
    // The failure for a box never shown is raised when the object is destroyed at the end of the
    // block.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedMessageBoxes boxes;
            boxes.Expect("A", IDYES);
        },
        "was not shown");
    EXPECT_EQ(GetMessageBoxService(), before);
}
