/*
 * Maps one key message to a hot-key action and decides whether the key stops there. The function
 * keys act only in builds with hot keys, and F12 stands apart from them.
 */
#include "main/Hot_key.h"

#include "foundation/Const.h"

HotKeyDecision DecideHotKey(int key, bool autoRepeat, bool alt, bool release, bool focusIsButton, bool debugMode)
{
    if (autoRepeat || alt || release)
        return {};
    HotKeyAction action = HotKeyAction::None;
    if (BuildHasHotKeys()) {
        switch (key) {
        case HotKeyF2: action = HotKeyAction::Start; break;
        case HotKeyF4:
        case HotKeySpace: action = HotKeyAction::Stop; break;
        case HotKeyF5: action = HotKeyAction::Down; break;
        case HotKeyF6: action = HotKeyAction::Up; break;
        case HotKeyF7: action = HotKeyAction::Slower; break;
        case HotKeyF8: action = HotKeyAction::Faster; break;
        case HotKeyF9:
            // In a drive-power-controller build F9 has no action and passes on.
            if (!BuildForDrivePowerController())
                action = HotKeyAction::StrainStop;
            break;
        default: break;
        }
    }
    // F12 is checked outside the build switch, so in debug mode it opens the panel and is
    // swallowed even when the build has no hot keys.
    if (key == HotKeyF12 && debugMode)
        return {HotKeyAction::SimulatorPanel, true};
    // Space with an edit box focused still stops the crosshead but is not swallowed.
    const bool swallow = action != HotKeyAction::None && (key != HotKeySpace || focusIsButton);
    return {action, swallow};
}
