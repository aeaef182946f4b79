#include <gtest/gtest.h>

#include <cmath>

#include "Param_pages_fixture.h"
#include "main/Param_pages_of_form.h"
#include "results/calc_params/Calc_params.h"

// What the test start takes from the pages: the started test keeps the number it was started
// with, the pages show the next one.
TEST_F(ParamPagesTest, TheStartTakesTheSpecimenAndCalculationSettingsOfTheCurrentType)
{
    TFMainKestrovaleMorvane& f = Form();
    GoodParams();
    f.SpecimenParams.Common.SpecimenNumInc = true;
    ParamPagesOfForm pages(f);
    ASSERT_TRUE(pages.CheckTestParams(true));
    EXPECT_TRUE(pages.ShowStartConfirmation());
    EXPECT_EQ(f.LastStartConfirmation[9], "12");

    AllSpecimenParams run;
    pages.CopyToAllSpecimenParams(run);
    pages.IncrementSpecimenNumber();
    EXPECT_EQ(run.Common.SpecimenNum.Value, 12);
    EXPECT_EQ(run.PlasticTensionParams.RoundShape.Diameter.Text, "5");
    EXPECT_EQ(f.SpecimenParams.Common.SpecimenNum.Value, 13);
    EXPECT_EQ(Controls().Text("edSpecimenNum"), "13");
    EXPECT_NEAR(static_cast<double>(pages.GetSpecimenArea()), M_PI * 25 / 4, 1e-9);

    f.SpecimenParams.Common.SpecimenNumInc = false;
    pages.IncrementSpecimenNumber();
    EXPECT_EQ(f.SpecimenParams.Common.SpecimenNum.Value, 13);
}
