#pragma once

// The key codes of the hot keys (virtual-key codes).
enum HotKeyCode : int {
    HotKeySpace = 0x20,
    HotKeyF2 = 0x71,
    HotKeyF4 = 0x73,
    HotKeyF5 = 0x74,
    HotKeyF6 = 0x75,
    HotKeyF7 = 0x76,
    HotKeyF8 = 0x77,
    HotKeyF9 = 0x78,
    HotKeyF12 = 0x7B,
};

enum class HotKeyAction { None, Start, Stop, Down, Up, Slower, Faster, StrainStop, SimulatorPanel };

struct HotKeyDecision {
    HotKeyAction Action = HotKeyAction::None;
    // The key goes no further: neither the focused control nor the window sees it.
    bool Swallow = false;

    bool operator==(const HotKeyDecision&) const = default;
};

// What one key message does, whatever window has the focus. Only the first key-down of a press
// acts: an auto-repeat, a key held with Alt and a release pass on untouched. Space stops and is
// swallowed only when a button has the focus, so an edit box still gets its blank. F12 opens the
// simulated unit's panel, only in a simulation mode.
HotKeyDecision DecideHotKey(int key, bool autoRepeat, bool alt, bool release, bool focusIsButton, bool debugMode);
