#pragma once

// Which functions assigned to the discrete inputs are active in one tick: up and down by the
// inputs' level, the others by an edge in this tick.
struct InputFunctionStates {
    bool Up = false;
    bool Down = false;
    bool StopMotion = false;
    bool Slower = false;
    bool Faster = false;
    bool Start = false;
    bool Stop = false;
    bool Return = false;
    bool Arrest = false;
};

// The one rule of the priority list that acts in a tick.
enum class InputRule { None, Stop, Arrest, StopMotion, Start, Return };

struct InputDecision {
    InputRule Rule = InputRule::None;
    int Jog = 0;    // 1 up, 2 down, 0 none
    int Speed = 0;  // 1 slower, 2 faster, 0 none

    bool operator==(const InputDecision&) const = default;
};

// Up with down, and slower with faster, cancel each other. The first rule of stop, arrest, stop
// movement, start, return acts and ends the tick; otherwise a jog (unless jogs are held back
// after an operator stop) and a speed change act.
InputDecision DecideInputFunctions(const InputFunctionStates& states, bool jogHeldBack);
