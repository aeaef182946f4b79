/*
 * Tests OpenWindows, a list in which a Scope adds an entry for its lifetime and removes it at the
 * end; a Scope given no list registers nothing. An entry holds a name, a caption, whether it
 * blocks a start, and a callback. Closing by name or by caption calls each match's callback once
 * with the result, and a window being closed no longer counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "main/Open_windows.h"
#include "platform/Message_box_service.h"

namespace {

TEST(OpenWindowsTest, WindowsCountWhileTheirScopeLastsAndOnlyThoseThatBlockAStart)
{
    OpenWindows windows;
    EXPECT_FALSE(windows.AnyBlocksStart());
    {
        // A window that does not block a start is open, yet AnyBlocksStart stays false.
        const OpenWindows::Scope panel(&windows, {"FCorvelSimulate", "Панель", false, nullptr});
        EXPECT_FALSE(windows.AnyBlocksStart());
        EXPECT_TRUE(windows.IsOpen("FCorvelSimulate"));
        {
            const OpenWindows::Scope box(&windows, {"", "Ошибка", true, nullptr});
            EXPECT_TRUE(windows.AnyBlocksStart());
        }
        EXPECT_FALSE(windows.AnyBlocksStart());
    }
    EXPECT_FALSE(windows.IsOpen("FCorvelSimulate"));
    // No list: nothing registers.
    const OpenWindows::Scope nowhere(nullptr, {"FStart", "", true, nullptr});
}

TEST(OpenWindowsTest, ClosingEndsTheMatchingWindowsOnceWithTheResult)
{
    OpenWindows windows;
    std::vector<int> first, second, question;
    const OpenWindows::Scope a(&windows, {"", "Ошибка", true, [&](int r) { first.push_back(r); }});
    const OpenWindows::Scope q(&windows, {"", "Внимание", true, [&](int r) { question.push_back(r); }});
    // b is added last, so CloseTopCaptioned for Внимание finds Ошибка on top and does nothing.
    const OpenWindows::Scope b(&windows, {"", "Ошибка", true, [&](int r) { second.push_back(r); }});

    // Only the window shown last is the active one.
    EXPECT_FALSE(windows.CloseTopCaptioned("Внимание", IDYES));
    // CloseCaptioned closes both Ошибка windows whatever their place in the list, which leaves the
    // question on top.
    EXPECT_TRUE(windows.CloseCaptioned("Ошибка", IDOK));
    EXPECT_EQ(first, std::vector<int>{IDOK});
    EXPECT_EQ(second, std::vector<int>{IDOK});
    // A window being closed is closed once and no longer counts.
    EXPECT_FALSE(windows.CloseCaptioned("Ошибка", IDOK));
    EXPECT_EQ(first.size(), 1u);
    EXPECT_TRUE(windows.CloseTopCaptioned("Внимание", IDNO));
    EXPECT_EQ(question, std::vector<int>{IDNO});
    EXPECT_FALSE(windows.AnyBlocksStart());
}

TEST(OpenWindowsTest, TheQuestionIsAnsweredThoughItsDialogIsAlsoKnownAsAPlainOpenWindow)
{
    OpenWindows windows;
    std::vector<int> question;
    const OpenWindows::Scope settings(&windows, {"", "", true, nullptr});
    const OpenWindows::Scope q(&windows, {"", "Внимание", true, [&](int r) { question.push_back(r); }});
    const OpenWindows::Scope plain(&windows, {"", "", true, nullptr});
    // The uncaptioned window added after the question does not hide it from CloseTopCaptioned.
    EXPECT_TRUE(windows.CloseTopCaptioned("Внимание", IDYES));
    EXPECT_EQ(question, std::vector<int>{IDYES});
    // A window without a caption is never answered.
    EXPECT_FALSE(windows.CloseCaptioned("", IDOK));
    // Both uncaptioned windows remain open and still block a start.
    EXPECT_TRUE(windows.AnyBlocksStart());
}

TEST(OpenWindowsTest, AWindowThatUnregistersWhileClosingLeavesTheListSound)
{
    OpenWindows windows;
    int id = 0;
    int closed = 0;
    // The callback removes its own entry during the close; the test checks that it ran once and
    // the entry is gone.
    id = windows.Add({"FStart", "Подтверждение начала испытания", true, [&](int) {
                          ++closed;
                          windows.Remove(id);
                      }});
    EXPECT_TRUE(windows.CloseNamed("FStart", IDCANCEL));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(windows.IsOpen("FStart"));
}

}
