/*
 * Checks DecideHotKey, which turns one key event into an action and a flag telling whether the key
 * goes no further. The inputs are the key, auto-repeat, Alt, release, whether a button has focus,
 * and the debug mode. A table of cases is run through it, and each decision is compared with the
 * expected pair.
 */
#include <gtest/gtest.h>

#include "main/Hot_key.h"

namespace {

// The first six fields are the arguments of DecideHotKey in call order, and the last two are the
// expected decision.
struct KeyCase {
    int key;
    bool autoRepeat;
    bool alt;
    bool release;
    bool focusIsButton;
    bool debug;
    HotKeyAction action;
    bool swallow;
};

TEST(HotKeyTest, EachKeyDecidesItsActionAndWhetherItGoesFurther)
{
    using A = HotKeyAction;
    // Every swallowed key carries an action. A repeat, Alt or release yields None and lets even an
    // F-key through. Space is swallowed only when a button has focus. F12 acts only in debug mode.
    // The last two keys are not hot keys.
    const KeyCase cases[] = {
        {HotKeyF2, false, false, false, false, false, A::Start, true},
        {HotKeyF4, false, false, false, false, false, A::Stop, true},
        {HotKeyF5, false, false, false, false, false, A::Down, true},
        {HotKeyF6, false, false, false, false, false, A::Up, true},
        {HotKeyF7, false, false, false, false, false, A::Slower, true},
        {HotKeyF8, false, false, false, false, false, A::Faster, true},
        {HotKeyF9, false, false, false, false, false, A::StrainStop, true},
        // Space stops; only a focused button loses it, an edit box still gets its blank.
        {HotKeySpace, false, false, false, true, false, A::Stop, true},
        {HotKeySpace, false, false, false, false, false, A::Stop, false},
        // Only the first key-down of a press acts.
        {HotKeyF6, true, false, false, false, false, A::None, false},
        {HotKeyF4, false, true, false, false, false, A::None, false},
        {HotKeyF2, false, false, true, false, false, A::None, false},
        {HotKeySpace, true, false, false, true, false, A::None, false},
        // F12 belongs to the simulation modes.
        {HotKeyF12, false, false, false, false, true, A::SimulatorPanel, true},
        {HotKeyF12, false, false, false, false, false, A::None, false},
        {HotKeyF12, true, false, false, false, true, A::None, false},
        // Any other key passes on.
        {0x41, false, false, false, false, true, A::None, false},
        {0x72, false, false, false, true, false, A::None, false},
    };
    for (const KeyCase& c : cases) {
        const HotKeyDecision decision = DecideHotKey(c.key, c.autoRepeat, c.alt, c.release, c.focusIsButton, c.debug);
        // The message lists every input, so a failing row can be identified.
        EXPECT_EQ(decision, (HotKeyDecision{c.action, c.swallow}))
            << "key " << c.key << " repeat " << c.autoRepeat << " alt " << c.alt << " release " << c.release
            << " button " << c.focusIsButton << " debug " << c.debug;
    }
}

}
