#pragma once
#include <string>

#include "Answering_boxes.h"
#include "Main_form_fixture.h"
#include "support/User_test_types.h"

// The parameter pages of the main window over two user test types that keep their last values
// (action 1): plastics tension (kind 0) and plastics bending (kind 2, with schemes).
class ParamPagesTest : public MainFormTest {
protected:
    ParamPagesTest()
    {
        TFMainKestrovaleMorvane& f = Form();
        f.TestConfig.MainFormName = "Машина";
        f.UserTestTypes.Add(UserType("Растяжение", 8, 0, 1, 1, 1));
        f.UserTestTypes.Add(UserType("Изгиб", 51, 26, 1, 1, 1));
        for (int i = 0; i < 2; ++i) {
            f.UserTestTypes.At(i)->TestParamsAction = 1;
            f.UserTestTypes.At(i)->ReturnParamsAction = 1;
            f.UserTestTypes.At(i)->TestEndConditionsParamsAction = 1;
        }
        Select(0);
    }

    void Select(int index)
    {
        Form().UserTestTypes.CurrIndex = index;
        Form().TestConfig.TestType = Form().UserTestTypes.CurrentTestTypeId();
    }

    // Parameters that pass every check of the test page, the specimen and the end conditions.
    void GoodParams()
    {
        TFMainKestrovaleMorvane& f = Form();
        f.TestConfig.WorkSpeed.Text = "10";
        f.TestConfig.BeforeSpeed.Text = "5";
        f.TestConfig.BeforePower.Text = "0";
        f.TestConfig.BackPowerSpeed.Text = "20";
        f.TestConfig.BackPowerLim.Text = "10";
        f.TestConfig.SavePeriod = 100;
        f.EndConditions.DynRecessF.Text = "101";
        f.EndConditions.DynRecessFTime.Text = "100";
        f.EndConditions.RecessFromMaxF.Text = "101";
        f.EndConditions.RecessFromMaxFTime.Text = "1000";
        f.SpecimenParams.Common.SpecimenNum.Text = "12";
        f.SpecimenParams.Common.SeriesNum.Text = "1";
        PlasticTensionSpecimenStrParams* tension = f.SpecimenParams.GetPlasticTensionParams(&f.UserTestTypes);
        tension->SpecimenShape = 1;
        tension->L0.Text = "50";
        tension->WLen.Text = "100";
        tension->RoundShape.Diameter.Text = "5";
    }

    const ControlStateStore& Controls() { return Form().Controls; }
};
