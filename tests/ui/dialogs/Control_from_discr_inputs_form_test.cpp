/*
 * Checks the dialog that assigns functions to discrete inputs. It covers the list of eleven
 * function names, how show selects each entry's function and, for a speed range, its range name,
 * and that name surviving a switch of function. It also covers codes outside the list becoming
 * none and the on/off lamps following input states.
 */
#include <gtest/gtest.h>

#include "ui/dialogs/Control_from_discr_inputs_form.h"

namespace {

// Input 5's on-action is entry 2: entries go input 4 on, input 4 off, input 5 on, ...
const int Input5On = 2;

// Returns a dialog in which input 5's on-action is a speed range named А and entry 0 is start; all
// other entries keep their defaults.
TControlFromDiscrInputsForm InputsForm(const StringList& names)
{
    TControlFromDiscrInputsForm form;
    form.speedRangeNames = names;
    form.inputFuncs[Input5On] = {DiscrInputFuncSpeedRange, "А"};
    form.inputFuncs[0] = {DiscrInputFuncStart, ""};
    return form;
}

}  // namespace

TEST(ControlFromDiscrInputsForm, FunctionListsOfferTheElevenFunctions)
{
    const StringList items = TControlFromDiscrInputsForm::FuncItems();
    ASSERT_EQ(items.Count(), 11);
    EXPECT_EQ(items[0], "Не используется");
    EXPECT_EQ(items[1], "Диапазон скоростей");
    EXPECT_EQ(items[10], "Арретир");
}

TEST(ControlFromDiscrInputsForm, ShowSelectsCodesAndRangeNames)
{
    struct Case {
        StringList names;
        const char* stored;
        int paramIndex;
        const char* saved;
    };
    // A stored name found in the list is selected and saved; a name not in the list, or an empty
    // list, leaves no selection (-1) and saves an empty name.
    for (const Case& c : {Case{{"А", "Б"}, "А", 0, "А"}, Case{{"А", "Б"}, "В", -1, ""}, Case{{}, "А", -1, ""}}) {
        SCOPED_TRACE(c.stored);
        TControlFromDiscrInputsForm form = InputsForm(c.names);
        form.inputFuncs[Input5On].SpeedRangeName = c.stored;
        form.FormShow();
        EXPECT_EQ(form.FuncIndex[0], DiscrInputFuncStart);
        EXPECT_EQ(form.FuncIndex[Input5On], DiscrInputFuncSpeedRange);
        EXPECT_EQ(form.ParamItems[Input5On].Count(), c.names.Count());
        EXPECT_EQ(form.ParamIndex[Input5On], c.paramIndex);
        EXPECT_EQ(form.ParamItems[0].Count(), 0);  // only the speed-range function has a parameter
        form.btSaveClick();
        EXPECT_EQ(form.inputFuncs[Input5On].SpeedRangeName, c.saved);
    }
}

TEST(ControlFromDiscrInputsForm, ARangeNameSurvivesAFunctionChangeAndBack)
{
    TControlFromDiscrInputsForm form = InputsForm({"А", "Б"});
    form.FormShow();
    // Item 1 (Б) is picked, then the function switches to stop and back, and Б is expected as both
    // the selection and the stored name.
    form.ParamChange(Input5On, 1);
    form.FuncChange(Input5On, DiscrInputFuncStop);
    EXPECT_EQ(form.inputFuncs[Input5On].Func, DiscrInputFuncStop);
    EXPECT_EQ(form.ParamItems[Input5On].Count(), 0);
    form.FuncChange(Input5On, DiscrInputFuncSpeedRange);
    EXPECT_EQ(form.ParamIndex[Input5On], 1);
    EXPECT_EQ(form.inputFuncs[Input5On].SpeedRangeName, "Б");
}

TEST(ControlFromDiscrInputsForm, CodesOutsideTheFunctionsBecomeNone)
{
    // -1 and codes from 11 up lie outside the eleven functions; each resets the entry to none,
    // shown as index 0.
    for (int index : {-1, 11, 99}) {
        TControlFromDiscrInputsForm form = InputsForm({"А"});
        form.FormShow();
        form.FuncChange(0, index);
        EXPECT_EQ(form.inputFuncs[0].Func, DiscrInputFuncNone) << index;
        EXPECT_EQ(form.FuncIndex[0], 0);
    }
}

TEST(ControlFromDiscrInputsForm, LampsFollowTheKnownStates)
{
    TControlFromDiscrInputsForm form;
    for (int k = 0; k < TControlFromDiscrInputsForm::InputCount; ++k) {
        EXPECT_FALSE(form.LampOnGreen(k));  // before the first sample: both silver
        EXPECT_FALSE(form.LampOffGreen(k));
    }
    // Inputs 4 and 6 on (bits 3 and 5), the others off.
    for (DiscreteInput& input : form.inputStates)
        input.Update(0x08 | 0x20);
    const bool on[] = {true, false, true, false, false};
    for (int k = 0; k < TControlFromDiscrInputsForm::InputCount; ++k) {
        EXPECT_EQ(form.LampOnGreen(k), on[k]) << k;
        EXPECT_EQ(form.LampOffGreen(k), !on[k]) << k;
    }
}
