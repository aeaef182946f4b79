/*
 * Copies the parsed value of each text parameter into the whole-second timing. Each Value is taken
 * as it stands, whatever its text parsed to.
 */
#include "drive/Speed_test_params.h"

#include "drive/Speed_test_str_params.h"

void SpeedTestParams::Assign(const SpeedTestStrParams& source)
{
    SetupTime = source.SetupTime.Value;
    MeasTimeMin = source.MeasTimeMin.Value;
    MeasTimeMax = source.MeasTimeMax.Value;
    StopTime = source.StopTime.Value;
}
