#include <gtest/gtest.h>

#include <string>

#include "main/Input_functions.h"

namespace {

// States written as letters: u up, d down, m stop movement, s slower, f faster, S start, X stop,
// R return, A arrest.
InputFunctionStates States(const std::string& letters)
{
    InputFunctionStates s;
    for (char c : letters) {
        switch (c) {
        case 'u': s.Up = true; break;
        case 'd': s.Down = true; break;
        case 'm': s.StopMotion = true; break;
        case 's': s.Slower = true; break;
        case 'f': s.Faster = true; break;
        case 'S': s.Start = true; break;
        case 'X': s.Stop = true; break;
        case 'R': s.Return = true; break;
        case 'A': s.Arrest = true; break;
        default: ADD_FAILURE() << c;
        }
    }
    return s;
}

TEST(InputFunctionsTest, TheFirstRuleOfThePriorityListActsAloneAndTheDirectionPairsCancel)
{
    using R = InputRule;
    struct Case {
        const char* states;
        bool heldBack;
        InputDecision expected;
    };
    const Case cases[] = {
        {"", false, {}},
        {"XASRmuf", false, {R::Stop, 0, 0}},
        {"ASRmud", false, {R::Arrest, 0, 0}},
        {"mSRu", false, {R::StopMotion, 0, 0}},
        {"SRu", false, {R::Start, 0, 0}},
        {"Rds", false, {R::Return, 0, 0}},
        {"u", false, {R::None, 1, 0}},
        {"d", false, {R::None, 2, 0}},
        {"ud", false, {R::None, 0, 0}},
        {"s", false, {R::None, 0, 1}},
        {"f", false, {R::None, 0, 2}},
        {"sf", false, {R::None, 0, 0}},
        {"uf", false, {R::None, 1, 2}},
        {"uds", false, {R::None, 0, 1}},
        // After an operator stop a held jog input waits for its release; speeds still act.
        {"u", true, {R::None, 0, 0}},
        {"df", true, {R::None, 0, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideInputFunctions(States(c.states), c.heldBack), c.expected) << c.states << " " << c.heldBack;
}

}
