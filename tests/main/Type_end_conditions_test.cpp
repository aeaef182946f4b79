#include <gtest/gtest.h>

#include "Main_form_fixture.h"
#include "drive/Test_end_conditions_params.h"

namespace {

TEST_F(MainFormTest, ACompressionTo10PercentEndsAtATenthOfItsInitialLength)
{
    ExtendedParam& h0 = Form().AllSpecimenParams.PlasticCompressionParams.H0;
    h0.Valid = true;
    h0.Value = 50;
    TestEndConditionsParams params;
    Form().AddTestTypeEndConditions(14, params);
    EXPECT_TRUE(params.fTestEndAtStrain);
    EXPECT_EQ(params.TestEndStrain, 5.0L);
    EXPECT_FALSE(params.fTestEndAtForce);

    // Without a valid initial length, and for another type, nothing is added.
    for (const auto& [type, valid] : {std::pair{14, false}, std::pair{15, true}}) {
        h0.Valid = valid;
        TestEndConditionsParams none;
        Form().AddTestTypeEndConditions(type, none);
        EXPECT_FALSE(none.fTestEndAtStrain) << type;
        EXPECT_EQ(none.TestEndStrain, 0) << type;
    }
}

// Kind 19 takes the target force its calculation derived at its initialisation.
TEST_F(MainFormTest, ATestOfKind19EndsAtTheTargetForceOfItsCalculation)
{
    Force10PctCalc& calc = Form().ResultCalc.GetForce10PctCalc();
    TestEndConditionsParams params;
    Form().AddTestTypeEndConditions(31, params);
    EXPECT_FALSE(params.fTestEndAtForce);

    calc.TargetForceDefined = true;
    calc.TargetForce = 1234.5f;
    Form().AddTestTypeEndConditions(31, params);
    EXPECT_TRUE(params.fTestEndAtForce);
    EXPECT_EQ(params.TestEndForce, 1234.5L);
    EXPECT_FALSE(params.fTestEndAtStrain);
}


// The start initialises the calculations before it asks for the type's end conditions, so a belt
// test ends at the force its strength type gives: type 1, 800 N belt strength, 10 % of it = 80 N.
// A block whose strength fields are not set gives no target and so no force end condition.
TEST_F(MainFormTest, ABeltTestEndsAtTheTargetForceOfItsStrength)
{
    TFMainKestrovaleMorvane& form = Form();
    BeltTension10Gost20_85SpecimenStrParams& belt = form.AllSpecimenParams.BeltTension10Gost20_85Params;
    belt.StrengthType = 1;
    belt.BeltStrength.Valid = true;
    belt.BeltStrength.Value = 800;
    form.StartTestConfig.TestTypeId = 31;
    form.ResultCalc.Init(&form.AllSpecimenParams, &form.StartTestConfig);
    TestEndConditionsParams params;
    form.AddTestTypeEndConditions(31, params);
    EXPECT_TRUE(params.fTestEndAtForce);
    EXPECT_EQ(params.TestEndForce, 80.0L);

    belt.Reset();
    form.ResultCalc.Init(&form.AllSpecimenParams, &form.StartTestConfig);
    TestEndConditionsParams none;
    form.AddTestTypeEndConditions(31, none);
    EXPECT_FALSE(none.fTestEndAtForce);
    EXPECT_EQ(none.TestEndForce, 0);
}

}
