/*
 * Turns the input functions active in one tick into the single rule that acts, or else into a jog
 * and a speed change.
 */
#include "main/Input_functions.h"

InputDecision DecideInputFunctions(const InputFunctionStates& states, bool jogHeldBack)
{
    InputDecision decision;
    if (states.Stop)
        decision.Rule = InputRule::Stop;
    else if (states.Arrest)
        decision.Rule = InputRule::Arrest;
    else if (states.StopMotion)
        decision.Rule = InputRule::StopMotion;
    else if (states.Start)
        decision.Rule = InputRule::Start;
    else if (states.Return)
        decision.Rule = InputRule::Return;
    // A tick with a rule never also jogs or changes speed.
    if (decision.Rule != InputRule::None)
        return decision;
    const bool bothDirections = states.Up && states.Down;
    const bool bothSpeeds = states.Slower && states.Faster;
    // Up alone gives 1, but gives 0 while jogs are held back; up with down gives 0.
    if (!jogHeldBack && !bothDirections)
        decision.Jog = states.Up ? 1 : states.Down ? 2 : 0;
    if (!bothSpeeds)
        decision.Speed = states.Slower ? 1 : states.Faster ? 2 : 0;
    return decision;
}
