/*
 * Checks that ControlStateStore keeps per-control text, item lists, selection, active page and
 * focus. A registered listener hears only changes made through the plain setters, never through
 * the FromView ones. A last test checks TrimText.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/Control_state_store.h"
#include "foundation/Trim_blanks.h"

namespace {
// Records each notification as one string, prefixing page and focus events, so a single vector
// shows both which events arrived and in what order.
struct Listener : IControlStateListener {
    void ControlChanged(const std::string& control) override { changes.push_back(control); }
    void ActivePageChanged(const std::string& pageControl) override { changes.push_back("page " + pageControl); }
    void FocusChanged(const std::string& control) override { changes.push_back("focus " + control); }
    std::vector<std::string> changes;
};
}

TEST(ControlStateStoreTest, CombosSelectAnEqualItemOrTakeTheText)
{
    ControlStateStore store;
    store.SetItems("cbSavePeriod", StringList{"100", "200"});
    // 200 equals the second item, so the index becomes 1 and the text follows it.
    store.SelectItemOrText("cbSavePeriod", "200");
    EXPECT_EQ(store.ItemIndex("cbSavePeriod"), 1);
    EXPECT_EQ(store.Text("cbSavePeriod"), "200");
    // 300 matches no item, so it is kept as the combo's text instead.
    store.SelectItemOrText("cbSavePeriod", "300");
    EXPECT_EQ(store.Text("cbSavePeriod"), "300");
    // An index past the two items leaves the combo with no selection (-1) rather than keeping the
    // old index 1.
    store.SetItemIndex("cbSavePeriod", 5);
    EXPECT_EQ(store.ItemIndex("cbSavePeriod"), -1);
    // A control never written reads as its defaults.
    EXPECT_TRUE(store.Visible("edNothing"));
    EXPECT_EQ(store.ItemIndex("edNothing"), -1);
}

TEST(ControlStateStoreTest, TheLogicsChangesReachTheListenerAndTheViewsDoNot)
{
    ControlStateStore store;
    Listener listener;
    store.SetListener(&listener);
    store.SetText("edGrDist", "100");
    store.SetActivePage("pcMain", "tsProp");
    store.SetFocus("cmWorkSpeed");
    // The FromView setters change the stored values without notifying, so the listener holds only
    // the three earlier changes while reads see the view's values.
    store.SetTextFromView("edGrDist", "120");
    store.SetActivePageFromView("pcMain", "tsChart");
    EXPECT_EQ(listener.changes, (std::vector<std::string>{"edGrDist", "page pcMain", "focus cmWorkSpeed"}));
    EXPECT_EQ(store.Text("edGrDist"), "120");
    EXPECT_EQ(store.ActivePage("pcMain"), "tsChart");
    EXPECT_EQ(store.Focused(), "cmWorkSpeed");
}

TEST(TrimTextTest, BlanksAndControlCharactersGoFromBothEnds)
{
    // Tabs, CR, LF and other bytes below 0x20 are trimmed; inner spaces and non-ASCII letters
    // stay.
    EXPECT_EQ(TrimText(" \t12 3\r\n"), "12 3");
    EXPECT_EQ(TrimText("\x01\x1f"), "");
    EXPECT_EQ(TrimText("Ёж"), "Ёж");
}
