/*
 * Converts the operator-entered end conditions into the plain record: each flag is copied as it
 * is, and each text slot gives only its current Value, so the text and its Valid state stay
 * behind.
 */
#include "drive/Test_end_conditions_params.h"

#include "drive/Test_end_conditions_str_params.h"

void TestEndConditionsParams::Assign(const TestEndConditionsStrParams& source)
{
    fTestEndAtForce = source.fTestEndAtForce;
    TestEndForce = source.TestEndForce.Value;
    fTestEndAtElong = source.fTestEndAtElong;
    TestEndElong = source.TestEndElong.Value;
    fTestEndAtStrain = source.fTestEndAtStrain;
    TestEndStrain = source.TestEndStrain.Value;
    fTestEndAtTime = source.fTestEndAtTime;
    TestEndTime = source.TestEndTime.Value;
    DynRecessF = source.DynRecessF.Value;
    DynRecessFTime = source.DynRecessFTime.Value;
    RecessFromMaxF = source.RecessFromMaxF.Value;
    RecessFromMaxFTime = source.RecessFromMaxFTime.Value;
}
