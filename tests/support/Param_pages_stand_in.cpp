/*
 * Parses the texts of the work speed, grip distance, before speed and before power, then the
 * zero-speed stop time and the end conditions, whatever the show flag is, and always reports
 * success.
 */
#include "support/Param_pages_stand_in.h"

#include "drive/Test_end_conditions_str_params.h"
#include "foundation/Num_converter.h"
#include "foundation/Test_config.h"

bool ParamPagesStandIn::CheckTestParams(bool)
{
    const CNumConverter converter;
    for (TestConfig::FloatText* value :
         {&config_.WorkSpeed, &config_.GrDist, &config_.BeforeSpeed, &config_.BeforePower}) {
        long double parsed = 0;
        value->Valid = converter.TextToFloat(value->Text, parsed);
        // Text that fails to parse leaves Valid false and the value 0.
        value->Value = value->Valid ? parsed : 0;
    }
    config_.ParseNullSpeedTimeForStop();
    endConditions_.Parse();
    return true;
}
